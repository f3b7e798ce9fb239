/*
 * Runs one character's day as a state machine. Init finds the agent and the animator, registers
 * the states and starts the first one. A state gives its clip and its orders on entry, watches in
 * Update for the end and then picks the next state. States work on the shared role through m_role,
 * where Play and GoTo also note the clip and the destination so that Tick can give them again
 * after the role was hidden. A check every second sends a role home once its time is up, unless a
 * run or a ride holds that off.
 */
#include "world/roles/RoleActionControl.h"

#include "core/Main.h"
#include "data/tables/FarmTables.h"
#include "data/tables/TableManager.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SteeringAgent.h"
#include "farm/park/ParkControl.h"
#include "farm/park/ParkViewManager.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchController.h"
#include "world/manager/PetTouchHandler.h"
#include "world/roles/Footpaths.h"
#include "world/roles/PetRoleManager.h"
#include "world/roles/RoleModels.h"
#include "world/roles/tasks/RoleTaskControl.h"

namespace tuvo {

REGISTER_BEHAVIOUR(RoleActionControl);

namespace {

constexpr int BoatRide = 9317202;
constexpr int HorseRide = 9317203;

PetRoleManager& Roles() { return *Main::Instance->PetRoleManager; }

}  // namespace

class RoleActionControl::State : public ISingleState {
public:
    explicit State(RoleActionControl& role) : m_role(role) {}

protected:
    RoleActionControl& m_role;
};

class RoleActionControl::StandbyState : public State {
    using State::State;

    void Enter(const Args&) override {
        m_role.Play("standby_relax1");
        m_role.StopRole();
        time = 0;
    }
    void Update() override {
        time += Clock::DeltaTime();
        // In the tutorial this state doesn't end by itself, so the role stands until something
        // else switches it.
        if (time > 6 && !Roles().NewBeeMode()) m_role.SwitchToState(RoleStateType::Walk);
    }

    float time = 0;
};

// A state that ends where the agent arrives.
class RoleActionControl::JourneyState : public State {
protected:
    using State::State;

    void Begin(std::string_view animation) {
        m_role.Play(animation);
        // The first three updates don't look at the remaining distance, so a zero left over from
        // before the new order can't end the journey at once.
        m_Delay = 3;
    }
    virtual void Arrive() = 0;

private:
    void Update() override {
        if (m_Delay > 0) {
            --m_Delay;
        } else if (m_role.m_MeshAgent->RemainingDistance() == 0) {
            Arrive();
        }
    }

    int m_Delay = 0;
};

class RoleActionControl::WalkState : public JourneyState {
    using JourneyState::JourneyState;

    void Enter(const Args& args) override {
        Begin("walk");
        // With arguments this resumes a walk that a gesture broke off, at its old point and speed;
        // without them it picks a new stroll.
        args.Count() > 0 ? m_role.GoTo(args[0].As<Vec3>(), args[1].As<float>()) : m_role.WalkRandomPosition();
        // Turns the clock check back on after a run. A ride that follows a run leaves it off, so a
        // rider isn't sent home before it walks again.
        m_role.m_IsCheckTime = true;
    }
    void Arrive() override { m_role.SwitchToState(RoleStateType::Standby); }
};

class RoleActionControl::RunState : public JourneyState {
    using JourneyState::JourneyState;

    void Enter(const Args& args) override {
        Begin("run");
        m_role.GoTo(args[0].As<Vec3>(), 1.5f);
        // A run into the scene passes only two arguments, and the ride's id then stays as it was.
        m_PlayID = args[2].Or(m_PlayID);
        m_toPlay = m_role.IsRunToPlay = args[1].As<RoleRunType>() == RoleRunType::RoleRunToPlay;
        if (m_toPlay) m_role.PlayPos = args[0].As<Vec3>();
        m_role.m_IsCheckTime = false;
        m_role.ShowTask(false);
    }
    void Leave() override {
        // A rider gets its bubble back when the ride ends.
        if (!m_toPlay && !Roles().NewBeeMode()) m_role.ShowTask(true);
    }
    void Arrive() override {
        if (!m_toPlay) {
            m_role.SwitchToState(RoleStateType::Walk);
            return;
        }
        m_role.IsRunToPlay = false;
        Main::Instance->EventBus->FireEvent(EventId::PET_ROLE_ARRIVED, m_PlayID);
        const Ref<ParkViewManager> park = ParkControl::Instance().ParkViewMana;
        // The scale has to be noted before the ride begins, because PlayGameState overwrites it,
        // with 0 on most rides.
        m_role.RoleScale = m_role.Object().LocalScale();
        Roles().RoleStartPlay(m_role.Object(), park ? park->GetLandView(m_PlayID) : nullptr, m_PlayID);
    }

