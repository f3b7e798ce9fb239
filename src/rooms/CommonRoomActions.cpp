// The actions that every room answers.
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "economy/GiftManager.h"
#include "framework/EventBus.h"
#include "framework/GameLog.h"
#include "net/GameNetwork.h"
#include "net/services/ChannelSerivce.h"
#include "net/services/PetService.h"
#include "net/services/social/FriendSysService.h"
#include "net/services/social/RankService.h"
#include "net/services/social/VisitService.h"
#include "onlinefarm/FarmService.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/UmengEvents.h"
#include "platform/WebPages.h"
#include "platform/share/ShareManager.h"
#include "progression/exchange/ExchangeManager.h"
#include "progression/levelup/LevelUpHelper.h"
#include "progression/online/OnlineManager.h"
#include "progression/rewards/ExRewardWindow.h"
#include "rooms/CommonRoomState.h"
#include "rooms/PetCare.h"
#include "rooms/RoomAds.h"
#include "rooms/TuvoSceneController.h"
#include "social/MailManager.h"
#include "ui/WindowManager.h"
#include "ui/common/StateLoadWindow.h"
#include "ui/common/TipsWindow.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

using Ad = AdsManager::AndroidAdsType;

namespace {

// The gift ids go to GiftWindow as its only argument, and the id alone tells that window which
// gift was asked for.
constexpr int VipGift = 700010;
constexpr int NewcomerGift = 700012;
constexpr int MonthGift = 700022;
constexpr int CarrierMonthGift = 700025;
constexpr int DiamondTab = 2;
constexpr int AdBoxDrop = 40005;

// Called right after ChangeState by the farm, pet and visit actions. The order matters: listeners
// of STATE_LOAD_DONE must not hear of it before the change has been asked for.
void LiftCurtain() { Main::Instance->EventBus->FireEvent(EventId::STATE_LOAD_DONE); }

// Handed to StateLoadWindow as a callback by RequirePetInfo, so both calls wait until that window
// runs it.
void RequirePetInfoCallBack() {
    Main::Instance->GameNetwork->RequestMsg();
    Main::Instance->GameNetwork->PetService->UploadPetInfo();
}

void RequireFarmServiceTimeCallBack() { Main::Instance->GameNetwork->FarmService->RequestToInFarm(); }

// The plain way to take the online reward: it passes 1 to NumberReward, where OnlineAdsSucBack
// passes 2 after the ad.
void OnlineOkBtnClick() { Main::Instance->OnlineManager->NumberReward(1); }

void OpenDollWindow() {
    const int showType = Main::Instance->GameNetwork->ChannelSerivce->ShowType;
    if (showType == 2) WindowManager::OpenWindow(WindowType::DollWin);
    if (showType == 1) Analytics::Report(UmengEvents::ev_doll_web);
}

void OpenShareWindow() {
    // Only the exact text "true" lets the window open. With any other value nothing is shown or
    // reported, yet HandleWindow still counts the action as handled.
    if (Main::Instance->SDKManager->GetMetaValue("VORNAPIX_SHARE_TOGGLE") != "true") return;
    Main::Instance->ShareManager->OpenShareWindow();
    Analytics::Report(UmengEvents::ev_share_1043);
    MainWindow::Instance->HideBannerAds();
}

void RequestFriends() {
    GameNetwork& network = *Main::Instance->GameNetwork;
    network.RequestMsg();
    network.FriendSysService->RequestFansInfo(1, 0);
    network.FriendSysService->RequestFriendInfo(2, true, true);
    Analytics::Report(UmengEvents::ev_button_droparound);
}

// Both boxes of the main screen pass `TopHead`, which tells the award window that no box stands in the scene.
void OpenAdBox(SceneObject& button, Ad placement, const std::string& clickEvent, const std::string& rewardEvent) {
    Analytics::Report(clickEvent);
    // The button goes off before the ad is asked for, so a second tap cannot ask for another ad or
    // report a second click.
    button.SetActive(false);
    // The reward event is captured by copy because the callback may run after this function has
    // returned, when the caller's string may be gone. The award and its event sit inside the
    // callback, so asking for the ad pays nothing by itself.
    Main::Instance->AdsManager->ShowAndroidNewAds(placement, [rewardEvent](const Value&) {
        Analytics::Report(rewardEvent);
        AwardBox(AdBoxDrop, Ad::TopHead);
    });
}

}  // namespace

