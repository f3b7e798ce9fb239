#pragma once

#include "net/messages/Common.h"

// Outings, their energy, photos and rewards.
namespace tuvo::Cmd {

struct InitDeliveryData {
    Text mac{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct PhotoInfo {
    Text photo_id{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnDeliveryData {
    Status status{};
    Text info{};
    int energy = 0;
    int total_photo_num = 0;
    std::vector<PhotoInfo> my_photo_info{};
    std::string bonus_energy_time{};
    int reward_id = 0;  // the threshold claimed last
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct Travel {
    Text mac{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct TakePhoto {
    Status status{};
    Text info{};
    std::optional<PhotoInfo> photo_info{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct AddEnergy {
    Text mac{};
    int num = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnAddEnergy {
    Status status{};
    Text info{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct DeliveryReward {
    Text mac{};
    int reward_id = 0;
    // Which claim this is, the same when a device asks again a claim whose answer it never had.
    std::string ask{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

}  // namespace tuvo::Cmd
