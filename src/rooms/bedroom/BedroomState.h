#pragma once

#include "rooms/CommonRoomState.h"

namespace tuvo {

// The bedroom: a tired pet falls asleep when the light goes off, and wakes when it comes on.
class BedroomState : public CommonRoomState {
public:
    explicit BedroomState(tuvo::GameStateManager* manager);

    const Level* LevelEnum() const override { return Level::Bedroom; }
    const tuvo::Room* Room() const override;
    BaseGameState* EditState() const override;

    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnUpdate() override;
    void OnAction(GameAction action, const Value& data) override;

    void SwitchBedroomLight();
    void WakeUp();
    // Shows the sleep effect exactly while the pet sleeps in peace.
    void ZZZControl();
    // The pet has had its rest, by whatever means, with the light still off.
    void OnRested();

private:
    void OnLightOn(bool wasSleeping);
    void FallAsleep();
    void RefreshDailyTask();

    bool m_wasSleeping = false;
};

}  // namespace tuvo
