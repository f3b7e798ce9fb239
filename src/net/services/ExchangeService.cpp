#include "net/services/ExchangeService.h"

#include "core/Main.h"
#include "net/messages/Account.h"
#include "platform/UmengController.h"
#include "progression/exchange/ExchangeManager.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {

void ExchangeService::GetExchangeReward(const std::string& code) {
    if (!HasUserId()) return;
    // A code typed while the one before is on its way goes once that is answered, so that each pays its own reward.
    SendDataInTurn("code_exchange", Cmd::ExchangeSend{UserId(), code, UmengController::Channel},
                   {this, &ExchangeService::Exchange_Callback}, Granting);
}

void ExchangeService::Exchange_Callback(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ResultExchange>(data, state);
    // A reply after the time-out still pays the code, which the server has used up, and leaves later waits alone.
    CloseWaitWindow({this, &ExchangeService::Exchange_Callback});
    if (!reply) {
        TipsWindow::Show(NetworkErrorText);
        return;
    }
    if (IsAccepted(reply)) {
        Main::Instance->ExchangeManager->SetExchangeReward(reply->items);
    } else {
        Main::Instance->ExchangeManager->ExchangeError(reply->info.value_or(""));
    }
}

}  // namespace tuvo