// The groups are tried from left to right and the first that returns true ends the search, so an
// action listed in two groups would reach only the earlier one. The base class gets just the
// actions that all five groups refuse. A new action therefore needs a case in one group, and that
// case must end in true.
void CommonRoomState::OnAction(GameAction action, const Value& data) {
    const bool handled = HandlePoke(action) || HandleStateChange(action, data) || HandleWindow(action, data) ||
                         HandleRequest(action, data) || HandleOffer(action);
    if (!handled) BaseGameState::OnAction(action, data);
}

// Touches carry no payload that matters here, so only the action is passed on. The default's false
// is what lets OnAction go on to the next group.
bool CommonRoomState::HandlePoke(GameAction action) {
    switch (action) {
        case GameAction::PokeHead: TuvoSceneController->OnHeadPoke(); return true;
        case GameAction::SwipeBody: TuvoSceneController->OnSwipeBody(); return true;
        case GameAction::PokeBody: TuvoSceneController->OnPokeBody(); return true;
        case GameAction::PokeLeftArm: TuvoSceneController->OnPokeLeftArm(); return true;
        case GameAction::PokeRightArm: TuvoSceneController->OnPokeRightArm(); return true;
        case GameAction::PokeLeftFoot: TuvoSceneController->OnPokeLeftFoot(); return true;
        case GameAction::PokeRightFoot: TuvoSceneController->OnPokeRightFoot(); return true;
        default: return false;
    }
}

// Leaving the switch by break means handled, even when a helper decides against the change.
// ChangeMiniGameState, for example, opens the hungry tip instead when the pet cannot play, and the
// action must still not reach the base class.
bool CommonRoomState::HandleStateChange(GameAction action, const Value& data) {
    const auto& states = *GameStateManager;
    // Used for the four rooms of the house. ChangeRoomState does more than ChangeState: it also
    // closes the main window's running effect and, unless a change is still under way, shows all
    // percent labels.
    const auto changeRoom = [this](BaseGameState* room, const std::string& event) {
        ChangeRoomState(room);
        Analytics::Report(event);
    };
    switch (action) {
        case GameAction::BackButton: ChangeState(nullptr); break;
        case GameAction::OpenTerrace: changeRoom(states.TerraceState, UmengEvents::ev_tarrace_1045); break;
        case GameAction::OpenKitchen: changeRoom(states.KitchenState, UmengEvents::ev_kitchen_1046); break;
        case GameAction::OpenBathroom: changeRoom(states.BathroomState, UmengEvents::ev_washroom_1047); break;
        case GameAction::OpenBedroom: changeRoom(states.BedroomState, UmengEvents::ev_bedroom_1048); break;
        // WantGo may come back into this function with OpenBathroom, OpenBedroom or OpenKitchen
        // and an empty value. Those cases must therefore never start to read data.
        case GameAction::GoToWant: WantGo(data.As<WantToState>()); break;
        case GameAction::OpenFoodShop: ChangeState(states.FoodShopState, data); break;
        // GetEditState looks at the shared item's category, or the shared category if there is no
        // item, to find the room to edit. Without such data, or for a room it does not know, it
        // falls back to this state's own EditState. The data is passed on as well, so the edit
        // state receives the same wish.
        case GameAction::OpenRoomEdit: ChangeState(GetEditState(data), data); break;
        case GameAction::OpenRoleSelect: ChangeState(states.RoleSelectState, data); break;
        case GameAction::RoleSelectToPaint: ChangeState(states.PaintState); break;
        case GameAction::OpenMiniGame: ChangeMiniGameState(data.As<MiniGameManager::Game>()); break;
        case GameAction::OpenVisit: OpenVisit(); break;
        case GameAction::OpenWardrobe:
            ChangeState(states.WardrobeState, data);
            Analytics::Report(UmengEvents::ev_wardrobe_1035);
            break;
        case GameAction::OpenAR:
            ChangeState(states.ARState);
            Analytics::Report(UmengEvents::ev_ar_1041);
            break;
        case GameAction::OpenFarmGame:
            ChangeState(states.FarmState);
            LiftCurtain();
            break;
        case GameAction::MainOpenPet:
            ChangeState(states.PetState);
            LiftCurtain();
            break;
        default: return false;
    }
    return true;
}

