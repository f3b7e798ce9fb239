#pragma once

#include "economy/Rewards.h"

namespace tuvo {

// The items in a paid package, as the reward window lists them; empty for any other product. What the wallet cannot
// grant (the VIP's decorations, the park pass's buildings) is only listed, and comes with owning the package.
RewardList GiftContents(int product);
// The free reward of each day.
RewardList DayRewardContents();

}  // namespace tuvo
