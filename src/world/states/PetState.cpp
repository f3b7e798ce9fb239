#include "world/states/PetState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "economy/GiftManager.h"
#include "economy/SDKProduct.h"
#include "engine/scene/Frame.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/GameLog.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/SDKHandler.h"
#include "platform/SDKManager.h"
#include "platform/promotions/RadioAdsManager.h"
#include "platform/promotions/WechatAdsManager.h"
#include "platform/share/ShareManager.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/wheel/Zhuanpanwindow.h"
#include "ui/WindowManager.h"
#include "ui/common/StateLoadWindow.h"
#include "ui/hud/LevelBannerContainer.h"
#include "world/manager/PetManager.h"
#include "world/manager/PetTouchController.h"
#include "world/ui/PetWindow.h"

namespace tuvo {
namespace {

constexpr int RadioPromotionsADay = 2;
constexpr int VisitRandomFriend = 2;
constexpr int MessagesTab = 3;
constexpr int DiamondPage = 2;
constexpr int AnyHome = -1;

}  // namespace

void PetState::OnEnter(BaseGameState* previousState, const Value& data) {
    PetWorldState::OnEnter(previousState, data);
    isOpenLevelEffect = false;
    Main::Instance->MainGameLogic->TurnBedroomLight(true);
    AudioManager::PlayMusic(AudioEnum::BG_MUSIC);
    m_petWindow = WindowManager::OpenWindow(WindowType::PetWindow).As<PetWindow>();
    Main::Instance->PetManager->InPetScene();
    Main::Instance->MainGameLogic->OnMiniGameStart();
    if (WorldGuide::IsRunning()) return;
    if (RadioAdsManager::CanRadioAdsShow()) FMTextureShow();
    WexinAds();
}

// A pause ends the play for the meters; the world still on show on return goes on raising the pet's fun.
void PetState::OnAppResume() {
    PetWorldState::OnAppResume();
    Main::Instance->MainGameLogic->OnMiniGameStart();
}

void PetState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    Main::Instance->PetManager->ExitPetScene();
    // What is open over the display belongs to the world, and the place that comes next covers it where nobody can
    // see or close it: the lucky wheel left for its visit prize came back unreset, and a reward shown over it was shown
    // again for the next prize. Only the curtain and the wait overlay go by themselves.
    WindowManager::CloseWindowsAbove(m_petWindow, {WindowType::StateLoadWindow, WindowType::WaitWin});
    WindowManager::CloseWindow(m_petWindow);
    Main::Instance->MainGameLogic->OnMiniGameStop();
}

void PetState::OnUpdate() {
    BaseGameState::OnUpdate();
    PetManager& world = *Main::Instance->PetManager;
    if (WorldGuide::IsRunning() || (world.CanShowLevelUp && TryOpenAutoLevelTree())) return;
    if (Main::Instance->GiftManager->IsOpenGiftWindow() || !world.CanShowMsg || RadioAdsManager::RadioAdsOpen) return;
    // Nor do the friends' notices come over a race: the runners would go on under them.
    if (PetTouchController::RaceUnderWay()) return;
    // Nor over the lucky wheel as it turns: a visit that it lands on set off under them and left them behind it unseen.
    if (Zhuanpanwindow::IsTurning()) return;
    // Nor behind the clouds as the player sets off: they were read unseen there, closed with the world, and did not
    // come again.
    if (StateLoadWindow::IsCovering()) return;
    WindowManager::OpenWindow(WindowType::FriendMainWindow, {MessagesTab});
    Main::Instance->EventBus->FireEvent(EventId::FRIEND_RECEIVE_MSG, false);
    world.CanShowMsg = false;
}

