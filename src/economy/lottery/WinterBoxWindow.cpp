/*
 * Shows the two boxes of the diamond lottery, swaps them and sells draws. The manager's
 * CurrentState decides which box Selected and Other stand for, so prices, labels and positions all
 * follow from it. A purchase takes the diamonds, lets the manager grant the prizes, plays the
 * opening and shows ListReward two seconds later. IsBusy refuses buying, swapping and the close
 * button while an opening or a swap is under way.
 */
#include "economy/lottery/WinterBoxWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "economy/GiftManager.h"
#include "engine/tween/Tween.h"

namespace tuvo {
namespace {

constexpr float SelectScale = 120;
constexpr float UnSelectScale = 70;
constexpr float ChangeTime = 0.7f;
constexpr const char* OpeningClip = "Take 001";

WinterBoxManager& Lottery() { return WinterBoxManager::Instance(); }

Vec3 BoxPosition(float x) { return {x, 180, -200}; }

void Place(SceneObject& box, float x, float scale) {
    box.SetLocalPosition(BoxPosition(x));
    box.SetLocalScale(scale);
}

// Ends at the same position and size that Place sets at once, so SetState causes no jump after a
// swap.
void Glide(SceneObject& box, float x, float scale) {
    Tween::LocalMove(box, BoxPosition(x), ChangeTime);
    Tween::ScaleTo(box, Vec3(scale), ChangeTime);
}

}  // namespace

REGISTER_BEHAVIOUR(WinterBoxWindow);

void WinterBoxWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("RealBox", m_real.Model).Add("RealClickObj", m_real.ClickObj).Add("RealRewardList", m_real.PrizeList);
    fields.Add("CommonBox", m_common.Model).Add("CommonClickObj", m_common.ClickObj);
    fields.Add("CommonRewardList", m_common.PrizeList).Add("OpenEffect", OpenEffect).Add("tp", tp);
    fields.Add("CouldLabel", CouldLabel).Add("OneTimeLabel", OneTimeLabel).Add("TenTimeLabel", TenTimeLabel);
    fields.Add("DesWindow", DesWindow).Add("RuleWindow", RuleWindow);

    fields.Handler("BuyOneTime", this, &WinterBoxWindow::BuyOneTime)
        .Handler("BuyTentime", this, &WinterBoxWindow::BuyTentime)
        .Handler("CloseBtnClick", this, &WinterBoxWindow::CloseBtnClick)
        .Handler("ChangeToReal", [this](const Args&) { ChangeTo(WinterBoxManager::State::Real); })
        .Handler("ChangeToCommon", [this](const Args&) { ChangeTo(WinterBoxManager::State::Common); });

    const auto panel = [&](std::string_view name, Ref<SceneObject>& object, bool show) {
        // The object is a member and is read at the click; the flag is a local and has to be
        // copied.
        fields.Handler(name, [&object, show](const Args&) {
            AudioManager::PlayClick();
            object->SetActive(show);
        });
    };
    panel("OpenDesWindow", DesWindow, true);
    panel("CloseDesWindow", DesWindow, false);
    panel("OpenRuleWindow", RuleWindow, true);
    panel("CloseRuleWindow", RuleWindow, false);
}

void WinterBoxWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    DesWindow->SetActive(false);
    RuleWindow->SetActive(false);
    OpenEffect->SetActive(false);
    // The manager outlives the window, so the box chosen last is still the chosen one at the next
    // opening.
    SetState();
}

void WinterBoxWindow::SetState() {
    Place(Selected().Model->Object(), 0, SelectScale);
    // Only the waiting box can be clicked, as a click on it means a swap.
    Selected().ClickObj->SetActive(false);
    Selected().PrizeList->SetActive(true);
    Place(Other().Model->Object(), Other().SideX, UnSelectScale);
    Other().ClickObj->SetActive(true);
    Other().PrizeList->SetActive(false);

    CouldLabel->SetText(Lottery().StateName());
    CouldLabel->Tint = Selected().LabelColor;
    OneTimeLabel->SetText(Format("x{}", Lottery().GetOnePrice()));
    TenTimeLabel->SetText(Format("x{}", Lottery().GetTenPrice()));
}

void WinterBoxWindow::ChangeTo(WinterBoxManager::State state) {
    if (IsBusy()) return;
    // Must come before the new state is set, because Selected still means the box that is leaving
    // the middle.
    CloseBox();
    Lottery().CurrentState = state;
    isChangeBox = true;
    tp->PlayReverse();
    // From here on Selected is the box that moves to the middle.
    Selected().ClickObj->SetActive(false);
    Glide(Selected().Model->Object(), 0, SelectScale);
    Glide(Other().Model->Object(), Other().SideX, UnSelectScale);
    // Waits exactly as long as the glide takes, and isChangeBox stays set until then.
    CallLater("ChangeDone", ChangeTime, {this, &WinterBoxWindow::ChangeDone});
}

void WinterBoxWindow::ChangeDone() {
    isChangeBox = false;
    // Name and prices change while the name plate is away; only then does it come back.
    SetState();
    tp->PlayForward();
}

void WinterBoxWindow::BuyOneTime() {
    if (IsBusy()) return;
    AudioManager::PlayClick();
    // The price is taken first, since OpenOneBox grants without asking for payment. With too few
    // diamonds nothing is drawn.
    if (!Main::Instance->GiftManager->SpendDiamondsOrOpenShop(Lottery().GetOnePrice())) return;
    Lottery().OpenOneBox();
    OpenBox();
}

void WinterBoxWindow::BuyTentime() {
    // The busy check stands first, so a click during an opening or a swap spends no diamonds.
    if (IsBusy() || !Main::Instance->GiftManager->SpendDiamondsOrOpenShop(Lottery().GetTenPrice())) return;
    Lottery().OpenTenBox();
    OpenBox();
}

void WinterBoxWindow::CloseBtnClick() {
    if (!IsBusy()) CloseWithSound();
}

void WinterBoxWindow::OpenBox() {
    // The prizes are already granted at this point; the flag and the delay concern only their
    // display.
    isShowReward = true;
    Selected().Model->PlayAt(OpeningClip, 0);
    OpenEffect->SetActive(true);
    CallLater("ShowReward", 2, {this, &WinterBoxWindow::ShowReward});
}

void WinterBoxWindow::CloseBox() {
    Selected().Model->Play("Closed");
    OpenEffect->SetActive(false);
}

void WinterBoxWindow::ShowReward() {
    isShowReward = false;
    // The box stays open behind the rewards until the callback closes it.
    Rewards::Show(Lottery().ListReward, {this, &WinterBoxWindow::CloseBox});
}

}  // namespace tuvo
