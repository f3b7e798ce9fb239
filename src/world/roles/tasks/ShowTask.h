#pragma once

#include "world/roles/RoleEntity.h"

namespace engine {
class Sprite;
}

namespace tuvo {

class PetTouchHandler;
class RoleTaskControl;
struct RoleTaskTable;

// The bubble over a role's head. It shows the role's task, and acts on it when it is tapped.
class ShowTask : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // Shows the control's present task.
    void init(Ref<RoleTaskControl> ctrl);
    // It hides a frame late, so that the tap that closes it can run to its end.
    void SetShown(bool shown);
    // Higher up, for a tall role.
    void SetBackGroundPos();
    void TaskClick();

    static std::string GetAdsString(const RoleTaskTable& row);

private:
    void OnBegin() override;
    void LateTick() override;

    void OfferTrade();
    void OpenGift();
    void GoPlay();
    void OfferRace();
    // For a dialogue's answer, which may come when the role has another task already.
    void CompleteIfStill(int task);
    void FlyReward(RewardType type, int amount) const;

    Ref<Sprite> Icon;
    Ref<PetTouchHandler> BackGround;
    Ref<RoleTaskControl> m_TaskControl;
    int m_taskNumber = 0;
};

}  // namespace tuvo
