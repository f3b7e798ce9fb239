#pragma once

#include <string_view>

#include "platform/UmengEvents.h"

namespace tuvo::Analytics {

// Counts one of `UmengEvents` with the platform's analytics kit.
void Report(std::string_view event);

}  // namespace tuvo::Analytics
