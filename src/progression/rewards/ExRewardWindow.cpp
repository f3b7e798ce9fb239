#include "progression/rewards/ExRewardWindow.h"

#include "core/Main.h"
#include "economy/PurchaseManager.h"
#include "platform/Analytics.h"
#include "platform/ads/AdsManager.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr size_t CellsPerLine = 4;
constexpr Vec3 BelowAllLines{0, -400, 0};
constexpr float FrameFoot = 72;
constexpr int FirstOnlineOfferEvent = 1312;

std::string Caption(const Cmd::ExchangeItem& item) {
    return PurchaseManager::ShowRewardName(item.id) ? PurchaseManager::GetRewardName(item.id) : Format("X{}", item.num);
}

}  // namespace

REGISTER_BEHAVIOUR(ExRewardWindow);

void ExRewardWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("TitleLabel", TitleLabel)
        .Add("OneObject", OneObject)
        .Add("OneSprite", OneSprite)
        .Add("OneLabel", OneLabel)
        .Add("MoreObject", MoreObject)
        .Add("Lines", Lines)
        .Add("Cells", Cells)
        .Add("okBtn", okBtn)
        .Add("adsBtnObj", adsBtnObj)
        .Add("Frame", Frame);
    fields.Handler("OkBtnClick", this, &ExRewardWindow::OkBtnClick)
        .Handler("AdsOkBtnClick", this, &ExRewardWindow::AdsOkBtnClick);
}

void ExRewardWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    const auto items = args[0].As<Items>();
    const auto tag = args[2].Or<std::string>("");
    okDelegate = args[1].Is<Callback>() ? args[1].As<Callback>() : nullptr;
    TitleLabel->SetText(args[3].Or<std::string>("恭喜获得"));
    SetButtonTexts(tag);

    OneObject->SetActive(items.size() == 1);
    MoreObject->SetActive(items.size() != 1);
    if (items.size() == 1) {
        SetItemsOne(items.front(), tag == "ar" ? "ar" : "pet");
    } else {
        SetItemsMore(items);
    }

    okBtn->SetLocalPosition(OkButtonPlace(items.size()));
    Frame->SetHeight(Frame->Object().LocalPosition().y - okBtn->LocalPosition().y + FrameFoot);
    OfferDoubling(args[4]);
}

void ExRewardWindow::SetItemsOne(const Cmd::ExchangeItem& item, const std::string& atlas) {
    OneSprite->Atlas = atlas;
    OneSprite->SetSpriteName(PurchaseManager::GetRewardIconByNum(item.id));
    OneLabel->SetText(Caption(item));
}

void ExRewardWindow::SetItemsMore(const Items& items) {
    for (size_t line = 0; line < Lines.size(); ++line) Lines[line]->SetActive(items.size() > line * CellsPerLine);
    for (size_t i = 0; i < Cells.size(); ++i) {
        Cells[i]->SetActive(i < items.size());
        if (i >= items.size()) continue;
        Cells[i]->Find("Icon")->Get<Sprite>()->SetSpriteName(PurchaseManager::GetRewardIcon(items[i].id));
        Cells[i]->Find("Num")->Get<Label>()->SetText(Caption(items[i]));
    }
}

// The button takes the place of the first free line; a single item is two lines high.
Vec3 ExRewardWindow::OkButtonPlace(size_t count) const {
    const size_t line = count == 1 ? 2 : (count + CellsPerLine - 1) / CellsPerLine;
    return line < Lines.size() ? Lines[line]->LocalPosition() : BelowAllLines;
}

void ExRewardWindow::SetButtonTexts(const std::string& tag) {
    const bool online = tag.find("online") != std::string::npos;
    if (online) {
        const int step = ParseInt(tag.substr(tag.find('.') + 1)).value_or(0);
        Analytics::Report(ToText(FirstOnlineOfferEvent + 3 * step));
    }
    adsBtnObj->GetInChildren<Label>(Hidden::Include)->SetText(online ? "领取2倍奖励" : "双倍奖励");
    okBtn->GetInChildren<Label>(Hidden::Include)->SetText(online ? "直接领取" : "确定");
    okBtn->SetLocalScale(online ? Vec3(0.8f, 0.8f, 1) : Vec3(1));
}

void ExRewardWindow::OfferDoubling(const Value& callback) {
    const bool offered = callback.Is<Callback>() &&
                         Main::Instance->AdsManager->CanShowNewAds(AdsManager::AndroidAdsType::XYZPShuangBeiJiangLi);
    adsBtnObj->SetActive(offered);
    adsOkDelegate = offered ? callback.As<Callback>() : nullptr;
    if (!offered) return;
    Analytics::Report(UmengEvents::ev_zhuanpanshuangbei_show);
    adsBtnObj->SetLocalPosition(okBtn->LocalPosition() + Vec3(0, 90, 0));
}

void ExRewardWindow::Show(Args args) {
    // A window in the stack is on show, or opens at its first start later in this frame: closed until then, the one
    // opened first in a run let a second reward of the same frame open it again, and that list was dropped unseen.
    const auto shown = WindowManager::GetWindow(WindowType::ExRewardWin).As<ExRewardWindow>();
    if (!shown) {
        WindowManager::OpenWindow(WindowType::ExRewardWin, args);
        return;
    }
    shown->m_next.push_back(std::move(args));
    s_withNext = shown;
}

// Closed, with the next rewards to open in the following frame: what waits for rewards on show, such as a backup offer
// or a level's celebration, came in that frame and took the place of those still to come.
bool ExRewardWindow::IsShowing() {
    return WindowManager::GetWindow(WindowType::ExRewardWin) || (s_withNext && !s_withNext->m_next.empty());
}

// After the OK action that closes it, which may show a reward of its own first.
void ExRewardWindow::OnClose() {
    WindowBase::OnClose();
    if (!m_next.empty()) CallLater("OpenNext", 0, {this, &ExRewardWindow::OpenNext});
}

void ExRewardWindow::OpenNext() {
    if (!Closed || m_next.empty()) return;
    const Args args = std::move(m_next.front());
    m_next.pop_front();
    WindowManager::OpenWindow(WindowType::ExRewardWin, args);
}

// Takes a copy, because the callback may open this window again.
void ExRewardWindow::CloseAndRun(Callback callback) {
    CloseWithSound();
    callback();
}

}  // namespace tuvo
