/*
 * Ends the frame for the shared change flags and brackets the handling of an action.
 */
#include "framework/StateManager.h"

#include "framework/Assert.h"

namespace tuvo {

void StateManager::AfterUpdate() {
    ActionTriggeredInUpdate = false;
    if (!StateChangedInternal) StateChanging = false;
}

StateManager::ActionScope::ActionScope(StateManager& machine, const Value& data) : m_machine(machine) {
    // Checked before the assignments, which would overwrite the outer action's data.
    Assert::IsTrue(!machine.ActionProcessing, "Can't call OnAction from the same stack twice or more...");
    machine.ActionProcessing = true;
    machine.PassForwardData = data;
}

StateManager::ActionScope::~ActionScope() {
    m_machine.ActionProcessing = false;
    m_machine.PassForwardData = {};
}

}  // namespace tuvo
