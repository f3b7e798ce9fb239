/*
 * Passes the event name to `SDKManager::UmengEvent`, copied into a `std::string` first.
 */
#include "platform/Analytics.h"

#include "core/Main.h"
#include "platform/SDKManager.h"

namespace tuvo::Analytics {

void Report(std::string_view event) { Main::Instance->SDKManager->UmengEvent(std::string(event)); }

}  // namespace tuvo::Analytics
