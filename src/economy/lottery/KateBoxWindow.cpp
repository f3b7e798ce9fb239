/*
 * Shows the chest and turns its buttons into draws, stone purchases and panels. KateBoxManager
 * does the paying and granting, and its events come back here to refresh the labels or start the
 * opening animation, which leads to the reward display a second later. Until then isShowReward
 * holds back the buttons that ask AcceptClick. While isShowFree is set, the single draw is paid
 * with an advertisement instead of a stone.
 */
#include "economy/lottery/KateBoxWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "economy/GiftManager.h"
#include "economy/lottery/KateBoxManager.h"
#include "framework/EventBus.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "rooms/kitchen/FoodUIController.h"

namespace tuvo {
namespace {

constexpr auto FreeDrawAd = AdsManager::AndroidAdsType::MianFeiBaiBaoXiang;
constexpr float OfferAgainSeconds = 65;
constexpr float StripStepPerFrame = 0.6f;
// A picture that goes round moves by this times the number of pictures, so it must match the gap
// between them, or the strip would show holes or overlaps.
constexpr float StripSpacing = 100;

KateBoxManager& Chest() { return KateBoxManager::Instance(); }

void MoveSideways(SceneObject& object, float x) { object.SetLocalPosition(object.LocalPosition() + Vec3(x, 0, 0)); }

}  // namespace

REGISTER_BEHAVIOUR(KateBoxWindow);
REGISTER_BEHAVIOUR(KateMoonBuyBanner);

void KateBoxWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("NumLabel", NumLabel).Add("GettedDayReward", GettedDayReward).Add("RewardContainer", RewardContainer);
    fields.Add("DesPanel", DesPanel).Add("RulePanel", RulePanel).Add("ShopPanel", ShopPanel);
    fields.Add("BoxAnim", BoxAnim).Add("BoxEffect", BoxEffect);
    fields.Add("OneBtnLabel", OneBtnLabel).Add("FreeBtnLabel", FreeBtnLabel);

    fields.Handler("GetOneClick", this, &KateBoxWindow::GetOneClick)
        .Handler("GetTenClick", this, &KateBoxWindow::GetTenClick)
        .Handler("GetDayRewardClick", this, &KateBoxWindow::GetDayRewardClick)
        .Handler("CloseBtnClick", this, &KateBoxWindow::CloseBtnClick);

    // The handlers refer to the member itself and read it at the click, so they use the object
    // bound to the field by then. Opening a panel is refused during a draw; closing one is not.
    const auto panel = [&](std::string_view open, std::string_view close, Ref<SceneObject>& object) {
        fields.Handler(open, [this, &object](const Args&) {
            if (AcceptClick()) ShowPanel(object, true);
        });
        fields.Handler(close, [this, &object](const Args&) {
            AudioManager::PlayClick();
            ShowPanel(object, false);
        });
    };
    panel("MoonShopClick", "ShopCloseClick", ShopPanel);
    panel("PlayDesClick", "DesCloseClick", DesPanel);
    panel("RoleClick", "RuleCloseClick", RulePanel);

    const auto offer = [&](std::string_view name, int stones, int diamonds, const std::string& event) {
        // Stones, diamonds and event name are copied, because the handler outlives this call.
        fields.Handler(name, [=, this](const Args&) { BuyStones(stones, diamonds, event); });
    };
    // Larger packs are cheaper by the stone: 20 diamonds for a single one, 12.5 in the pack of 80
    // and 10 in the pack of 300.
    offer("Shop1", 1, 20, UmengEvents::ev_buy_one_moonstone);
    offer("Shop12", 12, 200, UmengEvents::ev_buy_12_moonstone);
    offer("Shop80", 80, 1000, UmengEvents::ev_buy_80_moonstone);
    offer("Shop300", 300, 3000, UmengEvents::ev_buy_300_moonstone);
}

void KateBoxWindow::OnCreate() {
    WindowBase::OnCreate();
    EventBus& events = *Main::Instance->EventBus;
    // OnClose does not remove these listeners, which is why OnNewDay looks at Closed itself.
    events.AddListener(EventId::MOON_STONR_NUM_CHANGE, {this, &KateBoxWindow::Refresh});
    events.AddListener(EventId::KATE_DAY_REWARD_GET, {this, &KateBoxWindow::Refresh});
    events.AddListener(EventId::KATE_OPEN_BOX, {this, &KateBoxWindow::OpenBox});
    events.AddListener(EventId::NEW_DAY, {this, &KateBoxWindow::OnNewDay});
}

void KateBoxWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    Refresh();
    // Closing in the middle of an opening cancels ShowRewardWin, which would have cleared this
    // flag; left set, it would block the buttons.
    isShowReward = false;
    InitBox();
    Analytics::Report(UmengEvents::ev_click_kate);
    // A repeat offer still waiting was cancelled by OnClose, so the question is asked again at
    // each opening.
    ShowFree();
}

void KateBoxWindow::OnClose() {
    WindowBase::OnClose();
    // Drops a pending reward display and a pending free offer. The prizes are not lost, since they
    // were granted during the draw.
    CancelAllCalls();
    FoodUIController::RefreshKitchen();
}

