#pragma once

#include "ui/WindowBase.h"

namespace tuvo {

// Shows the whole park, with a marker over each working ride that opens the shop for its land.
class KursaaBuildWin : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;
    void OnActive() override;
    void OnDeactive() override;

    void ChangeDevice(int landId);

private:
    void ShowView();
    void OnMarkerClick(Ref<SceneObject> marker);

    // By land.
    std::vector<Ref<SceneObject>> ChangeTransList;
};

}  // namespace tuvo
