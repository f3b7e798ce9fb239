/*
 * Plain records for the state of the park's rides and lands, with the two status enums they use.
 * Each record hands its fields, under text names, to `Describe`, and the two wrapper structs hold
 * one list each, of rides or of lands. A fresh record starts out locked, with zero for every id,
 * count and time.
 */
#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// `Land_Plus` is open and empty.
enum class LandStatus { Land_Lock, Land_Plus, Land_Building, Land_Using };
// The names stand in the order of the enumerators above, so a status added to one has to go in at
// the same place in the other.
constexpr std::string_view EnumNames(LandStatus) { return "Land_Lock Land_Plus Land_Building Land_Using"; }

// `Put` is owned but stands on no land.
enum class ParkDeviceStatus { Lock, Buy, Put, Using };
constexpr std::string_view EnumNames(ParkDeviceStatus) { return "Lock Buy Put Using"; }

struct ParkData {
    int ParkID = 0;
    int CallCharacterID = 0;
    std::int64_t CallCharacterTime = 0;
    ParkDeviceStatus ParkStats = ParkDeviceStatus::Lock;

    void Describe(Fields& fields) {
        fields.Add("ParkID", ParkID).Add("CallCharacterID", CallCharacterID);
        fields.Add("CallCharacterTime", CallCharacterTime).Add("ParkStats", ParkStats);
    }
};

struct ParkLocalDataInfo {
    std::vector<ParkData> ParkLocalData;

    void Describe(Fields& fields) { fields.Add("ParkLocalData", ParkLocalData); }
};

struct LandData {
    int LandID = 0;
    int ProduceStarNum = 0;
    // The member hides the enum of the same name, hence the qualified type. Before `::` only types
    // and namespaces are looked up, so the initializer still finds the enum.
    tuvo::LandStatus LandStatus = LandStatus::Land_Lock;
    ParkDeviceStatus ParkStatus = ParkDeviceStatus::Lock;
    int ParkDeviceID = 0;
    std::int64_t BuildDateTime = 0;

    void Describe(Fields& fields) {
        fields.Add("LandID", LandID).Add("ProduceStarNum", ProduceStarNum).Add("LandStatus", LandStatus);
        fields.Add("ParkStatus", ParkStatus).Add("ParkDeviceID", ParkDeviceID).Add("BuildDateTime", BuildDateTime);
    }
};

struct LandLocalDataInfo {
    std::vector<LandData> LandLocalData;

    void Describe(Fields& fields) { fields.Add("LandLocalData", LandLocalData); }
};

}  // namespace tuvo
