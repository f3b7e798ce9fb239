/*
 * Shows the items of the daily reward and claims them when the player presses OK. Opening fills
 * the item views already present in the window from DayRewardContents, and the claim itself is
 * left to GiftManager, which also holds the flag that this window is open.
 */
#include "economy/gifts/DayRewardWindow.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "economy/GiftContents.h"
#include "economy/GiftManager.h"
#include "economy/PurchaseManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {

REGISTER_BEHAVIOUR(DayRewardItem);
REGISTER_BEHAVIOUR(DayRewardWindow);

void DayRewardItem::Change(const std::string& icon, const std::string& name, int num) {
    Object().Get<Sprite>()->SetSpriteName(icon);
    Object().Find("Name")->Get<Label>()->SetText(name);
    Object().Find("Num")->Get<Label>()->SetText(Format("X{}", num));
}

void DayRewardWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Handler("OkBtnClick", this, &DayRewardWindow::OkBtnClick);
}

void DayRewardWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Hidden views are included, so they are filled like the visible ones.
    const std::vector<Ref<DayRewardItem>> views = Object().GetAllInChildren<DayRewardItem>(Hidden::Include);
    auto view = views.begin();
    for (const Cmd::ExchangeItem& item : DayRewardContents()) {
        // The window creates no views: with three views and four items, the fourth item is not
        // drawn.
        if (view == views.end()) break;
        (*view++)->Change(PurchaseManager::GetRewardIconByNum(item.id), PurchaseManager::GetRewardName(item.id),
                          item.num);
    }
}

void DayRewardWindow::OnClose() {
    WindowBase::OnClose();
    // Cleared here rather than in the OK handler, so that closing without a claim resets it too.
    Main::Instance->GiftManager->IsOpenDayReward = false;
}

void DayRewardWindow::OkBtnClick() {
    CloseWithSound();
    AudioManager::PlaySound(AudioEnum::GET_COIN);
    Main::Instance->GiftManager->GetDayReward();
}

}  // namespace tuvo