// Relies on curVisitType, which SearchVisit or FriendVisit must have set beforehand. A farm or
// pasture message leads to PetVisitState and every other type to VisitTerraceState; a search sets
// F_EGG, so it ends on the terrace.
void CommonRoomState::OpenVisit() {
    const bool outdoors = curVisitType == Cmd::FriendMsgType::F_FARM || curVisitType == Cmd::FriendMsgType::F_PASTURE;
    outdoors ? ChangeState(GameStateManager->PetVisitState) : ChangeState(GameStateManager->VisitTerraceState);
    LiftCurtain();
    UserManager& user = *Main::Instance->UserManager;
    // The hint is switched off by the first visit; later visits find the flag false and skip the
    // setter. The daily task below is reported on every visit.
    if (user.IsCanShowClickVisit) user.SetCanShowClickVisit(false);
    PetCare::ReportTask(DailyTaskID::VisitFriend);
}

bool CommonRoomState::HandleWindow(GameAction action, const Value& data) {
    Main& main = *Main::Instance;
    const auto open = [](WindowType window, const Args& args = {}) { WindowManager::OpenWindow(window, args); };
    switch (action) {
        case GameAction::OpenCoinShop:
            // While this flag is set, TryOpenAutoLevelTree starts no level-up celebration.
            // CloseOtherWindow clears it, and so does the next OnEnter of a room.
            isOpenOtherWindow = true;
            open(WindowType::GoldShop);
            MainWindow::Instance->HideBannerAds();
            Analytics::Report(UmengEvents::ev_button_coin_shop);
            break;
        case GameAction::OpenDiamondWindow:
            Analytics::Report(UmengEvents::ev_button_diamond_shop);
            open(WindowType::GoldShop, {DiamondTab});
            MainWindow::Instance->HideBannerAds();
            break;
        case GameAction::OpenLevelTree:
            // Set before the window opens, so that the window finds the value belonging to this
            // opening and not one left from the last. The action has to carry a bool.
            main.LevelUpHelper->IsAutoUp = data.As<bool>();
            open(WindowType::LevelUpWin);
            break;
        case GameAction::OpenMiniGameWindow:
            // Sets the same flag as the coin shop and also hides the pet. CloseOtherWindow is the
            // counterpart that undoes both, so the two calls have to stay paired.
            OpenOtherWindow();
            open(WindowType::MiniGameWindow);
            break;
        case GameAction::OpenSettingWindow:
            open(WindowType::SettingWin);
            Analytics::Report(UmengEvents::ev_setting_1029);
            break;
        case GameAction::OpenWechatWindow:
            open(WindowType::DollWin);
            Analytics::Report(UmengEvents::ev_doll_wechat);
            break;
        case GameAction::MainShow:
            Analytics::Report(UmengEvents::ev_button_flex);
            MainWindow::Instance->ShowSettingPanel();
            break;
        case GameAction::OpenActivityWindow:
            open(main.SDKManager->isShowPromotion() ? WindowType::WinterBoxWindow : WindowType::KateBoxWindow);
            break;
        case GameAction::OpenMonthGift:
            open(WindowType::GiftWindow, {main.SDKManager->IsShowYiDongMonth() ? CarrierMonthGift : MonthGift});
            break;
        case GameAction::OpenVipGift: open(WindowType::GiftWindow, {VipGift}); break;
        case GameAction::OpenNewGift: open(WindowType::GiftWindow, {NewcomerGift}); break;
        case GameAction::OpenTaskWindow: open(WindowType::DailyTaskWindow); break;
        case GameAction::OpenShareWindow: OpenShareWindow(); break;
        case GameAction::OpenDollWindow: OpenDollWindow(); break;
        case GameAction::OpenDuiWindow: main.ExchangeManager->OpenWindow(); break;
        case GameAction::OpenFourThreeWindow: main.ExchangeManager->Open4399Window(); break;
        case GameAction::MainShowGift: MainWindow::Instance->ChangeGiftPanel(true); break;
        default: return false;
    }
    return true;
}

