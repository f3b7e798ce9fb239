#include "economy/Rewards.h"

#include "core/Main.h"
#include "economy/PurchaseManager.h"
#include "ui/WindowManager.h"

namespace tuvo::Rewards {

void Grant(const RewardList& items) {
    for (const Cmd::ExchangeItem& item : items) Main::Instance->PurchaseManager->GetRewardItem(item.id, item.num);
}

void Show(const RewardList& items, Callback onOk, const std::string& atlas) {
    WindowManager::OpenWindow(WindowType::ExRewardWin, {items, onOk, atlas});
}

}  // namespace tuvo::Rewards
