/*
 * Gives the pet world messages their field numbers, used alike for writing and reading.
 * UploadPetInfo and PetOpList reach PetLandInfo and PetBuildInfo through nested records, so those
 * two are described again for each land.
 */
#include "net/messages/PetWorld.h"

#include "engine/core/Fields.h"

namespace tuvo::Cmd {

void PetBuildInfo::Describe(engine::Fields& fields) {
    fields.Add("id", id, 1)
        .Add("plantTime", plantTime, 2)
        .Optional("stolenTimes", stolenTimes, 3)
        .Optional("IsRipe", IsRipe, 4)
        .Keep(unknown);
}

void PetLandInfo::Describe(engine::Fields& fields) {
    fields.Add("id", id, 1).Add("isHasBuild", isHasBuild, 2).Add("build", build, 3).Keep(unknown);
}

// The first three lists hold the same type, so only their numbers tell them apart; swapped numbers
// would raise no error.
void PetInfo::Describe(engine::Fields& fields) {
    fields.Add("farmInfo", farmInfo, 1)
        .Add("pastureInfo", pastureInfo, 2)
        .Add("parkInfo", parkInfo, 3)
        .Add("roles", roles, 4)
        .Optional("dogTime", dogTime, 5)
        .Keep(unknown);
}

void UploadPetInfo::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("petInfo", petInfo, 2).Keep(unknown);
}

void ReturnPetInfo::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("time", time, 3).Keep(unknown);
}

// `opType` does not decide which land is written; each one present is.
void PetOpInfo::Describe(engine::Fields& fields) {
    fields.Add("opType", opType, 1).Add("farmInfo", farmInfo, 2).Add("pastureInfo", pastureInfo, 3).Keep(unknown);
}

void PetOpList::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("visitId", visitId, 2).Add("lists", lists, 3).Keep(unknown);
}

}  // namespace tuvo::Cmd
