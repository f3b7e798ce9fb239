#include "rooms/CommonRoomState.h"

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "decor/addons/ItemStateShareData.h"
#include "decor/rooms/Room.h"
#include "decor/rooms/RoomItem.h"
#include "economy/GiftManager.h"
#include "framework/EventBus.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "net/services/ChannelSerivce.h"
#include "net/services/ExchangeService.h"
#include "net/services/SignService.h"
#include "net/services/UserService.h"
#include "pet/OwnPet.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/UmengEvents.h"
#include "platform/WebPages.h"
#include "platform/promotions/GongZhongManager.h"
#include "progression/guide/GuideManager.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/rewards/RewardWinControl.h"
#include "progression/signin/SignControl.h"
#include "rooms/RoomAds.h"
#include "rooms/RoomButtons.h"
#include "ui/WindowManager.h"
#include "ui/common/StateLoadWindow.h"
#include "ui/hud/LevelBannerContainer.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

namespace {

bool IsPromptHeldBack() { return GuideManager::Instance().IsGuiding() || SignControl::Instance().IsWindowOpen(); }

bool IsGiftShowing() { return Main::Instance->GiftManager->IsGiftShowing(); }

}  // namespace

BaseGameState* CommonRoomState::ChooseExit(BaseGameState* previous, BaseGameState* remembered,
                                           BaseGameState* fallback) {
    if (dynamic_cast<CommonRoomState*>(previous)) return previous;
    return remembered ? remembered : fallback;
}

void CommonRoomState::OnPreEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnPreEnter(previousState, data);
    if (IsShouldPlayMusic(previousState)) {
        AudioManager::PlayMusic(Needs().IsSleeping() ? AudioEnum::BG_MUSIC_SLEEP : AudioEnum::BG_MUSIC);
    }
    if (previousState) MainWindow::Instance->OnCommonRoomStatePreEnter(this);
}

bool CommonRoomState::IsShouldPlayMusic(BaseGameState* previousState) const {
    return !previousState || GameStateManager->IsMiniGameState(previousState) ||
           previousState == GameStateManager->RoleSelectState;
}

void CommonRoomState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    Main& main = *Main::Instance;
    main.GameNetwork->RequestMsg();
    // In a room, where what it pays is shown.
    main.GameNetwork->ExchangeService->AskUnansweredAgain();
    isOpenOtherWindow = false;
    isOpenLevelEffect = false;
    if (!previousState) MainWindow::Instance->OnCommonRoomStatePreEnter(this);
    MainWindow::Instance->OnCommonRoomStateEnter();
    // The window that sent the player off to try something on, such as the sign-in calendar, comes back.
    if (data.Is<Ref<WindowBase>>()) {
        if (const Ref<WindowBase> window = data.As<Ref<WindowBase>>()) WindowManager::OpenWindow(window->WinType);
    }
    SignControl::Instance().ShowHeldWindow();
    main.GameNetwork->ChannelSerivce->GetDollShow();
    isCanWechat = main.SDKManager->isShowGZH();
    AutoOpenWechat();
    main.SDKManager->checkFeedbackUnreadCount();
    if (previousState) ShowInterlude(AdsManager::AndroidAdsType::ChangeRoom);
}

void CommonRoomState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    MainWindow::Instance->HideBannerAds();
    if (!dynamic_cast<CommonRoomState*>(nextState)) MainWindow::Instance->OnCommonRoomStateExit();
    RewardWinControl::CloseWindow();
}

void CommonRoomState::OnUpdate() {
    BaseGameState::OnUpdate();
    // A pet that has slept its fill wakes to the house's tune wherever it slept, not only in the bedroom, also when it
    // woke while the player was elsewhere; the tune of a game being played over the room stays.
    if (!Needs().IsSleeping() && AudioManager::IsMusic(AudioEnum::BG_MUSIC_SLEEP) &&
        !GuideManager::Instance().IsGuiding()) {
        AudioManager::PlayMusic(AudioEnum::BG_MUSIC);
    }
    UserService& users = *Main::Instance->GameNetwork->UserService;
    // An offer that comes during the tutorial waits for its end: let go, the new account would overwrite the copy.
    // Nor does it take the game away from behind the curtain, whose change would then come to a place that does not
    // take it, and leave the curtain over the screen: it waits for the player's return from where that change leads.
    // Nor does it cut a level's celebration short, whose rewards window would then open under the room that the
    // choice leads to and stay there unseen, holding back the celebration of every later level in the outdoor world.
    // Nor does it come over rewards on show, such as a late gift code's: they were put away unseen behind it. Nor does
    // it take away any other window in front, such as rewards that pay when collected or a purchase under way: it
    // comes once the player is back on the main display. Nor does it come while a video plays over the room, whose
    // rewards then came over the question in its place.
    if (users.AskReplaceUserInfo && !GuideManager::Instance().IsGuiding() && !StateLoadWindow::IsCovering() &&
        !isOpenLevelEffect && MainWindow::IsPlayerFreeOn(WindowType::MainNormalWin)) {
        users.AskReplaceUserInfo = false;
        ChangeState(GameStateManager->RestoreUserState);
    } else {
        TryOpenAutoLevelTree();
    }
}

bool CommonRoomState::TryOpenAutoLevelTree() {
    if (isOpenLevelEffect || isOpenOtherWindow || SignControl::Instance().IsWindowOpen() ||
        !Main::Instance->LevelUpHelper->LevelUpReady() || MainWindow::Instance->LevelBannerContainer->IsShowEffect) {
        return false;
    }
    // The celebration plays on the main display, so it waits for any window in front, such as the last rewards, and
    // for a video to end: played unseen behind it, its rewards would be on show when the video's own came to that
    // same window, which kept them and dropped the video's.
    if (!MainWindow::IsPlayerFreeOn(WindowType::MainNormalWin)) return false;
    isOpenLevelEffect = true;
    MainWindow::Instance->ShowLevelUpEffect();
    MainWindow::Instance->HideBannerAds();
    Main::Instance->EventBus->AddListener(EventId::CLOSE_LEVEL_WINDOW, {this, &CommonRoomState::SetOpenLevelUpDone});
    return true;
}

