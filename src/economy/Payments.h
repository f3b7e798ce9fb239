#pragma once

#include "framework/EventBus.h"

// What the platform's answers about a payment do. `SDKHandler` passes its callbacks of the same names on to these.
// The goods are granted here, before `SDK_PAY` tells the buying window how the payment ended.
namespace tuvo::Payments {

// Starts a payment. The listener hears the next `SDK_PAY`, and must then call `Finish`.
void Start(int product, const OnEvent& listener);
void StartDiscount(int product, const OnEvent& listener);
// The same for the product that unlocks one outfit, which is remembered in case the answer comes in a later run.
void StartForOutfit(int outfit, const OnEvent& listener);
// Stops listening, and answers the product that was paid for: 0 after a failure.
int Finish(const OnEvent& listener, const Value& payBackData);

// For the product last given to `SDKManager::DoPay`.
void PaySuccCallBack();
void PayFailCallBack();
void PaySuccCallBack2(const std::string& payCode);
// Delivers an earlier purchase, without a window or an event.
void RestoreSucCallBack(const std::string& payCode);

// Grants a paid product and, when asked, shows what it gave.
void PaySuccWindow(int product, bool showReward);
// A paid dog waits for its reward window's OK, or for the next start when the game ends before that.
void PlaceDogIfDue();
// The paid pass is granted by the window that sold it, which also calls the roles in.
void GrantAllRolePass();

}  // namespace tuvo::Payments
