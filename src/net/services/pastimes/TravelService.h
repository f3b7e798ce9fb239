#pragma once

#include "net/BaseService.h"

namespace tuvo {

// Outings, their energy and rewards. Replies go to TravelManager.
class TravelService : public BaseService {
public:
    // With `loadState` the curtain is down and the reply opens the travel state.
    void GetTravelData(bool loadState);
    void Travel();
    void AddEnergy(int num);
    void GetReward(int reward);
    // Pays a reward that the server granted while its answer was lost, as by a kill; at the start.
    void SettleClaimedReward();

    bool IsLoadState = false;
    // What the report now on its way carries.
    int EnergyInFlight() const { return m_energyInFlight; }
    // The reward asked for until the server's answer is known.
    static constexpr const char* ClaimedRewardKey = "TravelService.ClaimedReward";
    // The name that claim went under.
    static constexpr const char* ClaimAskKey = "TravelService.ClaimAsk";

private:
    void OnTravelData(const std::string& data, HttpState state);
    void OnTravelled(const std::string& data, HttpState state);
    void OnEnergyAdded(const std::string& data, HttpState state);
    void OnRewarded(const std::string& data, HttpState state);
    void OnClaimChecked(const std::string& data, HttpState state);
    // Given the last reward that the server holds as granted. A claim still waiting for its answer settles itself.
    void Settle(int granted);
    void OnClaimAskedAgain(const std::string& data, HttpState state);
    // Forgets the claim, and pays it when granted to it.
    void PayClaimed(bool granted);

    void TravelDataError();

    int m_energyInFlight = 0;
    // The reward that the claim on its way asks for.
    int m_claimed = 0;
};

}  // namespace tuvo
