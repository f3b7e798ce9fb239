#pragma once

namespace tuvo {

// The argument of the shop window.
enum class ShopTab { Coins = 1, Diamonds = 2, Discounts = 3 };

}  // namespace tuvo
