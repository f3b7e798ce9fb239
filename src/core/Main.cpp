/*
 * Starts the game and passes the engine's events on to the managers. OnCreate builds in three
 * passes: it creates the managers, links some of them by raw pointers, then initialises them in a
 * fixed order. After that, Tick drives the state machine, timers, assets and downloads and watches
 * for a change of day. Scene loads go to the state machine, which may be waiting for one to
 * complete a change. Pause and resume reach the managers first and then go out as events.
 */
#include "core/Main.h"

#include "album/photo/ARDataControl.h"
#include "core/GameConfig.h"
#include "core/GameDeviceInfo.h"
#include "core/GameStateManager.h"
#include "core/TimerManager.h"
#include "core/UserManager.h"
#include "core/startup/GameMain.h"
#include "data/downloads/DownloadManager.h"
#include "data/resources/AssetManager.h"
#include "data/resources/PrefabPathInfo.h"
#include "data/tables/TableAllLoad.h"
#include "data/tables/TableManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/rooms/RoomEditController.h"
#include "decor/rooms/RoomItemManager.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "economy/GiftManager.h"
#include "economy/PurchaseManager.h"
#include "farm/barn/BarnManager.h"
#include "farm/fields/FarmManager.h"
#include "farm/park/ParkControl.h"
#include "framework/AppSession.h"
#include "framework/EventBus.h"
#include "framework/UserPrefs.h"
#include "framework/threading/MainThread.h"
#include "minigames/common/MiniGameManager.h"
#include "net/GameNetwork.h"
#include "net/ServiceTime.h"
#include "onlinefarm/FarmGameData.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"
#include "pet/touch/SceneTouchController.h"
#include "platform/PushManager.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"
#include "platform/promotions/RadioAdsManager.h"
#include "platform/share/ShareManager.h"
#include "progression/exchange/ExchangeManager.h"
#include "progression/guide/GuideManager.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/online/OnlineManager.h"
#include "progression/rewards/DropManager.h"
#include "progression/tasks/TaskManager.h"
#include "rooms/foodshop/FoodShopData.h"
#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "social/MailManager.h"
#include "social/VisitController.h"
#include "ui/helpers/ScreenAdapter.h"
#include "world/manager/PetManager.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(Main);

// The base call comes first because it creates MainGameLogic, which InitObjects uses. Instance has
// to be set before the managers are built and initialised, because they reach each other through
// it; GameStateManager::Init, for one, asks for the role and the bedroom light that way.
void Main::OnCreate() {
    MainBase::OnCreate();
    // m_today is read from this clock, so the clock has to be set first. WatchTheDay then compares
    // the first frame with the day of the start.
    ServiceTime::SetToDeviceTime();
    m_today = ServiceTime::CurTime();
    Instance = this;
    InstantiateObjects();
    WireObjects();
    try {
        InitObjects();
    } catch (const std::exception& error) {
        // Half of the managers are not ready, so none of them may run or save.
        SetEnabled(false);
        // Keeps the reason for GameMain before the same exception is passed on. An exception not
        // derived from std::exception does not come through this block.
        GameMain::StartFailure = error.what();
        throw;
    }
}

