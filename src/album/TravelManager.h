#pragma once

#include "framework/Singleton.h"
#include "net/messages/Travel.h"

namespace tuvo {

// The pet's outings. Energy won before they open is stored, and reported once the server takes it.
// TODO(album): photos, rewards and the energy that the server holds.
class TravelManager : public Singleton<TravelManager> {
public:
    void GetTravelData(bool stateChange);
    void AddNeedAddEnergy(int num);
    void AddEnergyToService();

    // The server's answers.
    void SetDataList(const std::vector<Cmd::PhotoInfo>& /*photos*/, int /*total*/) {}
    void SetAddEnergyTime(const std::string& /*unixSeconds*/) {}
    void SetCurrentRewardID(int /*id*/) {}
    void SetEnergy(int /*energy*/) {}
    void TravelCallback(bool /*success*/, const std::optional<Cmd::PhotoInfo>& /*photo*/) {}
    void GetRewardSuc() {}
    // `num` is what the answered request carried; more may have been won since.
    void AddEnergyCallback(int num);
};

}  // namespace tuvo
