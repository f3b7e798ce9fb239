#pragma once

namespace tuvo {

enum class RoleStateType { Empty, Standby, Walk, Run, GoHome, StandByToSayHi, GetGiftHappy, PlayGame, WaitRaceEnd };

// One thing that a role can be doing. As it stands it is the empty state.
class ISingleState {
public:
    virtual ~ISingleState() = default;

    virtual void Enter(const Args&) {}
    virtual void Update() {}
    virtual void Leave() {}
    // A switch to the state that is current already.
    virtual void Reset(const Args&) {}
};

// Runs one of its registered states each frame. It begins in the empty one.
class RoleStateMachine : public Behaviour {
public:
    RoleStateMachine();

    // A type that has no state changes nothing; only a refusal by `CanSwitchState` answers false.
    bool SwitchToState(RoleStateType stateType, const Args& args = {});
    RoleStateType CurrentStateType() const { return m_currentStateType; }
    RoleStateType PreStateType() const { return m_preStateType; }

    // Adding never replaces, and modifying never adds.
    void AddState(RoleStateType type, std::shared_ptr<ISingleState> state);
    void ModifyState(RoleStateType type, std::shared_ptr<ISingleState> state);
    void RemoveState(RoleStateType type) { m_states.erase(type); }

protected:
    virtual bool CanSwitchState(RoleStateType /*newState*/) const { return true; }

    void Tick() override;

private:
    std::map<RoleStateType, std::shared_ptr<ISingleState>> m_states;
    std::shared_ptr<ISingleState> m_currentState;
    RoleStateType m_currentStateType = RoleStateType::Empty;
    RoleStateType m_preStateType = RoleStateType::Empty;
};

}  // namespace tuvo