    bool m_toPlay = false;
    int m_PlayID = 0;
};

class RoleActionControl::GoHomeState : public JourneyState {
    using JourneyState::JourneyState;

    void Enter(const Args& args) override {
        Begin("walk");
        m_role.GoTo(args[0].As<Vec3>(), 0.8f);
    }
    // While summonlock is set DestroyObj returns early and the state goes on, so this is tried
    // again on later updates until the lock is lifted.
    void Arrive() override { m_role.DestroyObj(); }
};

// Stops for one clip, then goes on with the walk that it broke into, if there was one.
class RoleActionControl::GestureState : public State {
protected:
    using State::State;

    void Begin(std::string_view action, const Args& walk) {
        m_CurAction = action;
        // Holds the point and speed of the broken walk, or nothing when the role was standing.
        // Update uses this to choose between Walk and Standby.
        m_walk = walk;
        m_role.StopRole();
        Perform();
    }
    void Perform() {
        m_role.Play(m_CurAction);
        // The idle clip is silent. Of the other two, say_hi asks for the greeting and happy for
        // the thanks.
        if (m_CurAction != "standby_relax1") PetRoleManager::PlaySound(m_role.m_RoleID, m_CurAction == "say_hi");
        m_frame = Clock::FrameCount();
    }

private:
    void Update() override {
        // Until its next step the animator may still tell of an earlier round of the same clip.
        if (Clock::FrameCount() == m_frame) return;
        const AnimatorState playing = m_role.m_Animator->CurrentState();
        // A clip counts as over at 95 percent of its length. Another clip still showing means that
        // the gesture hasn't begun, so the state waits.
        if (!playing.IsName(m_CurAction) || playing.NormalizedTime <= 0.95f) return;
        m_role.SwitchToState(m_walk.Count() > 0 ? RoleStateType::Walk : RoleStateType::Standby, m_walk);
    }

    std::string m_CurAction;
    Args m_walk;
    int m_frame = 0;
};

class RoleActionControl::SayHiState : public GestureState {
    using GestureState::GestureState;

    void Enter(const Args& args) override {
        static constexpr const char* m_Action[] = {"standby_relax1", "say_hi", "happy"};
        // The upper bound is exclusive: Dogid draws 0 or 1 and so never gets "happy", the others
        // draw 0 to 2.
        Begin(m_Action[Random::Range(0, m_role.m_RoleID == PetManager::Dogid ? 2 : 3)], args);
    }
    // A tap during the greeting carries no arguments. They are ignored here, so the same clip
    // starts over and the walk kept by Enter is still resumed afterwards.
    void Reset(const Args&) override { Perform(); }
};

class RoleActionControl::GetGiftState : public GestureState {
    using GestureState::GestureState;

    void Enter(const Args& args) override { Begin("happy", args); }
};

class RoleActionControl::PlayGameState : public State {
    using State::State;

    void Enter(const Args& args) override {
        m_role.ShowTask(false);
        const int ride = args[0].As<int>();
        const SummonTable* row = Main::Instance->TableManager->GetTableData<SummonTable>(m_role.m_RoleID);
        // Only these two rides have a seat in plain view.
        const bool seen = row && (ride == HorseRide || ride == BoatRide);
        if (seen) m_role.Play(ride == HorseRide ? "sit_horse" : "sit_ship");
        // The agent must not steer a role that hangs on a seat. Clearing the destination also
        // keeps Tick from giving it a walking order if the ride is hidden and shown again.
        m_role.m_MeshAgent->SetEnabled(false);
        m_role.m_Des.reset();

        SceneObject& rider = m_role.Object();
        rider.SetParent(args[1].As<Ref<SceneObject>>(), Keep::LocalPose);
        rider.SetLocalPosition(Vec3(0));
        rider.SetLocalEuler({90, 0, 0});
        rider.SetLocalScale(seen ? (ride == HorseRide ? row->horse : row->ship) / 100.0f : 0);
        RoleModels::ShowShadow(rider, false);
    }
    // Parent, position and scale are not put back here; PlayPos and RoleScale keep the values for
    // whoever ends the ride.
    void Leave() override {
        m_role.m_MeshAgent->SetEnabled(true);
        RoleModels::ShowShadow(m_role.Object(), true);
    }
};

class RoleActionControl::WaitRaceEndState : public State {
    using State::State;

