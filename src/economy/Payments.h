#pragma once

#include <string>

// What the platform's answers about a payment do. `SDKHandler` passes its callbacks of the same names on to these.
// The goods are granted here, before `SDK_PAY` tells the buying window how the payment ended.
namespace tuvo::Payments {

// For the product last given to `SDKManager::DoPay`.
void PaySuccCallBack();
void PayFailCallBack();
void PaySuccCallBack2(const std::string& payCode);
// Delivers an earlier purchase, without a window or an event.
void RestoreSucCallBack(const std::string& payCode);

// Grants a paid product and, when asked, shows what it gave.
void PaySuccWindow(int product, bool showReward);

}  // namespace tuvo::Payments
