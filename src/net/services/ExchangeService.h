#pragma once

#include <deque>

#include "net/BaseService.h"

namespace tuvo {

// Redeems gift codes. Replies go to ExchangeManager.
class ExchangeService : public BaseService {
public:
    // The codes asked whose answer never came, and those paid on this device; kept on the device.
    static constexpr const char* UnansweredKey = "ExchangeService.Unanswered";
    static constexpr const char* RedeemedKey = "ExchangeService.Redeemed";

    void GetExchangeReward(const std::string& code);
    // Asks again, quietly, each code whose answer was lost, as when the game closed before it came; a code on its way
    // is not asked twice.
    void AskUnansweredAgain();

private:
    struct Asked {
        std::string Code;
        bool Again = false;  // the code was asked before, and its answer never came
        bool Quietly = false;
    };

    static constexpr SendOptions GrantingAsked{true, false, true};

    void Ask(const std::string& code, bool quietly);
    void Exchange_Callback(const std::string& data, HttpState state);

    std::deque<Asked> m_asked;  // in the order sent, which is the order answered
};

}  // namespace tuvo