// Visits are answered in two steps: the cases here store whom to visit and open the load window,
// whose callback sends the request. The stored fields have to stay unchanged until that callback
// has run.
bool CommonRoomState::HandleRequest(GameAction action, const Value& data) {
    Main& main = *Main::Instance;
    switch (action) {
        // The rankings and the mailbox hold a level-up back by being in front, as does the wait before them; a
        // mark made here would outlast a request that fails and never opens them.
        case GameAction::OpenTop:
            main.GameNetwork->RankService->SendRandData();
            Analytics::Report(UmengEvents::ev_top_1025);
            break;
        case GameAction::OpenMsg:
            MailManager::Instance().GetMailInfo();
            Analytics::Report(UmengEvents::ev_mail_1028);
            break;
        case GameAction::SearchVisit:
            // An action without an id leaves -1 here, which replaces the id of any earlier search.
            visitId = data.Or(-1);
            // Overwrites the type left by an earlier FriendVisit; otherwise a search after a farm
            // visit would still lead OpenVisit to the outdoor state.
            curVisitType = Cmd::FriendMsgType::F_EGG;
            // The search needs the same load window and callback as the next case.
            // RequireSignInInfo on its own skips the two assignments and so uses the visitId
            // already stored.
            [[fallthrough]];
        case GameAction::RequireSignInInfo:
            StateLoadWindow::OpenWindow(true, {this, &CommonRoomState::RequireVisitInfo});
            break;
        case GameAction::FriendVisit:
            // The whole message is kept because RequireFriendVisit reads its visitId later, from
            // the callback. The visitId member used by searches is left alone.
            curFriendMsg = data.As<Cmd::FriendMessage>();
            curVisitType = curFriendMsg.type;
            StateLoadWindow::OpenWindow(true, {this, &CommonRoomState::RequireFriendVisit});
            break;
        case GameAction::SignIn:
            Analytics::Report(UmengEvents::ev_button_sign);
            // Without a network this shows an error, and without loaded sign-in data it asks the
            // server for it. Otherwise it signs in if today's is still open, or else just opens
            // the window.
            ManualOpenSign();
            break;
        case GameAction::CallPhone:
            main.SDKManager->SetUnreadFeedback(false);
            main.SDKManager->openFeedback();
            break;
        case GameAction::YinSi: Device::OpenUrl(WebPages::Url("/protocol/tips.html")); break;
        case GameAction::RequireFarmServiceTime:
            StateLoadWindow::OpenWindow(true, RequireFarmServiceTimeCallBack);
            break;
        case GameAction::RequirePetInfo: RequirePetInfo(); break;
        case GameAction::OpenFriendWindow: RequestFriends(); break;
        default: return false;
    }
    return true;
}

// Also called by WantGo when the pet wants to play, so the button's event counts those calls too.
void CommonRoomState::RequirePetInfo() {
    Analytics::Report(UmengEvents::ev_petbtn_1049);
    StateLoadWindow::OpenWindow(true, RequirePetInfoCallBack);
}

void CommonRoomState::RequireVisitInfo() {
    Main::Instance->GameNetwork->VisitService->NewVisit(visitId, 0, VisitController::VType::Normal);
}

