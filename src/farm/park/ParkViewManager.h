#pragma once

#include "framework/Prelude.h"

namespace tuvo {

class LandBase;
class LandItemView;
class WindowBase;

// The park on the screen. It binds the three land views to the player's lands, or to a friend's, and redraws them
// when the park changes.
class ParkViewManager : public Behaviour {
public:
    // The window that speeds a construction up, while it is open.
    Ref<WindowBase> KusaaAccleraWindow;

    void Describe(Fields& fields) override;

    // How long a visitor plays on a ride, in seconds.
    static float KussaEquipTimeInfo(int deviceId);
    // Where a visitor sits on that ride; null when it has no seat.
    Ref<SceneObject> GetLandView(int deviceId) const;
    // Nobody is playing.
    bool IsCameraEnterKussa() const;

    void UpdateLandInfoView();
    void UpdateLandView(const LandBase& land);
    // While the player chooses which ride to change.
    void EnterChangeStatus();
    void ExitChangeStatus();
    void CloseAccelerateWindow();

private:
    void OnCreate() override;
    void OnBegin() override;
    void OnRelease() override;

    void Listen(bool listen);
    void TouchPet(const Value& clicked);

    std::vector<Ref<LandItemView>> LandViewList;
};

}  // namespace tuvo