// Only constructors run here, in the order of the members in Main.h. A constructor that looks for
// a manager made further down still finds null.
void Main::InstantiateObjects() {
    TableManager = std::make_shared<tuvo::TableManager>();
    EventBus = std::make_shared<tuvo::EventBus>();
    AppSession = std::make_shared<tuvo::AppSession>();
    SDKManager = std::make_shared<tuvo::SDKManager>();
    AddOnManager = std::make_shared<tuvo::AddOnManager>();
    TuvoCharacter = std::make_shared<tuvo::CharacterController>();
    WardrobeEditController = std::make_shared<tuvo::WardrobeEditController>();
    GameStateManager = std::make_shared<tuvo::GameStateManager>();
    SceneTouchController = std::make_shared<tuvo::SceneTouchController>();
    RoomEditController = std::make_shared<tuvo::RoomEditController>();
    RoomItemManager = std::make_shared<tuvo::RoomItemManager>();
    UserManager = std::make_shared<tuvo::UserManager>();
    WardrobeItemManager = std::make_shared<tuvo::WardrobeItemManager>();
    PurchaseManager = std::make_shared<tuvo::PurchaseManager>();
    DropManager = std::make_shared<tuvo::DropManager>();
    LevelUpHelper = std::make_shared<tuvo::LevelUpHelper>();
    GameNetwork = std::make_shared<tuvo::GameNetwork>();
    VisitController = std::make_shared<tuvo::VisitController>();
    MiniGameManager = std::make_shared<tuvo::MiniGameManager>();
    ShareManager = std::make_shared<tuvo::ShareManager>();
    PushManager = std::make_shared<tuvo::PushManager>();
    GiftManager = std::make_shared<tuvo::GiftManager>();
    PetManager = std::make_shared<tuvo::PetManager>();
    BarnManager = std::make_shared<tuvo::BarnManager>();
    FarmManager = std::make_shared<tuvo::FarmManager>();
    FriendMsgController = std::make_shared<tuvo::FriendMsgController>();
    GameConfig = std::make_shared<tuvo::GameConfig>();
    PetRoleManager = std::make_shared<tuvo::PetRoleManager>();
    ExchangeManager = std::make_shared<tuvo::ExchangeManager>();
    AdsManager = std::make_shared<tuvo::AdsManager>();
    TaskManager = std::make_shared<tuvo::TaskManager>();
    RadioAdsManager = std::make_shared<tuvo::RadioAdsManager>();
    OnlineManager = std::make_shared<tuvo::OnlineManager>();
}

// This is a pass of its own because some targets are made later than their users: AddOnManager is
// created before UserManager, and GameStateManager before RoomEditController. The raw pointers own
// nothing; Main's shared_ptr members keep the targets alive.
void Main::WireObjects() {
    AppSession->EventBus = EventBus.get();
    AddOnManager->UserManager = UserManager.get();
    GameStateManager->RoomEditController = RoomEditController.get();
    WardrobeItemManager->AddOnManager = AddOnManager.get();
    WardrobeEditController->ItemManager = WardrobeItemManager.get();
    WardrobeEditController->AddOnManager = AddOnManager.get();
    RoomItemManager->AddOnManager = AddOnManager.get();
    RoomEditController->ItemManager = RoomItemManager.get();
    RoomEditController->AddOnManager = AddOnManager.get();
    PurchaseManager->UserManager = UserManager.get();
    PurchaseManager->EventBus = EventBus.get();
}

// Each may rely on those before it.
void Main::InitObjects() {
    GameDeviceInfo::Init();
    TableAllLoad::LoadAllTableData();
    TableManager->Init();
    GameConfig->Init();
    AppSession->Init();
    SceneTouchController->Init();
    UserManager->Init();
    DropManager->Init();
    AddOnManager->Init();
    RoomItemManager->Setup();
    RoomEditController->Init();
    // For a player without a role, start-up leaves both wardrobe managers without Setup and Init.
    if (UserManager->GetUserRole() != UserManager::Role::None) {
        WardrobeItemManager->Setup();
        WardrobeEditController->Init();
    }
    PrefabPathInfo::InitPrefabPath();
    GuideManager::Instance().Init();
    MainGameLogic->Init();
    GuideManager::Instance().DelayInit();
    UserManager->InitRoleSelect();
    // Chooses the entry state by asking UserManager whether a role is selected and MainGameLogic
    // whether the bedroom light is on, so it has to stay below the initialisation of both.
    GameStateManager->Init();
    LevelUpHelper->Init();
    FoodShopData::Instance().Init();
    VisitController->Init();
    ARDataControl::Instance().Init();
    FriendMsgController->Init();
    FriendControl::Instance().Clear();
    MailManager::Instance().Reload();
    MiniGameManager->Init();
    SDKManager->Init();
    // Before the network, which may restore the account's seed bag.
    FarmGameData::Instance().Init();
    GameNetwork->Init();
    PushManager->Init();
    GiftManager->Init();
    BarnManager->Init();
    FarmManager->Init();
    PetRoleManager->Init();
    ParkControl::Instance().Init();
    AdsManager->Init();
    TaskManager->Init();
    // The adapter is a component on Main's own object, and one that is already there is reused.
    // GameStateManager::OnSceneLoaded checks for a missing adapter, so it does not depend on this
    // step.
    Object().GetOrAdd<ScreenAdapter>()->Init();
}

