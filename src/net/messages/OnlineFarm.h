/*
 * Holds the farm messages as plain structs whose members start at zero or empty, and a field
 * missing from the bytes keeps that start value. LandInfo, with its CropInfo, is shared by the
 * backup, the operations and the message items, so a change to it reaches all three. A member
 * travels only if its struct's Describe lists it.
 */
#pragma once

#include "net/messages/Common.h"

// The online farm's backup, visits and messages.
namespace tuvo::Cmd {

// Reading or writing a number without a name throws, so a new value must also be added to
// EnumNames.
enum class CropBuff { Thirsty = 1, Insects };
constexpr std::string_view EnumNames(CropBuff) { return "Thirsty=1 Insects"; }

enum class FarmOpType { helpWater = 1, helpKillInsects, steal };
// Names count up from the one given: helpKillInsects is 2 and steal is 3, in the enum's order.
constexpr std::string_view EnumNames(FarmOpType) { return "helpWater=1 helpKillInsects steal"; }

struct CropInfo {
    int id = 0;
    Text plantTime{};
    std::vector<CropBuff> states{};
    bool stealable = false;
    int stolenTimes = 0;
    // Raw bytes, keys included, of fields Describe does not list; they are written back after the
    // listed ones.
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct LandInfo {
    int id = 0;
    bool isHasCrop = false;
    // Empty when no crop field came, whatever `isHasCrop` says.
    std::optional<CropInfo> crop{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FarmInfo {
    std::string mac{};
    std::vector<LandInfo> lands{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FarmServiceTime {
    Status status{};
    Text info{};
    Text time{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct VisitFarmInfo {
    Text mac{};
    Text visitId{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FarmUserInfo {
    int visitId = 0;
    Text name{};
    Text exp{};
    std::string avatar{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnFarmInfo {
    Status status{};
    Text info{};
    std::optional<FarmUserInfo> userinfo{};
    std::optional<FarmInfo> message{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FarmOpInfo {
    std::optional<LandInfo> land{};
    // Starts at 0, which has no name, so writing throws until an operation is set.
    FarmOpType opType{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FarmOpInfoList {
    Text mac{};
    int visitId = 0;
    std::vector<FarmOpInfo> lists{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct NormalBoolRet {
    Status status{};
    Text info{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FarmMessageReqInfo {
    Text mac{};
    // Set by a game that takes each item of the answer once, so that the server may hand each out again in case an
    // answer was lost. An older game took each one as new, and is handed each once.
    bool again = false;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FarmMsgItemInfo {
    std::optional<FarmUserInfo> userinfo{};
    Text time{};
    FarmOpType opType{};
    std::vector<LandInfo> lands{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FarmMessageInfo {
    Status status{};
    Text info{};
    std::vector<FarmMsgItemInfo> lists{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

}  // namespace tuvo::Cmd
