/*
 * Carries one land from empty through construction to a working ride and back, and counts its
 * stars. Two timers drive it: one fires once and ends the construction, the other repeats and adds
 * stars. The end of construction goes out to `ParkControl::UpdateLandStatus`, which calls back
 * into `UpdateStatus` and then saves and redraws. After buying, placing or removing a ride, the
 * caller has to save the land.
 */
#include "farm/park/LandBase.h"

#include "core/Main.h"
#include "core/TimerManager.h"
#include "data/tables/TableManager.h"
#include "farm/park/ParkControl.h"
#include "net/ServiceTime.h"
#include "world/roles/PetRoleManager.h"

namespace tuvo {

// Play leaves at most one star a role. Each is an object in the world, so a damaged count must not be believed.
static constexpr int MostStoredStars = 50;

using enum LandStatus;

LandBase::LandBase(const LandData& data, ParkBasePtr device)
    : Table(Main::Instance->TableManager->GetRow<KursaaLandlTable>(data.LandID)),
      m_landStatus(device || data.LandStatus == Land_Lock ? data.LandStatus : Land_Plus),
      m_parkBase(std::move(device)),
      m_produceStarNum(std::min(data.ProduceStarNum, MostStoredStars)),
      m_buildDateTime(data.BuildDateTime) {}

LandData LandBase::Data() const {
    return {.LandID = LandID(),
            .ProduceStarNum = m_produceStarNum,
            .LandStatus = m_landStatus,
            .ParkStatus = m_parkBase ? m_parkBase->ParksDeviceStatus() : ParkDeviceStatus::Lock,
            .ParkDeviceID = m_parkBase ? m_parkBase->DeviceID() : 0,
            .BuildDateTime = m_buildDateTime};
}

void LandBase::UpdateUnLockStatus(int level) {
    if (m_landStatus == Land_Lock && level >= Table.Needlv) m_landStatus = Land_Plus;
}

void LandBase::UpdateStatus(LandStatus status) {
    m_landStatus = status;
    // The old timer goes first, so setting `Land_Using` again counts a full interval from now.
    StopCalculateProduceStar();
    if (status == Land_Using) CalculateProdeceStarTime();
}

void LandBase::BuyParkDevice(const ParkBasePtr& device) {
    m_landStatus = Land_Building;
    m_buildDateTime = ServiceTime::CurUnixTime();
    StopCalculateProduceStar();
    Replace(device);
    CalculateBuildingTime();
}

void LandBase::PutParkDevice(const ParkBasePtr& device) {
    Replace(device);
    UpdateStatus(Land_Using);
}

void LandBase::Replace(const ParkBasePtr& device) {
    // The new ride is in place before the rest, since ending its offer redraws the lands. The old
    // one is marked before the new: when both are the same ride, it ends as `Using` and not as
    // `Put`.
    const ParkBasePtr old = std::exchange(m_parkBase, device);
    if (old) old->UpdateParkStaus(ParkDeviceStatus::Put);
    device->UpdateParkStaus(ParkDeviceStatus::Using);
    device->CallCharacterTimeEnd();
    if (old) old->CalculateCallCharacterTime();
}

bool LandBase::RemoveParkDevice() {
    if (!m_parkBase) return false;
    StopBuidingTimer();
    m_buildDateTime = 0;
    m_produceStarNum = 0;
    // The status leaves `Land_Using` while the ride is still here, because readers of a working
    // land use its ride without a null check.
    UpdateStatus(Land_Plus);
    const ParkBasePtr removed = std::exchange(m_parkBase, nullptr);
    removed->UpdateParkStaus(ParkDeviceStatus::Buy);
    removed->CallCharacterTimeEnd();
    return true;
}

TimeSpan LandBase::BuildingTimeLeft() const {
    return m_parkBase ? ServiceTime::MatureRemain(m_buildDateTime, m_parkBase->Table.BuildTime) : TimeSpan();
}

void LandBase::CalculateBuildingTime() {
    // A build begun after now, since the clock went back, begins now, and is stored so: otherwise each return to the
    // park would begin it again, until the clock had caught up.
    if (ServiceTime::KeepNotAfterNow(m_buildDateTime)) ParkControl::Instance().SaveLandData();
    const TimeSpan left = BuildingTimeLeft();
    if (left == TimeSpan()) return BuildingTimeEnd();
    StopBuidingTimer();
    // With 90 seconds left the timer runs for 89, and `BuildingTimeEnd` does not look at the clock
    // again.
    TimerManager::StartTimer({this, &LandBase::BuildingTimeEnd}, static_cast<float>(left.TotalSeconds() - 1));
}

void LandBase::StopBuidingTimer() { TimerManager::StopTimer(Callback(this, &LandBase::BuildingTimeEnd)); }

void LandBase::BuildingTimeEnd() {
    StopBuidingTimer();
    // Cleared before `UpdateLandStatus`, whose save then stores the land without a construction
    // time.
    m_buildDateTime = 0;
    ParkControl::Instance().UpdateLandStatus(*this, Land_Using);
}

void LandBase::CalculateProdeceStarTime() {
    // Needs a ride on the land: `PutParkDevice` sets it first, and the constructor never leaves a
    // land without one in `Land_Using`.
    TimerManager::StartTimer({this, &LandBase::ProduceStar}, static_cast<float>(m_parkBase->Table.CD), true);
}

void LandBase::StopCalculateProduceStar() { TimerManager::StopTimer(Callback(this, &LandBase::ProduceStar)); }

// There is one star at most for each visitor of the world.
void LandBase::ProduceStar() {
    // With three visitors and three stars nothing is added. Stars already made stay when visitors
    // leave.
    if (m_produceStarNum >= Main::Instance->PetRoleManager->GetRoleNum()) return;
    ++m_produceStarNum;
    ParkControl::Instance().RedrawLand(*this);
    ParkControl::Instance().SaveLandData();
}

void LandBase::ReduceStar() {
    m_produceStarNum = std::max(0, m_produceStarNum - 1);
    ParkControl::Instance().SaveLandData();
}

}  // namespace tuvo
