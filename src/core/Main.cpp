#include "core/Main.h"

#include "core/GameDeviceInfo.h"
#include "core/TimerManager.h"
#include "core/Utils.h"
#include "framework/UserPrefs.h"
#include "framework/threading/MainThread.h"

// FILL(TableManager) #include

#include "framework/EventBus.h"

#include "framework/AppSession.h"

// FILL(SDKManager) #include

// FILL(AddOnManager) #include

// FILL(CharacterController) #include

// FILL(WardrobeEditController) #include

#include "core/GameStateManager.h"

// FILL(SceneTouchController) #include

// FILL(RoomEditController) #include

// FILL(RoomItemManager) #include

#include "core/UserManager.h"

// FILL(WardrobeItemManager) #include

#include "economy/PurchaseManager.h"

// FILL(DropManager) #include

// FILL(LevelUpHelper) #include

#include "net/GameNetwork.h"

#include "social/VisitController.h"

#include "minigames/MiniGameManager.h"

// FILL(ShareManager) #include

// FILL(PushManager) #include

// FILL(GiftManager) #include

// FILL(PetManager) #include

// FILL(BarnManager) #include

// FILL(FarmManager) #include

#include "social/FriendMsgController.h"

// FILL(GameConfig) #include

// FILL(PetRoleManager) #include

// FILL(ExchangeManager) #include

// FILL(AdsManager) #include

// FILL(TaskManager) #include

// FILL(RadioAdsManager) #include

// FILL(OnlineManager) #include

// FILL(TableAllLoad) #include

// FILL(PrefabPathInfo) #include

// FILL(GuideManager) #include

// FILL(MainGameLogic) #include

// FILL(FoodShopData) #include

#include "album/ARDataControl.h"

// FILL(ParkControl) #include

#include "ui/helpers/ScreenAdapter.h"

// FILL(AssetManager) #include

// FILL(DownloadManager) #include

#include "onlinefarm/FarmGameData.h"

#include "net/ServiceTime.h"

