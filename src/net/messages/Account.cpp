/*
 * Lists, for each account message, the fields that are written and read, each with its name and
 * its number. On the protobuf wire a field is known by its number alone, so a number must keep its
 * field and its type, and a new field needs a number not used before in that message. Each list
 * ends by keeping the unknown fields, so that a record from a newer peer loses nothing when it is
 * written again.
 */
#include "net/messages/Account.h"

#include "engine/core/Fields.h"

namespace tuvo::Cmd {

void InitData::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Keep(unknown); }

// The first fourteen fields are written even when zero, false or empty, so a balance of 0 coins is
// stated outright. The later ones are left out at their default: a record without number 17 has
// vip false, whether the writer meant that or did not know the field.
void UserInfo::Describe(engine::Fields& fields) {
    fields.Add("name", name, 1)
        .Add("exp", exp, 2)
        .Add("coin", coin, 3)
        .Add("diamond", diamond, 4)
        .Add("itemUserInfo", itemUserInfo, 5)
        .Add("itemUserBought", itemUserBought, 6)
        .Add("isDoubleCoin", isDoubleCoin, 7)
        .Add("eggUser", eggUser, 8)
        .Add("flowerUser", flowerUser, 9)
        .Add("farmUserInfo", farmUserInfo, 10)
        .Add("foodUserInfo", foodUserInfo, 11)
        .Add("userRole", userRole, 12)
        .Add("userHead", userHead, 13)
        .Add("isFirstShare", isFirstShare, 14)
        .Optional("reg_time", reg_time, 15)
        .Optional("extra", extra, 16)
        .Optional("vip", vip, 17)
        .Optional("petInfo", petInfo, 18)
        .Optional("photoUserBought", photoUserBought, 19)
        .Optional("isBuyPaint", isBuyPaint, 20)
        .Optional("giftUserInfo", giftUserInfo, 21)
        .Keep(unknown);
}

void SetUserBak::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("userinfo", userinfo, 2).Keep(unknown);
}

// An id of 0 and an empty time are not written, so neither can be told from a reply that carries
// none.
void ReturnUserBak::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1)
        .Add("info", info, 2)
        .Add("message", message, 3)
        .Optional("time", time, 4)
        .Optional("id", id, 5)
        .Keep(unknown);
}

void ReturnShareBak::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1)
        .Add("info", info, 2)
        .Add("all_times", all_times, 3)
        .Add("day_times", day_times, 4)
        .Add("current_times", current_times, 5)
        .Keep(unknown);
}

void SigninInfo::Describe(engine::Fields& fields) {
    fields.Add("signinId", signinId, 1).Add("lastTime", lastTime, 2).Keep(unknown);
}

void SetSignin::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("signininfo", signininfo, 2).Keep(unknown);
}

void ReturnSignin::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("signininfo", signininfo, 3).Keep(unknown);
}

// An empty ask is left off the wire, so such a request looks the same as one from a game that does
// not know the field.
void ExchangeSend::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("code", code, 2).Add("channel", channel, 3).Optional("ask", ask, 4).Keep(unknown);
}

void ResultExchange::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("items", items, 3).Keep(unknown);
}

void ChannelSend::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("channel", channel, 2).Keep(unknown);
}

// A missing is_show reads as false and a missing type as 0, so a reply with only status and info
// shows nothing.
void ResultChannel::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1)
        .Add("info", info, 2)
        .Optional("is_show", is_show, 3)
        .Optional("type", type, 4)
        .Keep(unknown);
}

void UserInfoExtra::Describe(engine::Fields& fields) {
    fields.Add("user_name", user_name, 1)
        .Add("phone", phone, 2)
        .Add("province", province, 3)
        .Add("city", city, 4)
        .Add("address", address, 5)
        .Keep(unknown);
}

void SubmitAddressInfo::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("addressInfo", addressInfo, 2).Keep(unknown);
}

void DLLog::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Keep(unknown); }

// Here info is a plain string, left out when empty, while the other replies in this file have a
// required text.
void DLRecordRet::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Optional("info", info, 2).Keep(unknown);
}

}  // namespace tuvo::Cmd