void PetState::OnAction(GameAction gameAction, const Value& data) {
    using enum GameAction;
    using Kind = Cmd::FriendMsgType;
    switch (gameAction) {
        case BackButton: return LeaveTo(ExitToState);
        case OpenTerrace: return LeaveTo(GameStateManager->TerraceState);
        case OpenKitchen: return LeaveTo(GameStateManager->KitchenState);
        case OpenBathroom: return LeaveTo(GameStateManager->BathroomState);
        case OpenBedroom: return LeaveTo(GameStateManager->BedroomState);
        case OpenWardrobe: return LeaveTo(GameStateManager->WardrobeState);
        case OpenRoleSelect: ChangeState(GameStateManager->RoleSelectState, data); return;

        case GameAction::OpenVisit: return PetWorldState::OpenVisit();
        case OpenFriendWindow: return RequestFriends(VisitRandomFriend);
        case SearchVisit: return RequestVisit(Kind::F_FARM, data.Or(AnyHome));
        case ZhuanPanVisitPet: return RequestVisit(Kind::F_FARM, AnyHome, 1, VisitController::VType::Pet);
        case ZhuanPanVisitRoom: return RequestVisit(Kind::F_EGG, AnyHome, 1, VisitController::VType::Room);
        // The visit counts towards the day's task when the home arrives.
        case FriendVisit:
            return RequestVisit(data.As<Cmd::FriendMessage>().type, data.As<Cmd::FriendMessage>().visitId);

        case OpenCoinShop: return OpenShop({});
        case OpenDiamondWindow: return OpenShop({DiamondPage});
        case OpenUnLockAll: return Main::Instance->GiftManager->ClickUnlockAll();
        case OpenPetJidiGift: WindowManager::OpenWindow(WindowType::GiftWindow, {SDKProduct::GiftjidiPet}); return;
        case OpenTaskWindow: WindowManager::OpenWindow(WindowType::DailyTaskWindow); return;
        case OpenLevelTree:
            Main::Instance->LevelUpHelper->IsAutoUp = data.Is<bool>() && data.As<bool>();
            WindowManager::OpenWindow(WindowType::LevelUpWin);
            return;
        case OpenSettingWindow:
            WindowManager::OpenWindow(WindowType::SettingWin);
            return Analytics::Report(UmengEvents::ev_setting_1029);
        case OpenShareWindow:
            if (Main::Instance->SDKManager->GetMetaValue("VORNAPIX_SHARE_TOGGLE") != "true") return;
            Main::Instance->ShareManager->OpenShareWindow();
            return Analytics::Report(UmengEvents::ev_share_1043);
        case RadioAds: return m_petWindow->ShowRadioAdsUI();
        case WechatAds: GameLog::Info("wechatads click."); return m_petWindow->WechatBtnClick();
        default: return;
    }
}

void PetState::LeaveTo(BaseGameState* state) {
    ExitToState = state;
    StateLoadWindow::OpenWindow(false, [this] { Arrive(ExitToState); });
}

void PetState::OpenShop(const Args& page) {
    m_petWindow->HideAds();
    WindowManager::OpenWindow(WindowType::GoldShop, page);
}

void PetState::ShowBannerAds() { m_petWindow->ShowAds(); }

bool PetState::TryOpenAutoLevelTree() {
    if (isOpenLevelEffect || m_petWindow->LevelBannerContainer->IsShowEffect) return false;
    if (!Main::Instance->LevelUpHelper->LevelUpReady()) return false;
    // The last level's rewards are still on show: the next level would come back to that window, not to its own.
    if (WindowManager::GetWindow(WindowType::LevelUpRewardWindow)) return false;
    // Nor does it play unseen behind a video.
    if (!Frame::IsFocused()) return false;
    // Nor behind the clouds as the player sets off: its rewards came up under the place that the player went to, and
    // stayed there unseen, holding back the celebration of every later level outdoors. It comes on the way back.
    if (StateLoadWindow::IsCovering()) return false;
    isOpenLevelEffect = true;
    m_petWindow->ShowLevelUpEffect();
    Main::Instance->EventBus->AddListener(EventId::CLOSE_LEVEL_WINDOW, {this, &PetState::SetOpenLevelUpDone});
    return true;
}

bool PetState::TakesAction(GameAction action) const {
    return action == GameAction::OpenLevelTree || !isOpenLevelEffect || !Main::Instance->PetManager->IsShowLevelUp;
}

void PetState::SetOpenLevelUpDone() {
    Main::Instance->EventBus->RemoveListener(EventId::CLOSE_LEVEL_WINDOW, {this, &PetState::SetOpenLevelUpDone});
    if (PetManager::InOwnWorld()) m_petWindow->ShowAds();
    isOpenLevelEffect = false;
}

void PetState::FMTextureShow() {
    const std::string today = SDKHandler::DayKey();
    const int shown = KeyValueStore::Instance().GetInt(today, 0);
    if (shown >= RadioPromotionsADay) return GameLog::Error("FM推广今日{0}超过两次", today);
    m_petWindow->ShowRadioAdsUI();
    KeyValueStore::Instance().SetInt(today, shown + 1);
}

void PetState::WexinAds() {
    if (WechatAdsManager::Instance().CanShowAds()) m_petWindow->ShowWexinAdsBtn();
}

}  // namespace tuvo
