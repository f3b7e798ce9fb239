#pragma once

#include "net/HttpLite.h"

namespace tuvo {

class UpdateResourceWin;

// The first scene's behaviour: it shows the logo, then hands over to the loading screen.
class AppStar : public Behaviour {
public:
    static inline Ref<AppStar> Instance;

    void Describe(Fields& fields) override;

    // Asks the update server whether there are newer resources. The start sequence does not.
    void CheckIfUpdate();
    void UnzipFinished();
    void UpdateFinished();
    void UpdateError() {}

    Ref<SceneObject> Logo;
    Ref<SceneObject> CopyRight;
    Ref<UpdateResourceWin> UpdateResourceWindow;
    Ref<SceneObject> UnzipInnerResourceWin;

private:
    void OnCreate() override;
    void OnBegin() override;

    Routine StartSequence();
    Routine PrepareDrawing();
    void CheckUpdateResponse(const std::string& data, HttpProc::HttpState state);
    void EnterUpdateResource(const std::string& data, HttpProc::HttpState state);
};

}  // namespace tuvo
