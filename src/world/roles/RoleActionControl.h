#pragma once

#include "world/roles/RoleEntity.h"
#include "world/roles/RoleStateMachine.h"

namespace engine {
class Animator;
class SteeringAgent;
}  // namespace engine

namespace tuvo {

enum class RoleRunType { RoleRunIn, RoleRunToPlay };

// What a role does with its day: it strolls, answers taps, runs to rides, and goes home when its time is up.
// `Run` takes a point, a RoleRunType and a ride's id; `PlayGame` a ride's id and its seat; `Walk` may take a point
// and a speed.
class RoleActionControl : public RoleStateMachine {
public:
    // With `hasstartpos` the role waits at home for its orders. May be called again, and then leaves it where it is.
    void Init(int roleid, tuvo::RoleTimeType type, std::int64_t creattime, bool hasstartpos);
    void ChangeTimeType(tuvo::RoleTimeType type) { RoleTimeType = type; }
    // While a gift summon is under way the role only stops watching the clock.
    void DestroyObj();

    void RoleClick();
    void GetGift();
    void StopRole();
    void ShowTask(bool b);

    std::int64_t RoleCreattime = 0;
    tuvo::RoleTimeType RoleTimeType = RoleTimeType::UnLimited;
    bool IsRunToPlay = false;
    // What it gets back when it leaves a ride.
    Vec3 PlayPos{0};
    Vec3 RoleScale{1};

private:
    class State;
    class StandbyState;
    class JourneyState;
    class WalkState;
    class RunState;
    class GoHomeState;
    class GestureState;
    class SayHiState;
    class GetGiftState;
    class PlayGameState;
    class WaitRaceEndState;

    void Tick() override;
    void OnDeactivate() override { m_interrupted = true; }

    void AddStates();
    void Appear(bool isnew);
    void TimeCheck();
    void Interrupt(RoleStateType gesture);
    void Play(std::string_view animation);
    void GoTo(Vec3 point, float speed);
    void WalkRandomPosition();

    int m_RoleID = 0;
    bool m_IsCheckTime = false;
    int m_CurPoint = 0;  // from 1
    Ref<SteeringAgent> m_MeshAgent;
    Ref<Animator> m_Animator;

    // Being hidden makes the animator and the agent forget these.
    std::string m_animation;
    std::optional<Vec3> m_Des;
    bool m_interrupted = false;
};

}  // namespace tuvo
