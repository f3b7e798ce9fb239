#include "pet/roleselect/RoleSelectState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/slots/TuvoSlotController.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "economy/GiftManager.h"
#include "farm/barn/BarnManager.h"
#include "framework/EventBus.h"
#include "net/GameNetwork.h"
#include "net/services/PetService.h"
#include "net/services/UserService.h"
#include "pet/states/PetStateBehaviour.h"
#include "progression/guide/GuideManager.h"
#include "rooms/TuvoSceneController.h"
#include "ui/WindowManager.h"
#include "ui/common/StateLoadWindow.h"

namespace tuvo {
namespace {

class RoleSelectSceneController : public TuvoSceneController {
public:
    RoleSelectSceneController() : TuvoSceneController(Level::RoleSelect) { Dirt = false; }
};

// The way to the pet world is the rooms' own: behind the curtain, the world goes up first and its answer leads there.
void UploadPetInfo() {
    Main::Instance->GameNetwork->RequestMsg();
    Main::Instance->GameNetwork->PetService->UploadPetInfo();
}

void Redress() {
    const Outfit outfit = Main::Instance->WardrobeEditController->GetCurrentItems(false);
    Pet().TuvoSlotController->UpdateItems(outfit, true);
}

// Set when the pet comes from the server's backup in the middle of a change of places: the walk that was under way
// then changes nothing, or the pet that the backup brought would turn into the other one.
bool g_roleRestored = false;

// Out of sight, the model becomes the other pet.
class RoleSelectInState : public PetStateBehaviour {
    void OnEnter(Animator&, const AnimatorState&) override {
        if (g_roleRestored) return;
        UserManager& user = *Main::Instance->UserManager;
        user.ChangeRole(user.GetUserRole() == UserManager::Role::Two ? UserManager::Role::Big : UserManager::Role::Two);
        Redress();
    }
};

// A walk out that is cut short, by a change of room or a window that hides the pet, still ends with the other pet:
// the state in which it would have changed is never reached.
class RoleSelectOutState : public PetStateBehaviour {
    void OnEnter(Animator&, const AnimatorState&) override { g_roleRestored = false; }
    void OnExit(Animator&, const AnimatorState& state) override {
        if (state.NormalizedTime >= 1 || g_roleRestored) return;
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
REGISTER_STATE_BEHAVIOUR(RoleSelectOutState);
REGISTER_STATE_BEHAVIOUR(RoleSelectState1);

RoleSelectState::RoleSelectState(tuvo::GameStateManager* manager) : BaseGameState(manager) {
    TuvoSceneController = std::make_shared<RoleSelectSceneController>();
}

void RoleSelectState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    m_atHub = false;
    if (OfferRestore()) return;
    m_atHub = OpensHub(previousState, data);
    WindowManager::OpenWindow(m_atHub ? WindowType::MainRoomWindow : WindowType::RoleSelectWindow);
}

// Once a pet is chosen, the front of the house leads to the picture book, the letters, the settings, the pet world and
// home: for a player who came out of the front door, or back from the book or the letters with no room to return to.
bool RoleSelectState::OpensHub(BaseGameState* previousState, const Value& data) const {
    if (!Main::Instance->UserManager->IsSelectRole()) return false;
    if (data.Is<WindowType>() && data.As<WindowType>() == WindowType::MainRoomWindow) return true;
    return previousState == GameStateManager->PaintState || previousState == GameStateManager->AbcStudyState;
}

void RoleSelectState::OnPreExit(BaseGameState*, const Value&) {
    for (const WindowType type : {WindowType::RoleSelectWindow, WindowType::MainRoomWindow}) {
        if (const Ref<WindowBase> window = WindowManager::GetWindow(type)) window->Close();
    }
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
    } else if (gameAction == GameAction::RoleSelectToMain) {
        ChangeState(GameStateManager->TerraceState);
    } else if (gameAction == GameAction::RoleSelectToPaint) {
        ChangeState(GameStateManager->PaintState);
    } else if (gameAction == GameAction::RoleSelectToAbc) {
        ChangeState(GameStateManager->AbcStudyState);
    } else if (m_atHub && gameAction == GameAction::OpenCoinShop) {
        Main::Instance->GiftManager->OpenCoinShop();
    } else if (m_atHub && gameAction == GameAction::OpenDiamondWindow) {
        Main::Instance->GiftManager->OpenDiamondGift();
    } else if (m_atHub && gameAction == GameAction::OpenSettingWindow) {
        WindowManager::OpenWindow(WindowType::SettingWin);
    } else if (m_atHub && gameAction == GameAction::RequirePetInfo) {
        StateLoadWindow::OpenWindow(true, UploadPetInfo);
    } else if (m_atHub && gameAction == GameAction::MainOpenPet) {
        ChangeState(GameStateManager->PetState);
        Main::Instance->EventBus->FireEvent(EventId::STATE_LOAD_DONE);
    } else if (gameAction == GameAction::BackButton) {
        if (m_atHub) {
            ChangeState(GameStateManager->TerraceState);
            return;
        }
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
    g_roleRestored = true;
    Main::Instance->GameNetwork->UserService->BackUserInfo();
    Redress();
    ChangeState(GameStateManager->TerraceState);
}

}  // namespace tuvo
