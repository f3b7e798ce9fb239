/*
 * Runs the dressing room from entry to exit. Entering opens the window, works out where to go back
 * to, starts the edit controller and puts something on show. Actions then go to the shared edit
 * code first and to this state second, and purchase results come back through AnswerPurchase. A
 * purchase that fails for lack of money puts the item on the window's try list, from which it can
 * be claimed by watching an advertisement. That claim can finish after the state has been left, so
 * its callback does not rely on the room still being open.
 */
#include "decor/wardrobe/WardrobeState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "core/TimerManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/addons/PlayEffectManager.h"
#include "decor/wardrobe/WardrobeEditController.h"
#include "decor/wardrobe/WardrobeItemManager.h"
#include "decor/wardrobe/WardrobeWindow.h"
#include "engine/animation/Animator.h"
#include "framework/GameLog.h"
#include "pet/CharacterController.h"
#include "platform/Analytics.h"
#include "platform/SDKManager.h"
#include "platform/ads/AdsManager.h"
#include "progression/tasks/TaskManager.h"
#include "rooms/CommonRoomState.h"
#include "rooms/TuvoSceneController.h"
#include "social/VisitRoomState.h"
#include "ui/WindowManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {
namespace {

// The one outfit that is unlocked early with diamonds; any other takes real money.
constexpr int DiamondUnlockOutfit = 9101431;
constexpr int MemberGift = 700022;
constexpr int CarrierMonthGift = 700025;
// OnExit stops the timer, so a visit shorter than this does not count towards the daily task.
constexpr float DailyTaskDelay = 2;

// The pet is always clean in the dressing room.
class WardrobeSceneController : public TuvoSceneController {
public:
    WardrobeSceneController() {
        Level = tuvo::Level::Wardrobe;
        Dirt = false;
    }
};

void PlayOnPet(std::string_view state) {
    // A character without an animator is passed over silently.
    if (const Ref<Animator> animator = Main::Instance->TuvoCharacter->Animator) animator->Play(state);
}

void OpenGift(int gift) { WindowManager::OpenWindow(WindowType::GiftWindow, {gift}); }

}  // namespace

WardrobeState::WardrobeState(tuvo::GameStateManager* manager) : EditState(manager) {
    // Puts in the scene controller defined above, whose level and dirt setting are fixed in its
    // constructor.
    TuvoSceneController = std::make_shared<WardrobeSceneController>();
}

EditController<WardrobeItem, WardrobeItemCategory>& WardrobeState::Controller() const {
    return *Main::Instance->WardrobeEditController;
}

void WardrobeState::OnEnter(BaseGameState* previousState, const Value& data) {
    BaseGameState::OnEnter(previousState, data);
    // The window listens to the controller's selection events, so it is opened before the
    // controller starts and picks an item.
    WardrobeWindow = WindowManager::OpenWindow(WindowType::WardrobeWin).As<tuvo::WardrobeWindow>();
    CheckAndSetPreviousState(previousState, data);
    Controller().OnEditEnter();
    PlayOnPet("change_clothes");
    // Shared data decides what is shown; otherwise the pet tries on something that has not been
    // bought yet.
    if (data.Is<ShareData>()) {
        Controller().CheckAndSelectDefaultCategoryOrItem(data.As<ShareData>());
    } else {
        TryOnSomethingNew();
    }
    Main::Instance->AdsManager->ShowIosChangeAds(AdsManager::ChangeType::Wardrobe);
    TimerManager::StartTimer({this, &WardrobeState::RefreshDailyTask}, DailyTaskDelay);
}

// Shared data names its own way back and comes before the previous state. A visit is returned to
// without a window, and an ordinary room may pass along a window to reopen. Anything else, a null
// previous state included, leads back to the terrace.
void WardrobeState::CheckAndSetPreviousState(BaseGameState* previousState, const Value& data) {
    // Cleared first, or a window remembered from an earlier visit would be handed back on a path
    // that sets none.
    ExitToOpenWindow = nullptr;
    if (data.Is<ShareData>()) {
        const auto share = data.As<ShareData>();
        ReturnTo(share.ReturnToState, share.ReturnToLevel);
        ExitToOpenWindow = share.ReturnToOpenWindow;
    } else if (dynamic_cast<VisitRoomState*>(previousState)) {
        ReturnTo(previousState);
    } else if (dynamic_cast<CommonRoomState*>(previousState)) {
        ReturnTo(previousState);
        if (data.Is<Ref<WindowBase>>()) ExitToOpenWindow = data.As<Ref<WindowBase>>();
    } else {
        ReturnTo(GameStateManager->TerraceState);
    }
}

// Offers a random item from the first category that still has something for sale. If all costumes
// are bought but two ties are left, one of the two is picked. If the pick has no wardrobe item,
// the search moves on to the next category, and when none is found the selection stays as it is.
// Furs are skipped.
void WardrobeState::TryOnSomethingNew() {
    for (const WardrobeItemCategory* category : WardrobeItemCategory::AllCategories) {
        const std::vector<AddOnPtr> forSale = Main::Instance->AddOnManager->GetAddOnForCategoryIdNoBuy(category->Id);
        if (category == WardrobeItemCategory::Fur || forSale.empty()) continue;
        if (const auto item = Main::Instance->WardrobeItemManager->FindItem(Random::Pick(forSale)->Id())) {
            return Controller().SetItem(item);
        }
    }
}

void WardrobeState::RefreshDailyTask() { Main::Instance->TaskManager->RefreshTask(DailyTaskID::OpenDressRoom, 1); }

