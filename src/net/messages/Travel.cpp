/*
 * Binds the members of the outing messages to field names and numbers, one chain of calls per
 * message. Within a message the numbers run up from 1 without a repeat, and the chain ends by
 * handing the message's unknown member to Keep.
 */
#include "net/messages/Travel.h"

#include "engine/core/Fields.h"

namespace tuvo::Cmd {

void InitDeliveryData::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Keep(unknown); }

void PhotoInfo::Describe(engine::Fields& fields) { fields.Add("photo_id", photo_id, 1).Keep(unknown); }

void ReturnDeliveryData::Describe(engine::Fields& fields) {
    // The four Optional members are plain values, not std::optional, so a struct with energy 0
    // does not tell whether the field was absent or zero.
    fields.Add("status", status, 1)
        .Add("info", info, 2)
        .Optional("energy", energy, 3)
        .Optional("total_photo_num", total_photo_num, 4)
        .Add("my_photo_info", my_photo_info, 5)
        .Optional("bonus_energy_time", bonus_energy_time, 6)
        .Optional("reward_id", reward_id, 7)
        .Keep(unknown);
}

void Travel::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Keep(unknown); }

void TakePhoto::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("photo_info", photo_info, 3).Keep(unknown);
}

void AddEnergy::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Add("num", num, 2).Keep(unknown); }

void ReturnAddEnergy::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Keep(unknown);
}

void DeliveryReward::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("reward_id", reward_id, 2).Optional("ask", ask, 3).Keep(unknown);
}

}  // namespace tuvo::Cmd
