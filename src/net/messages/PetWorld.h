/*
 * Holds the pet world's messages as structs that nest from a land's build up to the whole world.
 * ReturnOtherInfo also carries a PetInfo, so a change here alters visit answers as well as the
 * upload. Members start at zero or empty and stay so when the bytes lack them.
 */
#pragma once

#include "net/messages/Common.h"

// The outdoor world's backup, and what visitors take from it.
namespace tuvo::Cmd {

// 0 has no name, and the serializer throws on it in either direction.
enum class PetOpType { P_FARM = 1, P_PASTURE };
constexpr std::string_view EnumNames(PetOpType) { return "P_FARM=1 P_PASTURE"; }

struct PetBuildInfo {
    int id = 0;
    Text plantTime{};
    int stolenTimes = 0;
    bool IsRipe = false;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

// One farm field, pasture slot or park land.
struct PetLandInfo {
    int id = 0;
    bool isHasBuild = false;
    // Not tied to `isHasBuild`: either can be set without the other.
    std::optional<PetBuildInfo> build{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct PetInfo {
    std::vector<PetLandInfo> farmInfo{};
    std::vector<PetLandInfo> pastureInfo{};
    std::vector<PetLandInfo> parkInfo{};
    Text roles{};  // ids joined by commas
    std::string dogTime{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct UploadPetInfo {
    Text mac{};
    std::optional<PetInfo> petInfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnPetInfo {
    Status status{};
    Text info{};
    Text time{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct PetOpInfo {
    // Must be set before writing, since it starts at 0.
    PetOpType opType{};
    std::optional<PetLandInfo> farmInfo{};
    std::optional<PetLandInfo> pastureInfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct PetOpList {
    Text mac{};
    int visitId = 0;
    std::vector<PetOpInfo> lists{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

}  // namespace tuvo::Cmd
