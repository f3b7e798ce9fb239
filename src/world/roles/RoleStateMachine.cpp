/*
 * Keeps one state current and passes the frame tick to it. A switch looks up the new type, calls
 * Leave on the old state, records both types and then calls Enter on the new one. The states are
 * shared pointers, so the current one lives on even when its map entry is removed or replaced.
 */
#include "world/roles/RoleStateMachine.h"

namespace tuvo {

RoleStateMachine::RoleStateMachine() : m_currentState(std::make_shared<ISingleState>()) {
    AddState(RoleStateType::Empty, m_currentState);
}

bool RoleStateMachine::SwitchToState(RoleStateType stateType, const Args& args) {
    if (!CanSwitchState(stateType)) return false;
    const auto found = m_states.find(stateType);
    if (found == m_states.end()) return true;
    const std::shared_ptr<ISingleState> next = found->second;
    // Objects are compared, not types: after ModifyState has replaced the current type's state, a
    // switch to that type leaves the old object and enters the new one.
    if (next == m_currentState) {
        next->Reset(args);
        return true;
    }
    m_currentState->Leave();
    m_preStateType = std::exchange(m_currentStateType, stateType);
    m_currentState = next;
    next->Enter(args);
    return true;
}

void RoleStateMachine::AddState(RoleStateType type, std::shared_ptr<ISingleState> state) {
    if (state) m_states.emplace(type, std::move(state));
}

void RoleStateMachine::ModifyState(RoleStateType type, std::shared_ptr<ISingleState> state) {
    if (state && m_states.contains(type)) m_states[type] = std::move(state);
}

void RoleStateMachine::Tick() {
    // This copy keeps the state alive if its own Update switches to another.
    const std::shared_ptr<ISingleState> running = m_currentState;
    running->Update();
}

}  // namespace tuvo
