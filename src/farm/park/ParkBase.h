#pragma once

#include "data/tables/FarmTables.h"
#include "farm/park/ParkData.h"

namespace tuvo {

// One ride: whether the player has it, and the visitor that it offers to call after a round of play.
class ParkBase : public Tracked {
public:
    static constexpr int OfferSeconds = 360;

    // A ride that is locked is looked at again by the player's level.
    explicit ParkBase(const ParkData& data);

    const KursaalFacilityTable& Table;

    int DeviceID() const { return Table.Id; }
    ParkDeviceStatus ParksDeviceStatus() const { return m_data.ParkStats; }
    const ParkData& Data() const { return m_data; }
    void UpdateParkStaus(ParkDeviceStatus status) { m_data.ParkStats = status; }
    void UpdateParkLockStatus();

    bool HasOffer() const { return m_data.CallCharacterTime != 0; }
    int CallCharacterID() const { return m_data.CallCharacterID; }
    // 0 offers nobody.
    void SetCallCharacterTime(int roleId);
    // Arms the timer that ends the offer, or ends one that is over.
    void CalculateCallCharacterTime();
    void StopCallCharacterTimer();
    void CallCharacterTimeEnd();

private:
    ParkData m_data;
};

using ParkBasePtr = std::shared_ptr<ParkBase>;

}  // namespace tuvo
