#pragma once

#include <cstdio>
#include <random>
#include <string>

namespace tuvo {

// A name for one ask of a request that is kept until answered and asked again under the same name, so that the server
// tells it apart from the same request of another device of the account.
inline std::string NewAskId() {
    std::random_device device;
    std::string ask;
    for (int part = 0; part < 4; ++part) {
        char digits[9];
        std::snprintf(digits, sizeof digits, "%08x", device());
        ask += digits;
    }
    return ask;
}

}  // namespace tuvo