    void Enter(const Args&) override {
        m_role.Play("standby_relax1");
        m_role.StopRole();
    }
    void Update() override {
        if (!PetTouchController::Instance->IsRacing) m_role.SwitchToState(RoleStateType::Walk);
    }
};

void RoleActionControl::Init(int roleid, tuvo::RoleTimeType type, std::int64_t creattime, bool hasstartpos) {
    // A missing agent marks the first call, so this must be read before the agent is fetched
    // below. Later calls renew the data and the states but don't move the role.
    const bool isnew = !m_MeshAgent;
    m_RoleID = roleid;
    RoleCreattime = creattime;
    RoleTimeType = type;
    IsRunToPlay = false;
    m_IsCheckTime = true;
    m_MeshAgent = Object().GetOrAdd<SteeringAgent>();
    m_Animator = Object().GetInChildren<Animator>(Hidden::Include);
    AddStates();
    RoleModels::AddCollider(Object());
    Object().GetOrAdd<PetTouchHandler>()->AddClickListener({this, &RoleActionControl::RoleClick});

    // Comes after the agent, the animator and the states are set, since Appear switches state at
    // once and its Enter uses them.
    if (!hasstartpos) Appear(isnew);
    if (hasstartpos && isnew) Object().SetPosition(PetRoleManager::StartPos);
    // Cancelling first keeps a repeated Init from running two checks, and ends the check for a
    // role that has become unlimited.
    CancelCall("TimeCheck");
    if (type != RoleTimeType::UnLimited) CallRepeatedly("TimeCheck", 1, 1, {this, &RoleActionControl::TimeCheck});
}

void RoleActionControl::AddStates() {
    AddState(RoleStateType::Standby, std::make_shared<StandbyState>(*this));
    AddState(RoleStateType::Walk, std::make_shared<WalkState>(*this));
    AddState(RoleStateType::Run, std::make_shared<RunState>(*this));
    AddState(RoleStateType::GoHome, std::make_shared<GoHomeState>(*this));
    AddState(RoleStateType::StandByToSayHi, std::make_shared<SayHiState>(*this));
    AddState(RoleStateType::GetGiftHappy, std::make_shared<GetGiftState>(*this));
    AddState(RoleStateType::PlayGame, std::make_shared<PlayGameState>(*this));
    AddState(RoleStateType::WaitRaceEnd, std::make_shared<WaitRaceEndState>(*this));
}

// The pet and its companion come running in; everybody else is found somewhere on the paths.
void RoleActionControl::Appear(bool isnew) {
    if (isnew) Object().SetEuler({0, -140, 0});
    if (m_RoleID == RoleId::OwnPet() || m_RoleID == RoleId::Companion) {
        if (isnew)
            Object().SetPosition(m_RoleID == RoleId::Companion ? Vec3(4.43f, 0, 63.76f) : Vec3(3.491f, 0, 63.594f));
        // Both run to the same spot, the companion 0.9 to the side and 0.2 short in z, so that
        // they don't end up inside each other.
        const Vec3 beside = m_RoleID == RoleId::Companion ? Vec3(0.9f, 0, -0.2f) : Vec3(0);
        SwitchToState(RoleStateType::Run, {Vec3(0, 0, 59.78f) + beside, RoleRunType::RoleRunIn});
        return;
    }
    if (isnew) {
        const std::span<const Vec3> points = Roles().RolePointList();
        m_CurPoint = Random::Range(1, static_cast<int>(points.size()) + 1);
        Object().SetPosition(points[m_CurPoint - 1]);
    }
    // The draw is 1 or 2, so standing and walking are equally likely.
    SwitchToState(Random::Range(1, 3) == 1 ? RoleStateType::Standby : RoleStateType::Walk);
}

void RoleActionControl::Tick() {
    if (std::exchange(m_interrupted, false)) {
        if (!m_animation.empty()) m_Animator->Play(m_animation);
        // The agent's current speed is used again. For a role that StopRole halted it is 0, so the
        // order doesn't set a standing role in motion.
        if (m_Des) GoTo(*m_Des, m_MeshAgent->Speed);
    }
    RoleStateMachine::Tick();
}

void RoleActionControl::TimeCheck() {
    // Kind and arrival time are enough for IsPresent. A gift summon that came at 1000 passes until
    // 1599 and is sent home from 1600 on.
    if (!m_IsCheckTime || RoleEntity{.RoleCreatTime = RoleCreattime, .RoleTimeType = RoleTimeType}.IsPresent()) return;
    if (const Ref<RoleTaskControl> task = Object().Get<RoleTaskControl>()) {
        task->CancelTask();
        task->ShowCurTask(TaskType::GoHomeTask, nullptr);
    }
    SwitchToState(RoleStateType::GoHome, {PetRoleManager::StartPos});
}

void RoleActionControl::DestroyObj() {
    CancelCall("TimeCheck");
    if (PetRoleManager::summonlock) return;
    Roles().RemoveRole(m_RoleID);
    Object().Destroy();
}

void RoleActionControl::RoleClick() {
    if (CurrentStateType() == RoleStateType::StandByToSayHi) {
        // Interrupt ignores a role that is already greeting, so this case switches to the same
        // state directly to replay the clip.
        SwitchToState(RoleStateType::StandByToSayHi);
    } else {
        Interrupt(RoleStateType::StandByToSayHi);
    }
}

void RoleActionControl::GetGift() { Interrupt(RoleStateType::GetGiftHappy); }

// Only a standing or strolling role reacts; one that runs, rides, waits for a race or goes home
// carries on. In Walk m_Des is set, because its Enter goes through GoTo. The speed is read here,
// before the gesture's StopRole sets it to 0.
void RoleActionControl::Interrupt(RoleStateType gesture) {
    if (CurrentStateType() == RoleStateType::Standby) {
        SwitchToState(gesture);
    } else if (CurrentStateType() == RoleStateType::Walk) {
        SwitchToState(gesture, {*m_Des, m_MeshAgent->Speed});
    }
}

void RoleActionControl::StopRole() { m_MeshAgent->Speed = 0; }

void RoleActionControl::ShowTask(bool b) {
    const auto show = [this, b] {
        if (const Ref<RoleTaskControl> task = Object().Get<RoleTaskControl>()) task->ShowTask(b);
    };
    // A new role gets its task only after its first orders.
    Object().Get<RoleTaskControl>() ? show() : CallLater("ShowTask", 0, show);
}

void RoleActionControl::Play(std::string_view animation) {
    m_animation = animation;
    m_Animator->PlayAt(animation, 0);
}

void RoleActionControl::GoTo(Vec3 point, float speed) {
    m_Des = point;
    m_MeshAgent->Speed = speed;
    // Each role takes the corners a little differently, so that no two walk in each other's shoes.
    const float side = static_cast<float>(m_RoleID / 100 % 12) * 150 * DegToRad;
    std::vector<Vec3> corners = Footpaths::Instance->Corners(Object().Position(), point);
    for (Vec3& corner : corners) corner += Vec3(std::cos(side), 0, std::sin(side)) * 0.45f;
    m_MeshAgent->SetDestination(point, corners);
}

void RoleActionControl::WalkRandomPosition() {
    const std::span<const Vec3> points = Roles().RolePointList();
    if (Roles().NewBeeMode()) {
        m_CurPoint = m_RoleID == RoleId::FirstPet || m_RoleID == RoleId::SecondPet ? 1 : 2;
    } else {
        // Draws until the point differs from the last one, so the list needs at least two points.
        // Before the first walk m_CurPoint may be 0, which accepts any draw.
        for (const int last = m_CurPoint; m_CurPoint == last;) {
            m_CurPoint = Random::Range(1, static_cast<int>(points.size()) + 1);
        }
    }
    const float speed = Random::Range(0.5f, 0.8f);
    // Up to 0.2 of scatter each way keeps roles with the same goal from stopping on one exact
    // spot.
    GoTo(points[m_CurPoint - 1] + Vec3{Random::Range(-0.2f, 0.2f), 0, Random::Range(-0.2f, 0.2f)}, speed);
}

}  // namespace tuvo
