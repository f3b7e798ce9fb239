#pragma once

#include "framework/Prelude.h"
#include "net/messages/Common.h"

namespace tuvo {

class ExchangeWin;

// Gift codes: opens the window for typing one, and credits and shows what the server grants.
class ExchangeManager {
public:
    void OpenWindow();
    // The partner channel's window.
    void Open4399Window();

    void SetExchangeReward(const std::vector<Cmd::ExchangeItem>& items);
    // Shows the server's refusal in the code window.
    void ExchangeError(const std::string& info);

    // The items granted last.
    std::vector<Cmd::ExchangeItem> Rewards;

private:
    Ref<ExchangeWin> m_window;
};

}  // namespace tuvo
