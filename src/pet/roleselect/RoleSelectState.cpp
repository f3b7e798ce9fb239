#include "pet/roleselect/RoleSelectState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "farm/barn/BarnManager.h"
#include "net/GameNetwork.h"
#include "net/services/UserService.h"
#include "pet/states/PetStateBehaviour.h"
#include "progression/guide/GuideManager.h"
#include "rooms/TuvoSceneController.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

class RoleSelectSceneController : public TuvoSceneController {
public:
    RoleSelectSceneController() : TuvoSceneController(Level::RoleSelect) { Dirt = false; }
};

void Redress() {
    const Outfit outfit = Main::Instance->WardrobeEditController->GetCurrentItems(false);
    Pet().TuvoSlotController->UpdateItems(outfit, true);
}

// Out of sight, the model becomes the other pet.
class RoleSelectInState : public PetStateBehaviour {
    void OnEnter(Animator&, const AnimatorState&) override {
        UserManager& user = *Main::Instance->UserManager;
        user.ChangeRole(user.GetUserRole() == UserManager::Role::Two ? UserManager::Role::Big : UserManager::Role::Two);
        Redress();
    }
};

class RoleSelectState1 : public PetStateBehaviour {
    void OnEnter(Animator&, const AnimatorState&) override { Pet().Say(AudioEnum::CHARACTER_SAYHELLO); }
};

}  // namespace

REGISTER_STATE_BEHAVIOUR(RoleSelectInState);
REGISTER_STATE_BEHAVIOUR(RoleSelectState1);

RoleSelectState::RoleSelectState(tuvo::GameStateManager* manager) : BaseGameState(manager) {
    TuvoSceneController = std::make_shared<RoleSelectSceneController>();
}

void RoleSelectState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    if (!OfferRestore()) WindowManager::OpenWindow(WindowType::RoleSelectWindow);
}

void RoleSelectState::OnPreExit(BaseGameState*, const Value&) {
    if (const Ref<WindowBase> window = WindowManager::GetWindow(WindowType::RoleSelectWindow)) window->Close();
}

void RoleSelectState::OnUpdate() {
    BaseGameState::OnUpdate();
    if (!Main::Instance->UserManager->IsSelectRole()) OfferRestore();
}

bool RoleSelectState::OfferRestore() {
    if (!std::exchange(Main::Instance->GameNetwork->UserService->AskReplaceUserInfo, false)) return false;
    WindowManager::OpenWindow(WindowType::BackUserInfoWindow);
    return true;
}

void RoleSelectState::OnAction(GameAction gameAction, const Value&) {
    if (gameAction == GameAction::RoleSelectDone) {
        FinishChoice();
    } else if (gameAction == GameAction::Close) {
        Restore();
    } else if (gameAction == GameAction::BackButton) {
        GuideManager::Instance().SetEnable(true);
        WindowManager::OpenWindow(WindowType::RoleSelectWindow);
    }
}

void RoleSelectState::FinishChoice() {
    UserManager& user = *Main::Instance->UserManager;
    // Choosing again later must not cost the player what they have earned.
    if (!user.IsSelectRole()) {
        user.SetIsSelectRole(true);
        user.FirstIn();
        Main::Instance->BarnManager->FirstIn();
        GuideManager::Instance().StartGuide(GuideEnum::TouchTuvo);
    }
    ChangeState(GameStateManager->TerraceState);
}

void RoleSelectState::Restore() {
    GuideManager::Instance().SetEnable(false);
    Main::Instance->UserManager->SetIsSelectRole(true);
    Main::Instance->GameNetwork->UserService->BackUserInfo();
    Redress();
    ChangeState(GameStateManager->TerraceState);
}

}  // namespace tuvo
