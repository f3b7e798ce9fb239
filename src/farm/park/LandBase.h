#pragma once

#include "farm/park/ParkBase.h"

namespace tuvo {

// One land of the park: the ride on it, its construction, and the stars that it makes while it works.
class LandBase : public Tracked {
public:
    // Starts no timer. A land that should hold a ride and has none is empty.
    LandBase(const LandData& data, ParkBasePtr device);

    const KursaaLandlTable& Table;

    int LandID() const { return Table.Id; }
    LandStatus Status() const { return m_landStatus; }
    // Null on an empty land.
    const ParkBasePtr& ParkDeviceBase() const { return m_parkBase; }
    bool Holds(int deviceId) const { return m_parkBase && m_parkBase->DeviceID() == deviceId; }
    LandData Data() const;

    void UpdateUnLockStatus(int level);
    // `Land_Using` starts the star timer anew.
    void UpdateStatus(LandStatus status);

    // A ride that stood here before goes back to the player's stock.
    void BuyParkDevice(const ParkBasePtr& device);
    void PutParkDevice(const ParkBasePtr& device);
    // The ride has to be bought again. False on an empty land.
    bool RemoveParkDevice();

    std::int64_t BuildingDateTime() const { return m_buildDateTime; }
    TimeSpan BuildingTimeLeft() const;
    // Arms the timer that ends the construction, or ends one that is over.
    void CalculateBuildingTime();
    void StopBuidingTimer();

    int ProduceStarNum() const { return m_produceStarNum; }
    void ReduceStar();

private:
    void Replace(const ParkBasePtr& device);
    void BuildingTimeEnd();
    void CalculateProdeceStarTime();
    void StopCalculateProduceStar();
    void ProduceStar();

    LandStatus m_landStatus;
    ParkBasePtr m_parkBase;
    int m_produceStarNum;
    std::int64_t m_buildDateTime;
};

using LandBasePtr = std::shared_ptr<LandBase>;

}  // namespace tuvo
