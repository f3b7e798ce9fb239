#pragma once

#include "framework/Prelude.h"
#include "net/messages/Common.h"

namespace tuvo {

using RewardList = std::vector<Cmd::ExchangeItem>;

// Steps that the shops, gifts and lotteries share.
namespace Rewards {

void Grant(const RewardList& items);
// Opens the reward window, which grants nothing.
void Show(const RewardList& items, Callback onOk = {}, const std::string& atlas = "pet");

}  // namespace Rewards
}  // namespace tuvo
