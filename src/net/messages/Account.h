#pragma once

#include "net/messages/Common.h"

// The player's account: backup, shares, sign-in, gift codes and promotions.
namespace tuvo::Cmd {

struct InitData {
    Text mac{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

// The account record. The item, food and pet texts are JSON.
struct UserInfo {
    Text name{};
    Text exp{};
    int coin = 0;
    int diamond = 0;
    Text itemUserInfo{};
    Text itemUserBought{};
    bool isDoubleCoin = false;
    int eggUser = 0;  // the stock to give, as with flowers
    int flowerUser = 0;
    Text farmUserInfo{};
    Text foodUserInfo{};
    int userRole = 0;
    int userHead = 0;
    bool isFirstShare = false;
    std::string reg_time{};  // only in the server's copy
    std::string extra{};     // the player's age entry
    bool vip = false;
    std::string petInfo{};
    // What was paid for beyond the add-ons: the camera's characters, as JSON of their ids, and the picture book.
    std::string photoUserBought{};
    bool isBuyPaint = false;
    // The packages bought and the passes that run for a time, as JSON.
    std::string giftUserInfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

// Uploads the account; without `userinfo` it asks for the server's copy.
struct SetUserBak {
    Text mac{};
    std::optional<UserInfo> userinfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnUserBak {
    Status status{};
    Text info{};
    std::optional<UserInfo> message{};
    std::string time{};
    int id = 0;  // the share id
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnShareBak {
    Status status{};
    Text info{};
    int all_times = 0;
    int day_times = 0;
    int current_times = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct SigninInfo {
    int signinId = 0;
    Text lastTime{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

// Records a sign-in; without `signininfo` it asks for the last one.
struct SetSignin {
    Text mac{};
    std::optional<SigninInfo> signininfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ReturnSignin {
    Status status{};
    Text info{};
    std::optional<SigninInfo> signininfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ExchangeSend {
    Text mac{};
    Text code{};
    Text channel{};
    // Which ask this is, the same each time a device asks again a code whose answer it never had, so that the server
    // tells it apart from the ask of another device of the account.
    std::string ask{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ResultExchange {
    Status status{};
    Text info{};
    std::vector<ExchangeItem> items{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ChannelSend {
    Text mac{};
    Text channel{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct ResultChannel {
    Status status{};
    Text info{};
    bool is_show = false;
    int type = 0;
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct UserInfoExtra {
    Text user_name{};
    Text phone{};
    Text province{};
    Text city{};
    Text address{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct SubmitAddressInfo {
    Text mac{};
    std::optional<UserInfoExtra> addressInfo{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

struct DLLog {
    Text mac{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

// SUCCESS means that the partner app was installed through the game.
struct DLRecordRet {
    Status status{};
    std::string info{};
    UnknownFields unknown{};

    void Describe(engine::Fields& fields);
};

}  // namespace tuvo::Cmd
