/*
 * Opens one of two code windows, keeps a handle to it, and routes the server's answer to that
 * window, the purchases and the reward display.
 */
#include "progression/exchange/ExchangeManager.h"

#include "core/Main.h"
#include "economy/PurchaseManager.h"
#include "progression/exchange/ExchangeWin.h"
#include "progression/rewards/ExRewardWindow.h"
#include "ui/WindowManager.h"

namespace tuvo {

void ExchangeManager::OpenWindow() { m_window = WindowManager::OpenWindow(WindowType::ExchangeWin).As<ExchangeWin>(); }

void ExchangeManager::Open4399Window() {
    m_window = WindowManager::OpenWindow(WindowType::FourThreeWindow).As<ExchangeWin>();
}

void ExchangeManager::SetExchangeReward(const std::vector<Cmd::ExchangeItem>& items) {
    // Runs before the empty check, so an empty grant still clears an old refusal, while Rewards
    // keeps the previous items.
    ExchangeError("");
    if (items.empty()) return;
    Rewards = items;
    for (const Cmd::ExchangeItem& item : items) Main::Instance->PurchaseManager->GetRewardItem(item.id, item.num);
    ExRewardWindow::Show({items});
}

void ExchangeManager::ExchangeError(const std::string& info) {
    // Without a window the message is dropped.
    if (m_window) m_window->ShowError(info);
}

}  // namespace tuvo
