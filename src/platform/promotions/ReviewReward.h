#pragma once

// The outfit that a player gets once for rating the game in the store.
namespace tuvo::ReviewReward {

bool IsComment();
void ShowIOSComTip();
void CommitOk();

}  // namespace tuvo::ReviewReward
