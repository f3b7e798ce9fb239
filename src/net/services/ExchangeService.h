#pragma once

#include "net/BaseService.h"

namespace tuvo {

// Redeems gift codes. Replies go to ExchangeManager.
class ExchangeService : public BaseService {
public:
    void GetExchangeReward(const std::string& code);

private:
    void Exchange_Callback(const std::string& data, HttpState state);
};

}  // namespace tuvo