// Before `::` a name means the class, not the member of Main, so these are static calls that need
// no manager object; FoodShopData goes through its own instance. Save comes last so that it covers
// all the removals.
void Main::ClearPrefs() {
    AppSession::ClearPrefs();
    GameStateManager::ClearPrefs();
    MainGameLogic::ClearPrefs();
    UserManager::ClearPrefs();
    LevelUpHelper::ClearPrefs();
    MiniGameManager::ClearPrefs();
    FarmGameData::ClearPrefs();
    VisitController::ClearPrefs();
    GuideManager::ClearPrefs();
    FoodShopData::Instance().ClearPrefs();
    UserPrefs::Save();
}

// The base call handles the back key before the state machine updates. BlockUpdatesOnStart can
// hold back the state machine's update, but timers, assets, downloads and the day check still run.
void Main::Tick() {
    MainBase::Tick();
    GameStateManager->OnUpdate();
    TimerManager::Update(Clock::DeltaTime());
    AssetManager::Instance().Tick();
    DownloadManager::Instance().Tick();
    WatchTheDay();
}

// A day that begins while the game runs, because the clock ran into it or was set to it, brings its allowances at
// once: the day's caps start anew, and what shows a count or a claim of the day shows the new one.
void Main::WatchTheDay() {
    const DateTime now = ServiceTime::CurTime();
    if (now.Date() == m_today.Date()) return;
    // Worked out before m_today is overwritten, as the two would be equal afterwards.
    const bool later = now.Date() > m_today.Date();
    m_today = now;
    // When the clock goes back from day 6 to day 4, m_today follows but nothing is given, and day
    // 5 then counts as a new day. A jump from day 6 to day 9 brings one round of allowances, not
    // three.
    if (!later) return;
    AdsManager->OnNewDay();
    TaskManager->OnNewDay();
    VisitController->GiveEggFlower();
    // Sent last, so that listeners read the counts after the managers have renewed them.
    EventBus->FireEvent(EventId::NEW_DAY);
}

void Main::LateTick() { StateManager::AfterUpdate(); }

void Main::OnSceneLoaded(const std::string& scene) {
    // These three scenes belong to no Level, so loading one must not complete a state change that
    // waits for its own scene.
    if (scene != "StartUp" && scene != "Main" && scene != "MainGui") GameStateManager->OnSceneLoaded();
}

void Main::OnBackPress() {
    if (GameStateManager->CurrentState != GameStateManager->RoleSelectState) GameStateManager->OnBackPress();
}

// MainBase::OnBegin calls this. The start counts as a resume for these two only; AppSession and
// GameStateManager are told of later resumes alone, and no APP_RESUME event goes out.
void Main::OnAppStart() {
    MainGameLogic->OnAppResume();
    PushManager->OnAppResume();
}

// The order matters: GameStateManager first puts the last room into the prefs, listeners of
// APP_PAUSE may store more, and the save follows them all. The event carries `quitting`, so
// listeners can tell an exit from an ordinary pause.
void Main::OnAppPause(bool quitting) {
    GameStateManager->OnAppPause();
    AppSession->OnAppPause();
    MainGameLogic->OnAppPause();
    PushManager->OnAppPause();
    EventBus->FireEvent(EventId::APP_PAUSE, quitting);
    // There may be no later frame, so what was stored without a save request goes to disk too.
    UserPrefs::Save();
}

// The event goes out after the managers have resumed, so its listeners do not meet them in their
// paused state.
void Main::OnAppResume() {
    AppSession->OnAppResume();
    GameStateManager->OnAppResume();
    MainGameLogic->OnAppResume();
    PushManager->OnAppResume();
    EventBus->FireEvent(EventId::APP_RESUME);
}

}  // namespace tuvo
