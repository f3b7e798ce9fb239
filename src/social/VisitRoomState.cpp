/*
 * Runs the four rooms of a visited home as game states on one shared base, with OnAction sorting
 * the player's actions. A visit to another host comes in two halves: AskVisit notes the reason,
 * opens the load window and has the request sent, and the later OpenVisit action furnishes the
 * room anew or moves to the host's outdoor world. VisitController holds the host's data
 * throughout, and the visit window stays open from room to room. Gifts are paid from stock, by an
 * advertisement or with diamonds, and all that are given pass through GiveGiftDoing.
 */
#include "social/VisitRoomState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/UserManager.h"
#include "decor/rooms/Room.h"
#include "decor/rooms/RoomEditController.h"
#include "decor/slots/TuvoSlotController.h"
#include "economy/GiftManager.h"
#include "economy/PurchaseManager.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "framework/GameLog.h"
#include "net/GameNetwork.h"
#include "net/services/social/FriendSysService.h"
#include "net/services/social/RankService.h"
#include "pet/CharacterController.h"
#include "pet/MainGameLogic.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "progression/rewards/ExRewardWindow.h"
#include "progression/tasks/TaskManager.h"
#include "rooms/CommonRoomState.h"
#include "rooms/TuvoSceneController.h"
#include "social/VisitEffect.h"
#include "social/VisitWindows.h"
#include "ui/WindowManager.h"
#include "ui/common/StateLoadWindow.h"
#include "world/manager/PetManager.h"

