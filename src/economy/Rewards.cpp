#include "economy/Rewards.h"

#include "core/Main.h"
#include "economy/PurchaseManager.h"
#include "progression/rewards/ExRewardWindow.h"

namespace tuvo::Rewards {

void Grant(const RewardList& items) {
    for (const Cmd::ExchangeItem& item : items) Main::Instance->PurchaseManager->GetRewardItem(item.id, item.num);
}

// Rewards already on show are not replaced, nor is their OK action lost: these come once they have been seen.
void Show(const RewardList& items, Callback onOk, const std::string& atlas) {
    ExRewardWindow::Show({items, onOk, atlas});
}

}  // namespace tuvo::Rewards
