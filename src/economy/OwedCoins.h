#pragma once

namespace tuvo::OwedCoins {

// Coins that the player has earned and sees on their way, but that reach the wallet only later: a flight to the
// counter, a round's payout still waiting on its result panel. Kept in the store under a key of their own and written
// with the rest of the frame, so that a game killed before they arrive pays them at its next start. No coins forget
// the key.
void Keep(const char* key, int coins);
// Pays, once, what an earlier game left under the key.
void PayLeft(const char* key);

}  // namespace tuvo::OwedCoins