void WardrobeState::OnExit(BaseGameState* nextState, const Value& data) {
    BaseGameState::OnExit(nextState, data);
    Controller().OnEditExit();
    WindowManager::CloseWindow(WardrobeWindow);
    // Built from the same object and method as in OnEnter, because that pair is what identifies
    // the timer.
    TimerManager::StopTimer(TimerCallBack{this, &WardrobeState::RefreshDailyTask});
}

void WardrobeState::OnAction(GameAction gameAction, const Value& data) {
    GameLog::Error("WardrobeState action {0}", static_cast<int>(gameAction));
    // The shared edit code sees each action before the switch, also those handled below.
    EditState::OnAction(gameAction, data);
    switch (gameAction) {
        case GameAction::BackButton: return GoBack();
        case GameAction::OpenCoinShop:
        // Only takes the banner away; ShowBannerAds is the way to bring it back.
        case GameAction::OpenDiamondWindow: return WardrobeWindow->HideAds();
        case GameAction::OpenMonthGift:
            return OpenGift(Main::Instance->SDKManager->IsShowYiDongMonth() ? CarrierMonthGift : MemberGift);
        case GameAction::OpenGunGift: return OpenGift(tuvo::WardrobeWindow::GunGift);
        case GameAction::OpenShuaiGift: return OpenGift(tuvo::WardrobeWindow::ShuaiGift);
        case GameAction::LingQuFuZhuang: return ClaimByAds();
        default: return;
    }
}

// The next state gets a single value. An ordinary room receives the window to reopen, if one was
// remembered. The level-up state receives its level, and as that test comes last, it would replace
// a window.
void WardrobeState::GoBack() {
    Value data;
    if (ExitToOpenWindow && dynamic_cast<CommonRoomState*>(ExitToState)) data = ExitToOpenWindow;
    if (ExitToState == GameStateManager->LevelUpState) data = ExitToStateLevel;
    ChangeState(ExitToState, data);
    PlayOnPet("standby_scence");
}

void WardrobeState::ShowBannerAds() {
    if (WardrobeWindow) WardrobeWindow->ShowAds();
}

// A success plays the effect, and each refusal listed has its own answer. A shortfall leads to the
// advertisement offer, a level lock opens a window about the item, and the travel lock leaves the
// dressing room altogether. Other results pass without a response.
void WardrobeState::AnswerPurchase(BuyState result, const AddOnPtr& addOn) {
    switch (result) {
        case BuyState::ItemBought: return PlayEffectManager::PlayBuyEffect(addOn);
        case BuyState::NotEnoughCoins: return TellOfShortfall(addOn, "金币不足");
        case BuyState::NotEnoughDiamonds: return TellOfShortfall(addOn, "钻石不足");
        case BuyState::ItemLockedByLevel:
            WindowManager::OpenWindow(
                addOn->Id() == DiamondUnlockOutfit ? WindowType::ItemLockedWindow : WindowType::OneLockWindow, {addOn});
            return;
        case BuyState::ItemLockByKate: WindowManager::OpenWindow(WindowType::KateBoxWindow); return;
        case BuyState::ItemLockByTravel: ChangeState(GameStateManager->TravelState); return;
        default: return;
    }
}

void WardrobeState::TellOfShortfall(const AddOnPtr& addOn, std::string_view text) {
    // Has to come before the callback can run: the window refuses an offer for an item that is not
    // on its try list.
    WardrobeWindow->AddTryList(addOn->Id());
    const Callback offerClaim{WardrobeWindow.Get(), &tuvo::WardrobeWindow::RefreshLingQuFuZhuangObj};
    TipsWindow::Show(std::string(text), offerClaim);
}

void WardrobeState::ClaimByAds() {
    GameLog::Error("LingQuFuZhuang");
    // Taking the offer also clears it, so a second press finds null and starts no second
    // advertisement.
    const AddOnPtr offered = WardrobeWindow->TakeOffer();
    if (!offered) return;
    Analytics::Report(UmengEvents::ev_ads_shiyijian_showup);
    Analytics::Report(UmengEvents::ev_mianfeihuoqufuzhuang_click);
    // The id travels with the advertisement, so the reward is the outfit that was offered and not
    // whatever is selected when it ends.
    Main::Instance->AdsManager->ShowAndroidNewAds(AdsManager::AndroidAdsType::LingQuFuZhuang,
                                                  {this, &WardrobeState::LingQuFuzhuangAdsDone}, offered->Id());
}

// The player may have browsed on, or left, by the time the advertisement ends.
void WardrobeState::LingQuFuzhuangAdsDone(const Value& addOnId) {
    GameLog::Error("领取服装广告播放完毕.");
    const auto item = Main::Instance->WardrobeItemManager->FindItem(addOnId.As<int>());
    // The window may be gone by now, while the reward below is still due.
    if (WardrobeWindow) WardrobeWindow->RemoveTryList(item->AddOn->Id());
    if (GameStateManager->CurrentState == this) {
        // The controller unlocks whatever is selected, so the claimed item must be selected again
        // if the player has browsed on.
        if (Controller().GetSelectedItem() != item) Controller().SetItem(item);
        Controller().UnlockingSelectedItem(true);
        PlayEffectManager::PlayBuyEffect(item->AddOn);
    } else {
        // Outside the dressing room there is no selection to work on, so the item is bought
        // directly and no effect is played.
        Main::Instance->AddOnManager->BuyAddOn(item->AddOn, true);
    }
    Analytics::Report(UmengEvents::ev_mianfeihuoqufuzhuang_get);
}

}  // namespace tuvo
