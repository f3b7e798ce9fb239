/*
 * Dresses the call button with the other pet's name and picture and reacts to two events from the
 * bus. A change of role hides the button for a while, and a refusal shows a tip for the same time.
 */
#include "pet/roleselect/ChangeRoleButtonController.h"

#include "core/Main.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "framework/EventBus.h"
#include "pet/OwnPet.h"

namespace tuvo {
namespace {

constexpr float WaitSeconds = 3;

}  // namespace

REGISTER_BEHAVIOUR(ChangeRoleButtonController);

void ChangeRoleButtonController::Describe(Fields& fields) {
    GameActionQwidBtn::Describe(fields);
    fields.Add("Icon", Icon).Add("TipObject", TipObject).Add("TipLabel", TipLabel);
}

void ChangeRoleButtonController::OnCreate() {
    Main::Instance->EventBus->AddListener(EventId::CHANGE_ROLE, {this, &ChangeRoleButtonController::OnRoleChange});
    Main::Instance->EventBus->AddListener(EventId::CHANGE_ROLE_NOT, {this, &ChangeRoleButtonController::OnRefusal});
}

void ChangeRoleButtonController::OnRelease() {
    // Main may already be gone when the button is released, and the bus is reached through it.
    if (!Main::Instance) return;
    Main::Instance->EventBus->RemoveListener(EventId::CHANGE_ROLE, {this, &ChangeRoleButtonController::OnRoleChange});
    Main::Instance->EventBus->RemoveListener(EventId::CHANGE_ROLE_NOT, {this, &ChangeRoleButtonController::OnRefusal});
}

void ChangeRoleButtonController::OnActivate() {
    // One name serves both the sprite and the tip: the owner of the Big pet, Dorvaki, sees
    // "hujiaoDorvemi".
    const std::string other = ByRole("Dorvemi", "Dorvaki");
    Icon->SetSpriteName("hujiao" + other);
    TipLabel->SetText("明天上线就能召唤" + other + "哦！");
}

void ChangeRoleButtonController::OnRoleChange() {
    Object().SetActive(false);
    // The button is inactive while this call waits, so the call must not depend on the object
    // being active.
    CallLater("ShowButton", WaitSeconds, [this] { Object().SetActive(true); });
}

void ChangeRoleButtonController::OnRefusal() {
    // Further refusals do not prolong a tip already showing; it goes 3 seconds after the one that
    // opened it.
    if (TipObject->ActiveSelf()) return;
    TipObject->SetActive(true);
    CallLater("HideTip", WaitSeconds, [this] { TipObject->SetActive(false); });
}

}  // namespace tuvo
