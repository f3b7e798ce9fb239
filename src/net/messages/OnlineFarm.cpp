/*
 * Lists the fields of the farm messages with their wire numbers. CmdSerializer walks the same list
 * for writing and for reading, so one entry serves both directions. Keep hands over the store for
 * fields that arrive under other numbers. A field must hold on to its number, or bytes written
 * before a change land in the wrong member.
 */
#include "net/messages/OnlineFarm.h"

#include "engine/core/Fields.h"

namespace tuvo::Cmd {

// Each state gets its own key when written: Thirsty and Insects give the bytes 24, 1, 24, 2.
void CropInfo::Describe(engine::Fields& fields) {
    fields.Add("id", id, 1)
        .Add("plantTime", plantTime, 2)
        .Add("states", states, 3)
        .Add("stealable", stealable, 4)
        .Optional("stolenTimes", stolenTimes, 5)
        .Keep(unknown);
}

// An empty `crop` writes nothing although it is listed with Add, and nothing here ties it to
// `isHasCrop`.
void LandInfo::Describe(engine::Fields& fields) {
    fields.Add("id", id, 1).Add("isHasCrop", isHasCrop, 2).Add("crop", crop, 3).Keep(unknown);
}

void FarmInfo::Describe(engine::Fields& fields) { fields.Optional("mac", mac, 1).Add("lands", lands, 2).Keep(unknown); }

void FarmServiceTime::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("time", time, 3).Keep(unknown);
}

// `visitId` is text here but a number in FarmOpInfoList, so neither message can read the other's
// bytes.
void VisitFarmInfo::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("visitId", visitId, 2).Keep(unknown);
}

void FarmUserInfo::Describe(engine::Fields& fields) {
    fields.Add("visitId", visitId, 1)
        .Add("name", name, 2)
        .Add("exp", exp, 3)
        .Optional("avatar", avatar, 4)
        .Keep(unknown);
}

void ReturnFarmInfo::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1)
        .Add("info", info, 2)
        .Add("userinfo", userinfo, 3)
        .Add("message", message, 4)
        .Keep(unknown);
}

void FarmOpInfo::Describe(engine::Fields& fields) {
    fields.Add("land", land, 1).Add("opType", opType, 2).Keep(unknown);
}

void FarmOpInfoList::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("visitId", visitId, 2).Add("lists", lists, 3).Keep(unknown);
}

void NormalBoolRet::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Keep(unknown);
}

void FarmMessageReqInfo::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Optional("again", again, 2).Keep(unknown);
}

void FarmMsgItemInfo::Describe(engine::Fields& fields) {
    fields.Add("userinfo", userinfo, 1)
        .Add("time", time, 2)
        .Add("opType", opType, 3)
        .Add("lands", lands, 4)
        .Keep(unknown);
}

void FarmMessageInfo::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("lists", lists, 3).Keep(unknown);
}

}  // namespace tuvo::Cmd
