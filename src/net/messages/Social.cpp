/*
 * Numbers the fields of the friend, visit and gift messages for the serializer, which uses each
 * list in both directions. FriendInfo and VisitUserInfo are each nested in more than one answer,
 * so a change to their numbers reaches all of those. Numbers belong to one message alone:
 * `friendInfo` is 3 in ReturnFriendList but 5 in ReturnFansList.
 */
#include "net/messages/Social.h"

#include "engine/core/Fields.h"

namespace tuvo::Cmd {

// The four optional fields are left out at false or empty, and a reader then keeps the struct's
// start values, which are the same.
void FriendInfo::Describe(engine::Fields& fields) {
    fields.Add("id", id, 1)
        .Add("name", name, 2)
        .Add("userHead", userHead, 3)
        .Add("exp", exp, 4)
        .Optional("stolenFlag", stolenFlag, 5)
        .Optional("vip", vip, 6)
        .Optional("is_npc", is_npc, 7)
        .Optional("game_score", game_score, 8)
        .Keep(unknown);
}

void GetFriendList::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Keep(unknown); }

void ReturnFriendList::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1)
        .Add("info", info, 2)
        .Add("friendInfo", friendInfo, 3)
        .Optional("myEggNum", myEggNum, 4)
        .Optional("myFlowerNum", myFlowerNum, 5)
        .Optional("myFansNum", myFansNum, 6)
        .Keep(unknown);
}

// Shares its layout with UnfollowFriend, so the bytes do not tell the two apart; the caller has to
// know which type to read.
void FollowFriend::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Add("id", id, 2).Keep(unknown); }

// Uses the same key, 16, for each id as FollowFriend does for its one. Read as a FollowFriend, ids
// 5 and 7 would leave 7.
void FollowFriends::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Add("id", id, 2).Keep(unknown); }

void UnfollowFriend::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Add("id", id, 2).Keep(unknown); }

void SearchFriend::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Keep(unknown); }

void ReturnFriendInfo::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("friendInfo", friendInfo, 3).Keep(unknown);
}

void GetFansList::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1)
        .Optional("offset", offset, 2)
        .Optional("page", page, 3)
        .Optional("page_size", page_size, 4)
        .Keep(unknown);
}

void ReturnFansList::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1)
        .Add("info", info, 2)
        .Optional("page", page, 3)
        .Optional("total", total, 4)
        .Add("friendInfo", friendInfo, 5)
        .Keep(unknown);
}

void RequestFriendMsg::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Optional("again", again, 2).Keep(unknown);
}

// A `type` outside FriendMsgType throws, and as these are nested in FriendMsgInfo, one such entry
// fails the whole answer.
void FriendMessage::Describe(engine::Fields& fields) {
    fields.Add("time", time, 1)
        .Add("type", type, 2)
        .Add("name", name, 3)
        .Add("visitId", visitId, 4)
        .Optional("userHead", userHead, 5)
        .Optional("exp", exp, 6)
        .Optional("jsonExtend", jsonExtend, 7)
        .Optional("vip", vip, 8)
        .Keep(unknown);
}

void FriendMsgInfo::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("msgs", msgs, 3).Keep(unknown);
}

// With `type` 0 no key for it is sent, and the reader is left with its own 0.
void GetVisitUserInfo::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Optional("visitId", visitId, 2).Optional("type", type, 3).Keep(unknown);
}

void VisitUserInfo::Describe(engine::Fields& fields) {
    fields.Add("id", id, 1)
        .Add("name", name, 2)
        .Add("exp", exp, 3)
        .Add("eggNum", eggNum, 4)
        .Add("flowerNum", flowerNum, 5)
        .Add("itemInfo", itemInfo, 6)
        .Add("userHead", userHead, 7)
        .Optional("vip", vip, 8)
        .Keep(unknown);
}

void ReturnVisitUserInfo::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("message", message, 3).Keep(unknown);
}

// The two records are independent: a missing one writes nothing and stays empty on reading.
void ReturnOtherInfo::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1)
        .Add("info", info, 2)
        .Add("userInfo", userInfo, 3)
        .Add("petInfo", petInfo, 4)
        .Keep(unknown);
}

void GiveGift::Describe(engine::Fields& fields) {
    fields.Add("mac", mac, 1).Add("visitId", visitId, 2).Add("type", type, 3).Optional("ask", ask, 4).Keep(unknown);
}

// `type` is a plain number here, so it is not checked against GiftType as in GiveGift.
void ReturnGiveGift::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1)
        .Add("info", info, 2)
        .Optional("message", message, 3)
        .Optional("type", type, 4)
        .Keep(unknown);
}

}  // namespace tuvo::Cmd
