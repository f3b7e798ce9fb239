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

    bool IsLoadState = false;
    // What the report now on its way carries.
    int EnergyInFlight() const { return m_energyInFlight; }

private:
    void OnTravelData(const std::string& data, HttpState state);
    void OnTravelled(const std::string& data, HttpState state);
    void OnEnergyAdded(const std::string& data, HttpState state);
    void OnRewarded(const std::string& data, HttpState state);

    void TravelDataError();

    int m_energyInFlight = 0;
};

}  // namespace tuvo
