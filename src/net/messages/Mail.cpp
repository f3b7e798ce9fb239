/*
 * Field lists of the mailbox and news messages: requests name the player, and replies carry a
 * status, a reason and a list of entries, which nest their own rewards. The numbers identify the
 * fields on the wire and must stay as they are.
 */
#include "net/messages/Mail.h"

#include "engine/core/Fields.h"

namespace tuvo::Cmd {

// With again false, field 2 is absent, just as in a request from a game that does not know it.
void GetEmail::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Optional("again", again, 2).Keep(unknown); }

void Bonus::Describe(engine::Fields& fields) { fields.Add("id", id, 1).Add("num", num, 2).Keep(unknown); }

// An unset type is 0, which no EmailType names, as they start at 1.
void EmailInfo::Describe(engine::Fields& fields) {
    fields.Add("mail_id", mail_id, 1)
        .Add("send_time", send_time, 2)
        .Add("expire_time", expire_time, 3)
        .Add("type", type, 4)
        .Optional("send_id", send_id, 5)
        .Optional("receiver_id", receiver_id, 6)
        .Add("title", title, 7)
        .Add("content", content, 8)
        .Add("bonusExtra", bonusExtra, 9)
        .Keep(unknown);
}

void ReturnEmailList::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("lists", lists, 3).Keep(unknown);
}

void GetNews::Describe(engine::Fields& fields) { fields.Add("mac", mac, 1).Add("time", time, 2).Keep(unknown); }

void NewsReward::Describe(engine::Fields& fields) { fields.Add("id", id, 1).Add("num", num, 2).Keep(unknown); }

// If entries are remembered by their encoding, as TakenOnce does, changing a number or turning Add
// into Optional here changes their digests, and old ones would count as new.
void NewsInfo::Describe(engine::Fields& fields) {
    fields.Add("id", id, 1)
        .Add("type", type, 2)
        .Add("content", content, 3)
        .Optional("visitId", visitId, 4)
        .Optional("userHead", userHead, 5)
        .Add("lists", lists, 6)
        .Keep(unknown);
}

void ReturnNewsList::Describe(engine::Fields& fields) {
    fields.Add("status", status, 1).Add("info", info, 2).Add("lists", lists, 3).Keep(unknown);
}

}  // namespace tuvo::Cmd