namespace tuvo {

REGISTER_BEHAVIOUR(Main);

void Main::OnCreate() {
    MainBase::OnCreate();

    ServiceTime::SetCurUnixTime(Utils::DateTime2Unix(Clock::Now()));

    Instance = this;
    InstantiateObjects();
    WireObjects();
    InitObjects();
}

void Main::InstantiateObjects() {
    // FILL(TableManager) TableManager = std::make_shared<tuvo::TableManager>();

    EventBus = std::make_shared<tuvo::EventBus>();

    AppSession = std::make_shared<tuvo::AppSession>();

    // FILL(SDKManager) SDKManager = std::make_shared<tuvo::SDKManager>();

    // FILL(AddOnManager) AddOnManager = std::make_shared<tuvo::AddOnManager>();

    // FILL(CharacterController) TuvoCharacter = std::make_shared<tuvo::CharacterController>();

    // FILL(WardrobeEditController) WardrobeEditController = std::make_shared<tuvo::WardrobeEditController>();

    GameStateManager = std::make_shared<tuvo::GameStateManager>();

    // FILL(SceneTouchController) SceneTouchController = std::make_shared<tuvo::SceneTouchController>();

    // FILL(RoomEditController) RoomEditController = std::make_shared<tuvo::RoomEditController>();

    // FILL(RoomItemManager) RoomItemManager = std::make_shared<tuvo::RoomItemManager>();

    UserManager = std::make_shared<tuvo::UserManager>();

    // FILL(WardrobeItemManager) WardrobeItemManager = std::make_shared<tuvo::WardrobeItemManager>();

    PurchaseManager = std::make_shared<tuvo::PurchaseManager>();

    // FILL(DropManager) DropManager = std::make_shared<tuvo::DropManager>();

    // FILL(LevelUpHelper) LevelUpHelper = std::make_shared<tuvo::LevelUpHelper>();

    GameNetwork = std::make_shared<tuvo::GameNetwork>();

    VisitController = std::make_shared<tuvo::VisitController>();

    MiniGameManager = std::make_shared<tuvo::MiniGameManager>();

    // FILL(ShareManager) ShareManager = std::make_shared<tuvo::ShareManager>();

    // FILL(PushManager) PushManager = std::make_shared<tuvo::PushManager>();

    // FILL(GiftManager) GiftManager = std::make_shared<tuvo::GiftManager>();

    // FILL(PetManager) PetManager = std::make_shared<tuvo::PetManager>();

    // FILL(BarnManager) BarnManager = std::make_shared<tuvo::BarnManager>();

    // FILL(FarmManager) FarmManager = std::make_shared<tuvo::FarmManager>();

    FriendMsgController = std::make_shared<tuvo::FriendMsgController>();

    // FILL(GameConfig) GameConfig = std::make_shared<tuvo::GameConfig>();

    // FILL(PetRoleManager) PetRoleManager = std::make_shared<tuvo::PetRoleManager>();

    // FILL(ExchangeManager) ExchangeManager = std::make_shared<tuvo::ExchangeManager>();

    // FILL(AdsManager) AdsManager = std::make_shared<tuvo::AdsManager>();

    // FILL(TaskManager) TaskManager = std::make_shared<tuvo::TaskManager>();

    // FILL(RadioAdsManager) RadioAdsManager = std::make_shared<tuvo::RadioAdsManager>();

    // FILL(OnlineManager) OnlineManager = std::make_shared<tuvo::OnlineManager>();
}

void Main::WireObjects() {
    AppSession->EventBus = EventBus.get();

    // FILL(AddOnManager) AddOnManager->EventBus = EventBus.get();
    // FILL(AddOnManager) AddOnManager->UserManager = UserManager.get();

    GameStateManager->RoomEditController = RoomEditController.get();

    // FILL(WardrobeItemManager) WardrobeItemManager->AddOnManager = AddOnManager.get();
    // FILL(WardrobeItemManager) WardrobeItemManager->EventBus = EventBus.get();
    // FILL(WardrobeItemManager) WardrobeItemManager->AppSession = AppSession.get();

    // FILL(WardrobeEditController) WardrobeEditController->ItemManager = WardrobeItemManager.get();
    // FILL(WardrobeEditController) WardrobeEditController->AddOnManager = AddOnManager.get();

    // FILL(RoomItemManager) RoomItemManager->AddOnManager = AddOnManager.get();

    // FILL(RoomEditController) RoomEditController->ItemManager = RoomItemManager.get();
    // FILL(RoomEditController) RoomEditController->AddOnManager = AddOnManager.get();

    PurchaseManager->UserManager = UserManager.get();
    PurchaseManager->EventBus = EventBus.get();
}

// Each may rely on those before it.
void Main::InitObjects() {
    GameDeviceInfo::Init();

    // FILL(TableAllLoad) TableAllLoad::LoadAllTableData();

    // FILL(TableManager) TableManager->Init();

    // FILL(GameConfig) GameConfig->Init();

    AppSession->Init();

    // FILL(SceneTouchController) SceneTouchController->Init();

    UserManager->Init();

    // FILL(DropManager) DropManager->Init();

    // FILL(AddOnManager) AddOnManager->Init();

    // FILL(RoomItemManager) RoomItemManager->Setup();

    // FILL(RoomEditController) RoomEditController->Init();

    [[maybe_unused]] const bool hasRole = UserManager->GetUserRole() != UserManager::Role::None;

    // FILL(WardrobeItemManager) if (hasRole) WardrobeItemManager->Setup();

    // FILL(WardrobeEditController) if (hasRole) WardrobeEditController->Init();

    // FILL(PrefabPathInfo) PrefabPathInfo::InitPrefabPath();

    // FILL(GuideManager) GuideManager::Instance().Init();

    // FILL(MainGameLogic) MainGameLogic->Init();

    // FILL(GuideManager) GuideManager::Instance().DelayInit();

    UserManager->InitRoleSelect();

    GameStateManager->Init();

    // FILL(LevelUpHelper) LevelUpHelper->Init();

    // FILL(FoodShopData) FoodShopData::Instance().Init();

    VisitController->Init();

    ARDataControl::Instance().Init();

    FriendMsgController->Init();

    MiniGameManager->Init();

    // FILL(SDKManager) SDKManager->Init();

    GameNetwork->Init();

    // FILL(ShareManager) ShareManager->Init();

    // FILL(PushManager) PushManager->Init();

    // FILL(GiftManager) GiftManager->Init();

    // FILL(PetManager) PetManager->Init();

    // FILL(BarnManager) BarnManager->Init();

    // FILL(FarmManager) FarmManager->Init();

    // FILL(PetRoleManager) PetRoleManager->Init();

    // FILL(ParkControl) ParkControl::Instance().Init();

    // FILL(AdsManager) AdsManager->Init();

    // FILL(TaskManager) TaskManager->Init();

    Object().GetOrAdd<ScreenAdapter>()->Init();
}

void Main::ClearPrefs() {
    AppSession::ClearPrefs();

    GameStateManager::ClearPrefs();

    // FILL(MainGameLogic) MainGameLogic::ClearPrefs();

    UserManager::ClearPrefs();

    // FILL(LevelUpHelper) LevelUpHelper::ClearPrefs();

    MiniGameManager::ClearPrefs();

    FarmGameData::ClearPrefs();

    VisitController::ClearPrefs();

    // FILL(GuideManager) GuideManager::ClearPrefs();

    // FILL(FoodShopData) FoodShopData::Instance().ClearPrefs();

    UserPrefs::Save();
}

void Main::Tick() {
    MainBase::Tick();
    GameStateManager->OnUpdate();
    TimerManager::Update(Clock::DeltaTime());

    // FILL(AssetManager) AssetManager::Instance().Tick();

    // FILL(DownloadManager) DownloadManager::Instance().Tick();
}

void Main::LateTick() { StateManager::AfterUpdate(); }

void Main::OnSceneLoaded(const std::string& scene) {
    if (scene != "StartUp" && scene != "Main" && scene != "MainGui") GameStateManager->OnSceneLoaded();
}

void Main::OnBackPress() {
    if (GameStateManager->CurrentState != GameStateManager->RoleSelectState) GameStateManager->OnBackPress();
}

void Main::OnAppStart() {
    // FILL(MainGameLogic) MainGameLogic->OnAppResume();

    // FILL(PushManager) PushManager->OnAppResume();
}

void Main::OnAppPause(bool quitting) {
    GameStateManager->OnAppPause();
    AppSession->OnAppPause();

    // FILL(MainGameLogic) MainGameLogic->OnAppPause();

    // FILL(PushManager) PushManager->OnAppPause();

    EventBus->FireEvent(EventId::APP_PAUSE, quitting);
    // There may be no later frame, so what was stored without a save request goes to disk too.
    UserPrefs::Save();
}

void Main::OnAppResume() {
    AppSession->OnAppResume();
    GameStateManager->OnAppResume();

    // FILL(MainGameLogic) MainGameLogic->OnAppResume();

    // FILL(PushManager) PushManager->OnAppResume();

    EventBus->FireEvent(EventId::APP_RESUME);
}

}  // namespace tuvo
