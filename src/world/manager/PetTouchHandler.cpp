/*
 * Registers its object's collider with the touch controller under one callback that runs the whole
 * listener list. Every change to the list registers again, and hiding the object takes the
 * collider out.
 */
#include "world/manager/PetTouchHandler.h"

#include "engine/physics/Collider.h"
#include "world/manager/PetTouchController.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetTouchHandler);

void PetTouchHandler::AddClickListener(const OnClickDelegate& listener) {
    m_clickDelegate.Add(listener);
    Register();
}

void PetTouchHandler::RemoveClickListener(const OnClickDelegate& listener) {
    m_clickDelegate.Remove(listener);
    Register();
}

void PetTouchHandler::OnActivate() {
    // An object shown without listeners is not registered here; AddClickListener does that later.
    if (!m_clickDelegate.Empty()) Register();
}

void PetTouchHandler::OnDeactivate() {
    if (PetTouchController::Instance) PetTouchController::Instance->UnRegisterOnClick(Object().Get<Collider>());
}

void PetTouchHandler::Register() {
    if (!PetTouchController::Instance) return;
    PetTouchController::Instance->RegisterOnClick(Object().Get<Collider>(), {this, [this] { m_clickDelegate(); }});
}

}  // namespace tuvo