namespace tuvo {
namespace {

using Ad = AdsManager::AndroidAdsType;
// The page OpenDiamondWindow hands to the GoldShop window; OpenCoinShop opens the same window
// without one.
constexpr int DiamondPage = 2;
constexpr int FriendsWindow = 1;
constexpr int FlowersAndEggsLow = 2, FlowersAndEggsHigh = 3;

VisitController& Visits() { return *Main::Instance->VisitController; }

// The tapped gift button, which says whether it offers an advertisement when there is none left.
bool OffersAds(const Value& data) {
    // The action may arrive without a button. Each missing link here ends in false, and GiveGift
    // then turns to diamonds instead of an advertisement.
    if (!data.Is<Ref<SceneObject>>()) return false;
    const Ref<SceneObject> button = data.As<Ref<SceneObject>>();
    const Ref<VisitItemBtn> gift = button ? button->Get<VisitItemBtn>() : nullptr;
    return gift && gift->IsShowAds;
}

// Ends the wait of a StateLoadWindow. The paths that switch state behind one call this last, after
// ChangeState, so that the curtain rises on the new state.
void LiftCurtain() { Main::Instance->EventBus->FireEvent(EventId::STATE_LOAD_DONE); }

// A visited pet is never dirty.
class VisitSceneController : public TuvoSceneController {
public:
    explicit VisitSceneController(const tuvo::Level* level) : TuvoSceneController(level) { Dirt = false; }
};

}  // namespace

// True for all four rooms, as they share this base, and false for null.
bool VisitRoomState::IsVisitRoom(const BaseGameState* state) const {
    return dynamic_cast<const VisitRoomState*>(state) != nullptr;
}

// The scene's slots show the host's furniture, not the player's.
void VisitRoomState::Furnish() { Main::Instance->RoomEditController->UpdateVisitItems(); }

void VisitRoomState::OnEnter(BaseGameState* previous, const Value& data) {
    BaseGameState::OnEnter(previous, data);
    // Remembered for GoHome, which returns there unless the visit is of the Room kind.
    ExitToState = CommonRoomState::ChooseExit(previous, ExitToState, GameStateManager->TerraceState);
    // Set before the window and the listeners of OnVisitChange are called, so that they find the
    // new room.
    Visits().VisitRoom = Room();
    Furnish();
    AdsManager& ads = *Main::Instance->AdsManager;
    // From one visited room to another the host is the same: the window was left open by OnExit
    // and only changes its room, and no OnVisitChange is raised.
    if (IsVisitRoom(previous) && VisitWindow) {
        VisitWindow->ChangeRoom();
        return ads.ShowIosChangeAds(AdsManager::ChangeType::Visit);
    }
    // A window that opens lays itself out; one still open from before is brought back as it was.
    const bool wasOpen = WindowManager::GetWindow(WindowType::VisitWin) != nullptr;
    VisitWindow = WindowManager::OpenWindow(WindowType::VisitWin).As<tuvo::VisitWindow>();
    if (VisitWindow) {
        // wasOpen had to be asked before OpenWindow, since afterwards the window is there in both
        // cases.
        if (wasOpen) VisitWindow->Refresh();
        VisitWindow->ChangeRoom();
    }
    Visits().ChangeVisitEvent();
    ads.ShowIosChangeAds(AdsManager::ChangeType::Visit);
}

void VisitRoomState::OnExit(BaseGameState* next, const Value& data) {
    BaseGameState::OnExit(next, data);
    // The counterpart of the early return in OnEnter: closing the window here between rooms would
    // make each change of room open it afresh.
    if (!IsVisitRoom(next)) {
        WindowManager::CloseWindow(VisitWindow);
    }
}

void VisitRoomState::ShowBannerAds() {
    if (VisitWindow) VisitWindow->ShowAds();
}

// Actions without a case are ignored. VisitTerraceState takes VisitAward for itself and passes the
// rest here.
void VisitRoomState::OnAction(GameAction action, const Value& data) {
    using enum GameAction;
    Main& main = *Main::Instance;
    switch (action) {
        // GoHome is handed over as a callback, so the room is left from the load window and not at
        // the tap.
        case BackButton: return StateLoadWindow::OpenWindow(false, {this, &VisitRoomState::GoHome});
        case OpenWardrobe:
            // The visit is ended before the switch, so the host's fur no longer sets the role once
            // the wardrobe state is entered.
            Visits().OnVisitExit();
            ChangeState(GameStateManager->WardrobeState, data);
            return;
        case OpenFoodShop: ChangeState(GameStateManager->FoodShopState, data); return;
        case OpenCoinShop:
            if (VisitWindow) VisitWindow->HideAds();
            WindowManager::OpenWindow(WindowType::GoldShop);
            return;
        case OpenDiamondWindow:
            if (VisitWindow) VisitWindow->HideAds();
            WindowManager::OpenWindow(WindowType::GoldShop, {DiamondPage});
            return;
        case PokeHead:
        case SwipeBody:
        case PokeBody:
        case PokeLeftArm:
        case PokeRightArm:
        case PokeLeftFoot:
        case PokeRightFoot: return Poke(action);
        case OpenRoomEdit: ChangeState(EditState(), data); return;
        case OpenTop: main.GameNetwork->RankService->SendRandData(); return Analytics::Report(UmengEvents::ev_top_1025);
        // The using enum above makes the bare name mean the action, so the method needs its class
        // name in front; XianHuaJiDan below is the same.
        case GameAction::OpenVisit: return VisitRoomState::OpenVisit();
        case ChangeVisitRoom: ChangeState(data.As<BaseGameState*>()); return;
        case GetEgg: return GiveGift(VisitService::Gift::Egg, OffersAds(data));
        case GetFlower: return GiveGift(VisitService::Gift::Flower, OffersAds(data));
        // A missing id becomes -1. The type F_EGG makes OpenVisit stay in the room rather than go
        // to the outdoor world.
        case SearchVisit: return AskVisit(data.Or(-1), Cmd::FriendMsgType::F_EGG);
        case FriendVisit:
            // The whole message is kept; its type decides in OpenVisit whether the visit leads to
            // the outdoor world.
            curFriendMsg = data.As<Cmd::FriendMessage>();
            return AskVisit(curFriendMsg.visitId, curFriendMsg.type);
        case OpenFriendWindow:
            Analytics::Report(UmengEvents::ev_button_droparound);
            main.GameNetwork->FriendSysService->RequestFansInfo(1, 0);
            main.GameNetwork->FriendSysService->RequestFriendInfo(FriendsWindow, true, true);
            return;
        case VisitPetHouseChange:
            // VisitType is read when the callback runs, not at the tap. A Room visit goes home
            // from here, the other kinds go on to the host's world.
            return StateLoadWindow::OpenWindow(
                false, [this] { Visits().VisitType == VisitController::VType::Room ? GoHome() : ToVisitedWorld(); });
        case GameAction::XianHuaJiDan: return VisitRoomState::XianHuaJiDan();
        // The own world's upload, asked for before this visit, is answered here: its curtain waits for the world.
        case MainOpenPet:
            Visits().OnVisitExit();
            ChangeState(GameStateManager->PetState);
            LiftCurtain();
            return;
        default: return;
    }
}

void VisitRoomState::Poke(GameAction action) {
    // Pokes do nothing in the bedroom, where ChangeVisitEvent has put the pet to bed.
    if (GameStateManager->CurrentState == GameStateManager->VisitBedroomState) return;
    auto& pet = *TuvoSceneController;
    switch (action) {
        case GameAction::PokeHead: return pet.OnHeadPoke();
        case GameAction::SwipeBody: return pet.OnSwipeBody();
        case GameAction::PokeBody: return pet.OnPokeBody();
        case GameAction::PokeLeftArm: return pet.OnPokeLeftArm();
        case GameAction::PokeRightArm: return pet.OnPokeRightArm();
        case GameAction::PokeLeftFoot: return pet.OnPokeLeftFoot();
        // Stands for PokeRightFoot: OnAction sends only the seven poke and swipe actions here, and
        // a new one added there needs its own case above.
        default: return pet.OnPokeRightFoot();
    }
}

void VisitRoomState::AskVisit(int userId, Cmd::FriendMsgType why) {
    // Both are stored before the window opens, because OpenVisit reads the type once the visit is
    // ready. The callback holds its own copy of the id and does not need this state.
    visitId = userId;
    curVisitType = why;
    StateLoadWindow::OpenWindow(true, [id = userId] {
        Main::Instance->GameNetwork->VisitService->NewVisit(id, 0, VisitController::VType::Normal);
    });
}

void VisitRoomState::OpenVisit() {
    // Only visits made for the farm or the pasture lead outdoors; the rest stay in the present
    // state.
    if (curVisitType == Cmd::FriendMsgType::F_FARM || curVisitType == Cmd::FriendMsgType::F_PASTURE) {
        ChangeState(GameStateManager->PetVisitState);
    } else {
        // No state change happens on this branch, so OnEnter will not run, and the furniture, the
        // window and the pet must be brought to the new host by hand.
        Furnish();
        if (VisitWindow) VisitWindow->Refresh();
        Visits().ChangeVisitEvent();
    }
    LiftCurtain();
    // Counts for the daily task on both branches, once for each visit opened.
    Main::Instance->TaskManager->RefreshTask(DailyTaskID::VisitFriend, 1);
}

void VisitRoomState::GoHome() {
    // OnVisitExit leaves VisitType and ExitToState alone, so the choice of where to go can still
    // follow it.
    Visits().OnVisitExit();
    ChangeState(Visits().VisitType == VisitController::VType::Room
                    ? static_cast<BaseGameState*>(GameStateManager->PetState)
                    : ExitToState);
    LiftCurtain();
}

void VisitRoomState::ToVisitedWorld() {
    // No OnVisitExit here: the visit goes on outdoors with the same host.
    ChangeState(GameStateManager->PetVisitState);
    LiftCurtain();
}

// ---- Gifts ----

void VisitRoomState::GiveGift(VisitService::Gift gift, bool isShowAds) {
    const bool flower = gift == VisitService::Gift::Flower;
    // Stock comes first, free and own together, so neither an advertisement nor diamonds are asked
    // for while one gift is left.
    if ((flower ? Visits().GetFlower() : Visits().GetEgg()) >= 1) return GiveGiftDoing(gift);
    if (isShowAds) {
        // The advertisement gives no gift by itself: AdsDoneDel adds to the stock, and the player
        // taps again to give. The kind travels as an int and is compared as one there.
        return Main::Instance->AdsManager->ShowIosAds("Flowersandeggs", {this, &VisitRoomState::AdsDoneDel},
                                                      static_cast<int>(gift), AdsManager::IosAdsType::Normal);
    }
    PurchaseManager& wallet = *Main::Instance->PurchaseManager;
    const int price = flower ? Visits().GetFlowerPrice() : Visits().GetEggPrice();
    // Too few diamonds opens the diamond offer and ends here: nothing is spent and nothing is
    // given.
    if (!wallet.HasEnoughDiamondToSpend(price)) return Main::Instance->GiftManager->OpenDiamondGift();
    wallet.ConsumeDiamond(price);
    GiveGiftDoing(gift);
}

void VisitRoomState::AdsDoneDel(const Value& gift) {
    UserManager& user = *Main::Instance->UserManager;
    // Whatever is not a flower counts as an egg, a missing value being read as 0.
    if (gift.Or(0) == static_cast<int>(VisitService::Gift::Flower)) {
        // Adds to the own stock as UserManager has it. The total from VisitController would turn
        // the day's free flowers into own ones as well: with 1 free and 4 own, the own stock
        // becomes 6, not 7.
        user.SetFlower(user.GetFlower() + 2);
        Main::Instance->EventBus->FireEvent(EventId::VISIT_FLOWER_CHANGE);
    } else {
        user.SetEgg(user.GetEgg() + 2);
        Main::Instance->EventBus->FireEvent(EventId::VISIT_EGG_CHANGE);
    }
}

// The common end of both ways to give, from stock and for diamonds. It checks neither, so GiveGift
// has to come first.
void VisitRoomState::GiveGiftDoing(VisitService::Gift gift) {
    ShowEffect(gift);
    const bool flower = gift == VisitService::Gift::Flower;
    Analytics::Report(flower ? UmengEvents::ev_visitxian_1055 : UmengEvents::ev_visitegg_1056);
    const auto& pet = Main::Instance->TuvoCharacter;
    // Without a pet or its animator only the animation is left out; the gift is still sent.
    if (pet && pet->Animator) pet->Animator->Play(flower ? "Visit_Flowers" : "Visit_Eggs");
    Main::Instance->GameNetwork->VisitService->SenndGift(gift);
}

void VisitRoomState::ShowEffect(VisitService::Gift gift) {
    const Ref<VisitEffect> effect = VisitEffect::Instance;
    // A scene without the effect object is no error, as the gift counts without it.
    if (!effect) return;
    gift == VisitService::Gift::Flower ? effect->ShowFlowerEffect() : effect->ShowEggEffect();
}

void VisitRoomState::XianHuaJiDan() {
    Analytics::Report(UmengEvents::ev_ads_chuanmen_showup);
    Analytics::Report(UmengEvents::ev_huoquxianhuajidan_click);
    // Hidden before the advertisement starts, not when the reward comes.
    if (VisitWindow) VisitWindow->HideXianHuaJiDanObj();
    Main::Instance->AdsManager->ShowAndroidNewAds(Ad::XianHuaJiDan, {this, &VisitRoomState::XianHuaJiDanAdsDone});
}

void VisitRoomState::XianHuaJiDanAdsDone(const Value&) {
    Analytics::Report(UmengEvents::ev_huoquxianhuajidan_get);
    // Range leaves out its upper bound, as the choice of clips in VisitGiftState relies on, so the
    // draw is 0 to 99: the 65 values from 35 up give 3 flowers, the 35 values up to 34 give 2.
    const int flowers = Random::Range(0, 100) > 34 ? FlowersAndEggsHigh : FlowersAndEggsLow;
    Cmd::ExchangeItem item;
    item.id = 990006;
    item.num = flowers;
    // Rewards that came meanwhile, such as a late gift code's under the video, keep their place: these follow them.
    ExRewardWindow::Show({std::vector{item}, Callback([] {})});
    UserManager& user = *Main::Instance->UserManager;
    // The same number the reward window was given, added to the own stock; the event follows so
    // that listeners read the new count.
    user.SetFlower(user.GetFlower() + flowers);
    Main::Instance->EventBus->FireEvent(EventId::VISIT_FLOWER_CHANGE);
    GameLog::Error("广告观看完毕,奖励 {0} {1} 个. ", "鲜花", flowers);
}

// ---- The four rooms ----

VisitTerraceState::VisitTerraceState(tuvo::GameStateManager* manager) : VisitRoomState(manager) {
    // The level picks the visited scene, and VisitSceneController keeps the pet in it free of
    // dirt. The other three rooms differ in the level, the room and the edit state.
    TuvoSceneController = std::make_shared<VisitSceneController>(Level::VisitTerrace);
}
const Room* VisitTerraceState::Room() const { return tuvo::Room::Terrace; }
BaseGameState* VisitTerraceState::EditState() const { return GameStateManager->EditTerraceState; }

void VisitTerraceState::OnExit(BaseGameState* next, const Value& data) {
    VisitRoomState::OnExit(next, data);
    // Gifts that the server never confirmed go back to the player's own stock.
    Main::Instance->GameNetwork->VisitService->ReturnUnconfirmed();
}

void VisitTerraceState::OnAction(GameAction action, const Value& data) {
    // Handled before the base, which has no case for it, so the box opens in no other visited
    // room.
    if (action == GameAction::VisitAward) return OpenBox();
    VisitRoomState::OnAction(action, data);
}

void VisitTerraceState::OpenBox() {
    MainGameLogic& logic = *Main::Instance->MainGameLogic;
    // A refusal comes before anything changes: IsGetAward stays false and the box can be tried
    // again.
    if (!logic.CanOpenBox()) return Main::Instance->PetManager->ShowHungryTip();
    logic.ChangeSleepByOpenBox();
    Visits().GetAwardByClick();
    if (const Ref<VisitEffect> effect = VisitEffect::Instance) effect->OpenBoxEffect();
    // Shows what GetAwardByClick has just handed out; the drop id goes along with the prize.
    WindowManager::OpenWindow(WindowType::VisitAwardWindow, {Visits().DropItem, VisitController::BoxDrop});
}

VisitKitchenState::VisitKitchenState(tuvo::GameStateManager* manager) : VisitRoomState(manager) {
    TuvoSceneController = std::make_shared<VisitSceneController>(Level::VisitKitchen);
}
const Room* VisitKitchenState::Room() const { return tuvo::Room::Kitchen; }
BaseGameState* VisitKitchenState::EditState() const { return GameStateManager->EditKitchenState; }

VisitBathroomState::VisitBathroomState(tuvo::GameStateManager* manager) : VisitRoomState(manager) {
    TuvoSceneController = std::make_shared<VisitSceneController>(Level::VisitBathroom);
}
const Room* VisitBathroomState::Room() const { return tuvo::Room::Bathroom; }
BaseGameState* VisitBathroomState::EditState() const { return GameStateManager->EditBathroomState; }

VisitBedroomState::VisitBedroomState(tuvo::GameStateManager* manager) : VisitRoomState(manager) {
    TuvoSceneController = std::make_shared<VisitSceneController>(Level::VisitBedroom);
}
const Room* VisitBedroomState::Room() const { return tuvo::Room::Bedroom; }
BaseGameState* VisitBedroomState::EditState() const { return GameStateManager->EditBedroomState; }

void VisitBedroomState::OnEnter(BaseGameState* previous, const Value& data) {
    VisitRoomState::OnEnter(previous, data);
    const auto& pet = Main::Instance->TuvoCharacter;
    // Needed when coming from another visited room, where the base's OnEnter returns before
    // ChangeVisitEvent and nothing else would put the pet to bed.
    if (pet && pet->TuvoSlotController) pet->TuvoSlotController->OnVisitBedRoomEnter();
}

void VisitBedroomState::OnExit(BaseGameState* next, const Value& data) {
    VisitRoomState::OnExit(next, data);
    const auto& states = *GameStateManager;
    // Lists the other three rooms by name, since IsVisitRoom would also accept the bedroom itself.
    // Going home instead is settled by OnVisitExit.
    const bool toVisitedRoom =
        next == states.VisitBathroomState || next == states.VisitKitchenState || next == states.VisitTerraceState;
    const auto& pet = Main::Instance->TuvoCharacter;
    if (toVisitedRoom && pet && pet->TuvoSlotController) pet->TuvoSlotController->OnVisitBedRoomExit();
}

}  // namespace tuvo
