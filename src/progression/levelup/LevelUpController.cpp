/*
 * Shows and hides the birthday party, whose model is built once and kept, and holds its gift back
 * until the song has ended.
 */
#include "progression/levelup/LevelUpController.h"

#include "core/GameStateManager.h"
#include "progression/levelup/LevelUpSceneController.h"
#include "progression/levelup/LevelUpState.h"
#include "ui/helpers/Delay.h"

namespace tuvo {
namespace {

constexpr float SongSeconds = 27;

}  // namespace

REGISTER_BEHAVIOUR(LevelUpController);

void LevelUpController::OnCreate() { GameStateManager::Instance().LevelUpState->SceneController().Controller = this; }

void LevelUpController::ShowBirtyDayParty(bool show) {
    // Even a first call that hides the party builds the model, as the lines below need its parts.
    if (!PartyGo) CreatePartyModel();
    PartyGo->SetActive(show);
    PartyAnim->Object().SetActive(show);
    PartyAnim->Play(show ? "StartParty" : "Empty");
    // A timer left from an earlier showing would open the gift before the new song is over.
    CancelCall("EnableGift");
    if (!show) return;

    PartyGo->Find("Deng")->Get<Delay>()->ShowEffect();
    GiftCollider->SetEnabled(false);
    CallLater("EnableGift", SongSeconds, [this] { GiftCollider->SetEnabled(true); });
}

void LevelUpController::CreatePartyModel() {
    const Ref<SceneObject> model = Resources::Instantiate("UI/Upgrade/ModelAndEffect");
    PartyGo = model->Find("Party");
    PartyAnim = model->Find("BG")->Get<Animator>();
    GiftCollider = model->Find("BG/Gift")->Get<Collider>();
}

}  // namespace tuvo
