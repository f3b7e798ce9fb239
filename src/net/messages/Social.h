#pragma once

#include "net/messages/PetWorld.h"

// Friends, their notifications, and visits.
namespace tuvo::Cmd {

enum class FriendMsgType { F_EGG = 1, F_FLOWER, F_FARM, F_PASTURE, F_FOLLOW, F_CHALLENGE, F_RESULT };
constexpr std::string_view EnumNames(FriendMsgType) {
    return "F_EGG=1 F_FLOWER F_FARM F_PASTURE F_FOLLOW F_CHALLENGE F_RESULT";
}

enum class GiftType { GIFT_EGG = 1, GIFT_FLOWER };
constexpr std::string_view EnumNames(GiftType) { return "GIFT_EGG=1 GIFT_FLOWER"; }

struct FriendInfo {
    int id = 0;
    Text name{};
    int userHead = 0;
    Text exp{};
    bool stolenFlag = false;
    bool vip = false;
    bool is_npc = false;
    std::string game_score{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct GetFriendList {
    Text mac{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnFriendList {
    Status status{};
    Text info{};
    std::vector<FriendInfo> friendInfo{};
    int myEggNum = 0;
    int myFlowerNum = 0;
    int myFansNum = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FollowFriend {
    Text mac{};
    int id = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FollowFriends {
    Text mac{};
    std::vector<int> id{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct UnfollowFriend {
    Text mac{};
    int id = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

// The only request whose `mac` is not the sender's id but the one searched for.
struct SearchFriend {
    Text mac{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnFriendInfo {
    Status status{};
    Text info{};
    std::optional<FriendInfo> friendInfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct GetFansList {
    Text mac{};
    int offset = 0;
    int page = 0;
    int page_size = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnFansList {
    Status status{};
    Text info{};
    int page = 0;
    int total = 0;
    std::vector<FriendInfo> friendInfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct RequestFriendMsg {
    Text mac{};
    // Set by a game that takes each item of the answer once, so that the server may hand each out again in case an
    // answer was lost. An older game took each one as new, and is handed each once.
    bool again = false;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FriendMessage {
    Text time{};
    FriendMsgType type{};
    Text name{};
    int visitId = 0;
    int userHead = 0;
    std::string exp{};
    std::string jsonExtend{};
    bool vip = false;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct FriendMsgInfo {
    Status status{};
    Text info{};
    std::vector<FriendMessage> msgs{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

// Type 0 visits `visitId`, 1 a random player, 2 a random pet world.
struct GetVisitUserInfo {
    Text mac{};
    int visitId = 0;
    int type = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct VisitUserInfo {
    int id = 0;
    Text name{};
    Text exp{};
    int eggNum = 0;
    int flowerNum = 0;
    Text itemInfo{};
    int userHead = 0;
    bool vip = false;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnVisitUserInfo {
    Status status{};
    Text info{};
    std::optional<VisitUserInfo> message{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnOtherInfo {
    Status status{};
    Text info{};
    std::optional<VisitUserInfo> userInfo{};
    std::optional<PetInfo> petInfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct GiveGift {
    Text mac{};
    int visitId = 0;
    GiftType type{};
    // Which gift this is, the same when a game asks again a gift whose answer it never had.
    std::string ask{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnGiveGift {
    Status status{};
    Text info{};
    std::string message{};
    int type = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

}  // namespace tuvo::Cmd
