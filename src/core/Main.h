/*
 * Declares the single object that owns the managers and receives the engine's callbacks. The
 * managers are public members filled by InstantiateObjects, while the callbacks are private
 * overrides that arrive through MainBase. MainThread and MainGameLogic are missing from the list
 * because MainBase creates them as components.
 */
#pragma once

#include "core/MainBase.h"

namespace tuvo {

// A shared_ptr member needs only the name of its class, so a change in one manager's header does
// not rebuild every file that includes this one.
class AddOnManager;
class AdsManager;
class AppSession;
class BarnManager;
class CharacterController;
class DropManager;
class EventBus;
class ExchangeManager;
class FarmManager;
class FriendMsgController;
class GameConfig;
class GameNetwork;
class GameStateManager;
class GiftManager;
class LevelUpHelper;
class MiniGameManager;
class OnlineManager;
class PetManager;
class PetRoleManager;
class PurchaseManager;
class PushManager;
class RadioAdsManager;
class RoomEditController;
class RoomItemManager;
class SDKManager;
class SceneTouchController;
class ShareManager;
class TableManager;
class TaskManager;
class UserManager;
class VisitController;
class WardrobeEditController;
class WardrobeItemManager;

// The composition root: it creates, wires and initialises the managers, and drives the game's frame. Everyone
// reaches a manager as `Main::Instance->UserManager`, and includes that manager's own header.
class Main : public MainBase {
public:
    // Null until OnCreate sets it, just before the managers are made. While InstantiateObjects
    // runs, Instance is valid but some of its managers are still null.
    static inline Ref<Main> Instance;

    // Erases the stored player data.
    void ClearPrefs();

    // In the order of their creation. None is replaced or freed while the game runs.
    std::shared_ptr<tuvo::TableManager> TableManager;
    // The type is written with `tuvo::` because inside Main the bare name means the member, which
    // hides the class of the same name.
    std::shared_ptr<tuvo::EventBus> EventBus;
    std::shared_ptr<tuvo::AppSession> AppSession;
    std::shared_ptr<tuvo::SDKManager> SDKManager;
    std::shared_ptr<tuvo::AddOnManager> AddOnManager;
    // The one manager member that is not named after its class.
    std::shared_ptr<tuvo::CharacterController> TuvoCharacter;
    std::shared_ptr<tuvo::WardrobeEditController> WardrobeEditController;
    std::shared_ptr<tuvo::GameStateManager> GameStateManager;
    std::shared_ptr<tuvo::SceneTouchController> SceneTouchController;
    std::shared_ptr<tuvo::RoomEditController> RoomEditController;
    std::shared_ptr<tuvo::RoomItemManager> RoomItemManager;
    std::shared_ptr<tuvo::UserManager> UserManager;
    std::shared_ptr<tuvo::WardrobeItemManager> WardrobeItemManager;
    std::shared_ptr<tuvo::PurchaseManager> PurchaseManager;
    std::shared_ptr<tuvo::DropManager> DropManager;
    std::shared_ptr<tuvo::LevelUpHelper> LevelUpHelper;
    std::shared_ptr<tuvo::GameNetwork> GameNetwork;
    std::shared_ptr<tuvo::VisitController> VisitController;
    std::shared_ptr<tuvo::MiniGameManager> MiniGameManager;
    std::shared_ptr<tuvo::ShareManager> ShareManager;
    std::shared_ptr<tuvo::PushManager> PushManager;
    std::shared_ptr<tuvo::GiftManager> GiftManager;
    std::shared_ptr<tuvo::PetManager> PetManager;
    std::shared_ptr<tuvo::BarnManager> BarnManager;
    std::shared_ptr<tuvo::FarmManager> FarmManager;
    std::shared_ptr<tuvo::FriendMsgController> FriendMsgController;
    std::shared_ptr<tuvo::GameConfig> GameConfig;
    std::shared_ptr<tuvo::PetRoleManager> PetRoleManager;
    std::shared_ptr<tuvo::ExchangeManager> ExchangeManager;
    std::shared_ptr<tuvo::AdsManager> AdsManager;
    std::shared_ptr<tuvo::TaskManager> TaskManager;
    std::shared_ptr<tuvo::RadioAdsManager> RadioAdsManager;
    std::shared_ptr<tuvo::OnlineManager> OnlineManager;

private:
    void OnCreate() override;
    void Tick() override;
    void LateTick() override;
    void OnSceneLoaded(const std::string& scene) override;

    void OnBackPress() override;
    void OnAppStart() override;
    // MainBase passes false for an ordinary pause.
    void OnAppPause(bool quitting) override;
    void OnAppResume() override;

    // OnCreate calls these three in this order. Linking needs the objects on both sides to exist,
    // and the Init calls may use the links.
    void InstantiateObjects();
    void WireObjects();
    void InitObjects();
    void WatchTheDay();

    // The time at which WatchTheDay last saw the date change, at first the time of start-up. Only
    // its date is compared.
    DateTime m_today;
};

}  // namespace tuvo