void CommonRoomState::RequireFriendVisit() {
    Main::Instance->GameNetwork->VisitService->NewVisit(curFriendMsg.visitId, 0, VisitController::VType::Normal);
}

bool CommonRoomState::HandleOffer(GameAction action) {
    switch (action) {
        case GameAction::FMH5: MainWindow::Instance->WechatAdsBtnClick(); break;
        case GameAction::Online: OfferOnlineReward(); break;
        case GameAction::OpenTopHeadAds:
            GameLog::Debug("OpenTopHeadAds");
            OpenAdBox(*MainWindow::Instance->TopHeadAdsObj, Ad::TopHead, UmengEvents::ev_zhujiemian_click,
                      UmengEvents::ev_zhujiemian_get);
            break;
        case GameAction::ShuaYaJiangLi:
            GameLog::Debug("ShuaYaJiangLi");
            OpenAdBox(*MainWindow::Instance->ShuaYaJiangLi, Ad::ShuaYaJiangLi, UmengEvents::ev_shuayajiangli_click,
                      UmengEvents::ev_shuayajiangli_get);
            break;
        default: return false;
    }
    return true;
}

// Three outcomes: too early, all taken, or a reward to show. Only the last reaches the table and
// the window.
void CommonRoomState::OfferOnlineReward() {
    OnlineManager& online = *Main::Instance->OnlineManager;
    online.OnlineTimeRecord();
    // Kept in a member because the ad callbacks compute their event numbers from it after this
    // method has returned. NotYet is tested before the check for negative values, so it gets its
    // own message whatever its number is.
    reward = online.Reward();
    // A tap on the clock before its time, or after the last reward, still gets an answer.
    if (reward == OnlineManager::NotYet) {
        // With 125 seconds left the tip shows 02:05, both parts padded to two digits.
        const TimeSpan left = TimeSpan::FromSeconds(online.SecondsLeft());
        TipsWindow::Show(Format("再玩{:02}:{:02}，就能领取下一份在线奖励啦！", left.Minutes(), left.Seconds()));
        return;
    }
    if (reward < 0) {
        TipsWindow::Show("今天的在线奖励都领完啦，明天再来吧！");
        return;
    }

    const auto& due = OnlineManager::Data.at(reward);
    Cmd::ExchangeItem item;
    item.id = due.Type;
    item.num = due.Num;
    Args args{std::vector{item}, Callback(OnlineOkBtnClick)};
    // The window's arguments go by position. Items and the OK callback are always there; an
    // available ad adds three more, with the null holding the fourth place so that the ad callback
    // stays fifth. Reward 2 gives the text "online.2".
    if (Main::Instance->AdsManager->CanShowNewAds(Ad::ZaiXianJiangLi)) {
        args.Add(Format("online.{}", reward));
        args.Add(nullptr);
        args.Add(Callback{this, &CommonRoomState::OnlineAdsBtnClick});
    }
    ExRewardWindow::Show(args);
    // Paused only when a reward is on show; the two early returns above leave the clock as it was.
    online.Pause(true);
}

void CommonRoomState::OnlineAdsBtnClick() {
    // Event numbers advance by three per reward: reward 0 reports 1313 here and 1314 after the ad,
    // reward 1 reports 1316 and 1317. The log uses the same step from a lower base, so reward 1 is
    // logged as 5 for the click and 6 for the get.
    Analytics::Report(ToText(3 * reward + 1313));
    GameLog::Debug("Umeng online {0}.click", 3 * reward + 2);
    Main::Instance->AdsManager->ShowAndroidNewAds(Ad::ZaiXianJiangLi, {this, &CommonRoomState::OnlineAdsSucBack});
}

// Runs as the ad's callback, so the get event and the payment with 2 depend on the ad calling
// back, not on the click.
void CommonRoomState::OnlineAdsSucBack() {
    Analytics::Report(ToText(3 * reward + 1314));
    GameLog::Debug("Umeng online {0}.get", 3 * reward + 3);
    Main::Instance->OnlineManager->NumberReward(2);
}

}  // namespace tuvo
