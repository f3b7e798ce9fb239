#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// "00:05:09", and from one day on "1.02:03:04".
inline std::string ClockText(TimeSpan span) {
    const std::string days = span.Days() > 0 ? Format("{}.", span.Days()) : "";
    return Format("{}{:02}:{:02}:{:02}", days, span.Hours(), span.Minutes(), span.Seconds());
}

}  // namespace tuvo
