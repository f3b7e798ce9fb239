#include "net/services/ExchangeService.h"

#include "core/Main.h"
#include "net/messages/Account.h"
#include "platform/UmengController.h"
#include "progression/exchange/ExchangeManager.h"

namespace tuvo {

void ExchangeService::GetExchangeReward(const std::string& code) {
    if (!HasUserId()) return;
    SendData("code_exchange", Cmd::ExchangeSend{UserId(), code, UmengController::Channel},
             {this, &ExchangeService::Exchange_Callback}, InForeground);
}

void ExchangeService::Exchange_Callback(const std::string& data, HttpState state) {
    const auto reply = ReadReply<Cmd::ResultExchange>(data, state);
    if (!reply) return ShowNetworkTip();
    CloseWaitWindow();
    if (IsAccepted(reply)) {
        Main::Instance->ExchangeManager->SetExchangeReward(reply->items);
    } else {
        Main::Instance->ExchangeManager->ExchangeError(reply->info.value_or(""));
    }
}

}  // namespace tuvo