// The picture that has left on the left goes round to the right end.
void KateBoxWindow::Tick() {
    MoveSideways(*RewardContainer, -StripStepPerFrame);
    m_MoveContaninerPosX += StripStepPerFrame;
    // The first picture goes round after a way of 120. Taking off 100 leaves about 20, so the next
    // ones follow after each further 100.
    if (m_MoveContaninerPosX <= 120) return;
    m_MoveContaninerPosX -= StripSpacing;
    const int count = RewardContainer->ChildCount();
    // With 8 pictures, the one at 0 goes to 800, one gap behind the last at 700. The next index is
    // then the new leftmost picture.
    MoveSideways(*RewardContainer->Child(m_MoveRewardIndex), count * StripSpacing);
    m_MoveRewardIndex = (m_MoveRewardIndex + 1) % count;
}

bool KateBoxWindow::AcceptClick() const {
    if (!isShowReward) AudioManager::PlayClick();
    return !isShowReward;
}

void KateBoxWindow::GetOneClick() {
    if (!AcceptClick()) return;
    // With a free offer standing, no stones are taken here; the draw follows in AdsDoneDel.
    if (!isShowFree) return Draw(KateBoxManager::OneDrawStones, UmengEvents::ev_katebox_one);
    Main::Instance->AdsManager->ShowAndroidNewAds(FreeDrawAd, {this, &KateBoxWindow::AdsDoneDel});
    Analytics::Report(UmengEvents::ev_mianfeibaibaoxiang_click);
}

void KateBoxWindow::GetTenClick() {
    if (AcceptClick()) Draw(KateBoxManager::TenDrawStones, UmengEvents::ev_katebox_ten);
}

void KateBoxWindow::GetDayRewardClick() {
    // The reward is checked before AcceptClick, so a click on one already taken makes no sound.
    if (Chest().IsGetDayReward() || !AcceptClick()) return;
    Chest().GetDayReward();
    // The daily reward does not fire KATE_OPEN_BOX, so it is shown directly, without the opening
    // animation.
    ShowRewardWin();
}

void KateBoxWindow::CloseBtnClick() {
    if (AcceptClick()) Close();
}

void KateBoxWindow::ShowPanel(Ref<SceneObject> panel, bool show) {
    panel->SetActive(show);
    // The chest and a panel take turns: the chest is hidden while a panel is up and comes back
    // when it closes.
    BoxAnim->Object().SetActive(!show);
}

void KateBoxWindow::BuyStones(int stones, int diamonds, const std::string& analyticsEvent) {
    AudioManager::PlayClick();
    if (!Main::Instance->GiftManager->SpendDiamondsOrOpenShop(diamonds)) return;
    // The label needs no update here, since the change of the stone count fires the event that
    // leads to Refresh.
    Chest().BuyMoonStone(stones);
    Analytics::Report(analyticsEvent);
}

void KateBoxWindow::Draw(int stones, const std::string& analyticsEvent) {
    // Both callers pass a valid price, so a refusal means too few stones, and the stone shop opens
    // instead.
    if (!Chest().UseMoonStone(stones)) return ShowPanel(ShopPanel, true);
    // Blocks further draws until ShowRewardWin, which OpenBox has scheduled, clears it.
    isShowReward = true;
    Analytics::Report(analyticsEvent);
}

// The mark of the day's reward taken goes when the day ends with the chest open, and the day's free draws come back.
void KateBoxWindow::OnNewDay() {
    Refresh();
    if (!Closed && !isShowFree) ShowFree();
}

// An offer once made stands until it is used.
void KateBoxWindow::ShowFree() {
    if (!Main::Instance->AdsManager->CanShowNewAds(FreeDrawAd)) return;
    Analytics::Report(UmengEvents::ev_mianfeibaibaoxiang_show);
    SetShowFree(true);
}

void KateBoxWindow::SetShowFree(bool free) {
    isShowFree = free;
    FreeBtnLabel->SetActive(free);
    OneBtnLabel->SetActive(!free);
}

void KateBoxWindow::AdsDoneDel() {
    Analytics::Report(UmengEvents::ev_mianfeibaibaoxiang_get);
    Chest().GetOneBox();
    isShowReward = true;
    SetShowFree(false);
    // OnNewDay can renew the offer while an earlier call still waits. Cancelling that call leaves
    // a single one, counted from the latest advertisement.
    CancelCall("ShowFree");
    CallLater("ShowFree", OfferAgainSeconds, {this, &KateBoxWindow::ShowFree});
}

void KateBoxWindow::InitBox() {
    BoxAnim->Object().SetActive(true);
    BoxAnim->Play("Start");
    BoxEffect->SetActive(false);
}

void KateBoxWindow::OpenBox(const Value& open) {
    // False puts the chest back to its closed look without showing a reward.
    if (!open.As<bool>()) return InitBox();
    BoxAnim->Play("UI_BBX_01");
    BoxEffect->SetActive(true);
    CallLater("ShowRewardWin", 1, {this, &KateBoxWindow::ShowRewardWin});
}

void KateBoxWindow::ShowRewardWin() {
    isShowReward = false;
    BoxAnim->Object().SetActive(false);
    // The chest stays hidden behind the rewards until the callback runs InitBox, which shows it
    // closed again.
    Rewards::Show(Chest().ListReward, {this, &KateBoxWindow::InitBox});
}

void KateBoxWindow::Refresh() {
    NumLabel->SetNumber(Chest().MoonStoneNum());
    GettedDayReward->SetActive(Chest().IsGetDayReward());
}

}  // namespace tuvo
