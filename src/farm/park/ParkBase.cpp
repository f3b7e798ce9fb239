/*
 * Holds a ride's status and runs its offer of a visitor. `SetCallCharacterTime` stores the role
 * with its start time, saves and arms a timer; when that fires, `CallCharacterTimeEnd` clears the
 * offer through the same method with 0 and redraws the lands. A change of status alone is not
 * saved here.
 */
#include "farm/park/ParkBase.h"

#include "core/Main.h"
#include "core/TimerManager.h"
#include "data/tables/TableManager.h"
#include "farm/FarmRules.h"
#include "farm/park/ParkControl.h"
#include "net/ServiceTime.h"

namespace tuvo {

ParkBase::ParkBase(const ParkData& data)
    : Table(Main::Instance->TableManager->GetRow<KursaalFacilityTable>(data.ParkID)), m_data(data) {
    if (m_data.ParkStats == ParkDeviceStatus::Lock) UpdateParkLockStatus();
}

void ParkBase::UpdateParkLockStatus() {
    m_data.ParkStats = FarmRules::PlayerLevel() >= Table.Level ? ParkDeviceStatus::Buy : ParkDeviceStatus::Lock;
}

void ParkBase::SetCallCharacterTime(int roleId) {
    m_data.CallCharacterID = roleId;
    m_data.CallCharacterTime = roleId != 0 ? ServiceTime::CurUnixTime() : 0;
    ParkControl::Instance().SaveParkData();
    // Role 0 must not go on to the timer: with no time left it would end the offer, which calls
    // this method with 0 again, without end.
    if (roleId != 0) CalculateCallCharacterTime();
}

void ParkBase::CalculateCallCharacterTime() {
    const TimeSpan left = ServiceTime::MatureRemain(m_data.CallCharacterTime, OfferSeconds);
    if (left == TimeSpan()) return CallCharacterTimeEnd();
    StopCallCharacterTimer();
    TimerManager::StartTimer({this, &ParkBase::CallCharacterTimeEnd}, static_cast<float>(left.TotalSeconds() - 1));
}

void ParkBase::StopCallCharacterTimer() { TimerManager::StopTimer(Callback(this, &ParkBase::CallCharacterTimeEnd)); }

void ParkBase::CallCharacterTimeEnd() {
    SetCallCharacterTime(0);
    StopCallCharacterTimer();
    ParkControl::Instance().RedrawLands();
}

}  // namespace tuvo