bool CommonRoomState::TakesAction(GameAction action) const {
    return action == GameAction::OpenLevelTree || !isOpenLevelEffect || !MainWindow::Instance ||
           !MainWindow::Instance->IsShowingLevelUpEffect();
}

void CommonRoomState::SetOpenLevelUpDone() {
    Main::Instance->EventBus->RemoveListener(EventId::CLOSE_LEVEL_WINDOW, {this, &CommonRoomState::SetOpenLevelUpDone});
    MainWindow::Instance->ShowBannerAds();
    isOpenLevelEffect = false;
}

void CommonRoomState::ChangeRoomState(BaseGameState* target) {
    ChangeState(target);
    if (!MainWindow::Instance) return;
    if (!StateManager::StateChanging) MainWindow::Instance->RoomButtonsController->ForceShowAllPercentLabels();
    MainWindow::Instance->CloseEffectImmd();
}

BaseGameState* CommonRoomState::GetEditState(const Value& data) const {
    if (!data.Is<RoomShareData>()) return EditState();
    const auto wish = data.As<RoomShareData>();
    const RoomItemCategory* category = wish.Item ? wish.Item->Category : wish.Category;
    const tuvo::Room* room = category ? category->Room : nullptr;
    if (room == tuvo::Room::Terrace) return GameStateManager->EditTerraceState;
    if (room == tuvo::Room::Kitchen) return GameStateManager->EditKitchenState;
    if (room == tuvo::Room::Bathroom) return GameStateManager->EditBathroomState;
    if (room == tuvo::Room::Bedroom) return GameStateManager->EditBedroomState;
    return EditState();
}

void CommonRoomState::ChangeMiniGameState(MiniGameManager::Game game) {
    if (!Needs().CanPlayGame()) {
        WindowManager::OpenWindow(WindowType::HungryTipWindow);
        return;
    }
    using Game = MiniGameManager::Game;
    const auto& states = *GameStateManager;
    const std::map<Game, BaseGameState*> games{
        {Game::Mole, states.MiniGameMoleState}, {Game::Bird, states.MiniGameBirdState},
        {Game::Race, states.MiniGameRaceState}, {Game::Dot, states.MiniGameDotState},
        {Game::Link, states.MiniGameLinkState}, {Game::Bubble, states.MiniGameBubbleState}};
    if (games.contains(game)) ChangeState(games.at(game));
}

void CommonRoomState::WantGo(WantToState state) {
    const auto goTo = [this](BaseGameState* room, GameAction action) {
        if (GameStateManager->CurrentState != room) HandleStateChange(action, {});
    };
    switch (state) {
        case WantToState::WantToPeeing:
        case WantToState::WantToShower: return goTo(GameStateManager->BathroomState, GameAction::OpenBathroom);
        case WantToState::WantToSleep: return goTo(GameStateManager->BedroomState, GameAction::OpenBedroom);
        case WantToState::WantToEat: return goTo(GameStateManager->KitchenState, GameAction::OpenKitchen);
        case WantToState::WantToPlayGame: return RequirePetInfo();
        case WantToState::WantToBrushTeeth:
            if (Needs().IsSleeping()) return;
            ChangeState(GameStateManager->WashState);
            return Analytics::Report(UmengEvents::ev_xishu_1051);
        case WantToState::None: return;
    }
}

void CommonRoomState::OpenOtherWindow() {
    isOpenOtherWindow = true;
    Pet().Hide();
}

void CommonRoomState::CloseOtherWindow() {
    isOpenOtherWindow = false;
    Pet().BackFormWindow();
}

void CommonRoomState::ManualOpenSign() {
    GameNetwork& network = *Main::Instance->GameNetwork;
    SignControl& sign = SignControl::Instance();
    if (!network.HasNet()) return SignService::NetWorkError();
    if (!sign.IsLoaded()) return network.SignService->LoginSign();
    sign.IsCanSignToday(ServiceTime::CurTime()) ? sign.TrySign() : sign.OpenWindow(false);
}

void CommonRoomState::AutoOpenSign() {
    if (GuideManager::Instance().IsGuiding()) return;
    SignControl& sign = SignControl::Instance();
    sign.IsCanSignToday(ServiceTime::CurTime()) ? sign.TrySign()
                                                : Main::Instance->GameNetwork->SignService->LoginSign();
}

void CommonRoomState::AutoOpenTask() {
    if (isOpenTask || IsPromptHeldBack() || IsGiftShowing()) return;
    WindowManager::OpenWindow(WindowType::DailyTaskWindow);
    isOpenTask = true;
}

void CommonRoomState::AutoOpenDayReward() {
    if (m_IsOpenDayRewardToday || IsPromptHeldBack()) return;
    m_IsOpenDayRewardToday = true;
    Main::Instance->GiftManager->ShowDayReward();
}

bool CommonRoomState::AutoOpenWechat() {
    if (!isCanWechat || IsPromptHeldBack() || IsGiftShowing()) return false;
    GongZhongManager::Instance().Show(GongZhongManager::GZType::Common);
    return true;
}

void CommonRoomState::CallPhone() { Main::Instance->SDKManager->CallPhone(Settings::Get("service.phone")); }

std::string CommonRoomState::storeUrl() { return WebPages::Signed("/dorve_store/index.html"); }

}  // namespace tuvo
