#include "pet/touch/SceneTouchHandler.h"

#include "core/Main.h"

namespace tuvo {

REGISTER_BEHAVIOUR(SceneTouchHandler);

void SceneTouchHandler::Describe(Fields& fields) { fields.Add("Action", Action).Add("Gesture", Gesture); }

void SceneTouchHandler::OnActivate() {
    const Ref<Collider> collider = Object().Get<Collider>();
    if (!collider || !Main::Instance) return;
    m_registered = {GetAction(), Gesture, collider.Get()};
    Main::Instance->SceneTouchController->RegisterAction(GetAction(), Gesture, collider.Get());
}

void SceneTouchHandler::OnDeactivate() {
    const std::optional<Registration> last = std::exchange(m_registered, std::nullopt);
    if (last && Main::Instance) {
        Main::Instance->SceneTouchController->UnregisterAction(last->action, last->gesture, last->collider);
    }
}

// Code that adds a handler can only set it up after it has become active.
void SceneTouchHandler::Tick() {
    if (m_registered && m_registered->action == GetAction() && m_registered->gesture == Gesture) return;
    OnDeactivate();
    OnActivate();
}

}  // namespace tuvo
