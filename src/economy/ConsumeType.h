#pragma once

namespace tuvo {

// What a price is paid in. Tables and add-ons give it as a number.
enum class ConsumeType { None = 0, Coin = 1, RMB = 2, Diamond = 3 };

}  // namespace tuvo
