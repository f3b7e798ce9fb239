#include "engine/storage/Records.h"
#include "net/messages/JsonSerialization.h"
#include "net/messages/Protocol.h"
#include "server/CommandHelpers.h"
#include "server/Commands.h"
#include "server/NoticeRecords.h"

// Friends, notices, mail, visits, gifts and steals.
namespace tuvo {
namespace {

using Record = PlayerStore::Record;
using BuiltIn = PlayerStore::BuiltIn;
using Cmd::FriendMsgType;

constexpr int FansPage = 20;
constexpr int MostNotices = 100;
constexpr int MostMails = 50;
constexpr int FruitGame = 1;
constexpr int64_t MailLifetime = 30 * 86'400;
constexpr int WelcomeCoins = 200;
constexpr int WelcomeDiamonds = 5;
constexpr int Coins = 990001;
constexpr int Diamonds = 990004;
constexpr int Plots = 16;

std::string Decimal(int64_t value) { return std::to_string(value); }

// A valid list of add-on ids, or an empty one: the visiting game reads nothing else.
std::string AddOnsOf(const Cmd::UserInfo& account) {
    const auto list = Records::FromJson<JsonSerialization<int>>(TextOf(account.itemUserInfo));
    return Records::ToJson(list.value_or(JsonSerialization<int>{}));
}

// The longest name that a player can give in the game, in code points.
constexpr size_t LongestName = 10;

// A name as the game lets a player give it: on one line, without control characters, and no longer than that.
std::string ShownName(const std::string& name) {
    std::u32string shown;
    for (const char32_t c : DecodeUtf8(name)) {
        if (!IsControlOrLineBreak(c) && shown.size() < LongestName) shown += c;
    }
    return EncodeUtf8(shown);
}

std::optional<int64_t> TimeOf(const Cmd::PetBuildInfo& build) {
    const auto time = ParseLong(TextOf(build.plantTime));
    if (!time || *time <= 0) return std::nullopt;
    return time;
}

}  // namespace

void Commands::Welcome(int32_t newcomer, int64_t now) {
    for (int32_t friendId : m_players.BuiltIns(BuiltIn::Friend)) m_social.Follow(newcomer, friendId, now);
    const auto fans = m_players.BuiltIns(BuiltIn::Fan);
    for (int32_t fan : fans) m_social.Follow(fan, newcomer, now);

    Cmd::EmailInfo mail;
    mail.send_time = Decimal(now);
    mail.expire_time = Decimal(now + MailLifetime);
    mail.type = Cmd::EmailType::GENERAL_MAIL;
    mail.receiver_id = newcomer;
    mail.title = "欢迎来玩";
    mail.content = "你好呀！新朋友们已经在等你啦，去拜访他们的家吧。这是给你的见面礼。";
    mail.bonusExtra = {{Coins, WelcomeCoins}, {Diamonds, WelcomeDiamonds}};
    m_social.Post(newcomer, Protocol::ProtoBufSerialize(mail));

    const auto friends = m_players.BuiltIns(BuiltIn::Friend);
    if (!fans.empty()) Notify(newcomer, fans.front(), FriendMsgType::F_FOLLOW, now);
    if (friends.empty()) return;
    m_social.Give(newcomer, SocialStore::Gift::Flower);
    Notify(newcomer, friends.front(), FriendMsgType::F_FLOWER, now);
    const int32_t challenger = friends[friends.size() / 2];
    const int score = m_social.Best(challenger, FruitGame);
    m_social.Challenge(challenger, newcomer, score);
    Notify(newcomer, challenger, FriendMsgType::F_CHALLENGE, now, Records::ToJson(Notes::Score{FruitGame, score}));
}

Cmd::UserInfo Commands::Profile(int32_t player) {
    if (const auto account = m_players.Get(player, Record::Account)) {
        auto profile = Protocol::ProtoBufDeserialize<Cmd::UserInfo>(*account);
        // Others' games show it in rows and bubbles that a name of the game's own always fits.
        if (profile.name) profile.name = ShownName(*profile.name);
        return profile;
    }
    Cmd::UserInfo defaults;
    const auto& names = m_tables.Names;
    defaults.name = names.Count() > 0 ? std::next(names.begin(), player % names.Count())->content : "新朋友";
    defaults.exp = "0";
    defaults.userHead = 1;
    defaults.itemUserInfo = Records::ToJson(JsonSerialization<int>{});
    return defaults;
}

Cmd::FriendInfo Commands::FriendOf(int32_t player) {
    const Cmd::UserInfo profile = Profile(player);
    Cmd::FriendInfo row;
    row.id = player;
    row.name = profile.name;
    row.userHead = profile.userHead;
    row.exp = TextOf(profile.exp);
    row.vip = profile.vip;
    // Only the built-in friends stay for good: a built-in fan followed back can be unfollowed like anyone.
    row.is_npc = m_players.BuiltInKind(player) == BuiltIn::Friend;
    row.game_score = Records::ToJson(Notes::Scores{{{FruitGame, m_social.Best(player, FruitGame)}}});
    return row;
}

Cmd::VisitUserInfo Commands::HostOf(int32_t player) {
    const Cmd::UserInfo profile = Profile(player);
    Cmd::VisitUserInfo host;
    host.id = player;
    host.name = profile.name;
    host.exp = TextOf(profile.exp);
    host.userHead = profile.userHead;
    host.vip = profile.vip;
    host.eggNum = m_social.Received(player, SocialStore::Gift::Egg);
    host.flowerNum = m_social.Received(player, SocialStore::Gift::Flower);
    host.itemInfo = AddOnsOf(profile);
    return host;
}

Cmd::PetInfo Commands::WorldOf(int32_t player, int64_t now) {
    const auto stored = m_players.Get(player, Record::PetWorld);
    if (!stored) {
        Cmd::PetInfo empty;
        for (int plot = 0; plot < Plots; ++plot) empty.farmInfo.push_back({plot, false});
        empty.roles = "";
        return empty;
    }
    auto world = Protocol::ProtoBufDeserialize<Cmd::PetInfo>(*stored);
    if (m_players.BuiltInKind(player) && m_builtIns.Regrow(world, now)) {
        m_players.Put(player, Record::PetWorld, Protocol::ProtoBufSerialize(world));
    }
    return world;
}

bool Commands::CanBeTaken(const Cmd::PetLandInfo& land, Cmd::PetOpType area, int64_t now) const {
    if (!land.build || land.build->stolenTimes > 0) return false;
    if (land.build->IsRipe) return true;
    const int id = land.build->id;
    std::optional<int> needs;
    if (area == Cmd::PetOpType::P_FARM) {
        if (const auto* seed = m_tables.Seeds.GetValue(id)) needs = seed->Needtime;
    } else if (const auto* pen = m_tables.Pastures.GetValue(id)) {
        needs = pen->ProduceTime;
    }
    const auto planted = TimeOf(*land.build);
    // Reckoned back from now, so that a time at the end of the range is still growing.
    return planted && needs && *planted <= now - *needs;
}

bool Commands::HasSomethingToTake(const Cmd::PetInfo& world, int64_t now) const {
    const auto takes = [&](Cmd::PetOpType area) {
        return [&, area](const Cmd::PetLandInfo& land) { return CanBeTaken(land, area, now); };
    };
    return std::ranges::any_of(world.farmInfo, takes(Cmd::PetOpType::P_FARM)) ||
           std::ranges::any_of(world.pastureInfo, takes(Cmd::PetOpType::P_PASTURE));
}

void Commands::Notify(int32_t player, int32_t sender, FriendMsgType type, int64_t now, std::string json,
                      int64_t delay) {
    const Cmd::UserInfo profile = Profile(sender);
    Cmd::FriendMessage notice;
    notice.time = Decimal(now + delay);
    notice.type = type;
    notice.name = profile.name;
    notice.visitId = sender;
    notice.userHead = profile.userHead;
    notice.exp = TextOf(profile.exp);
    notice.vip = profile.vip;
    notice.jsonExtend = std::move(json);
    m_social.Queue(player, now + delay, Protocol::ProtoBufSerialize(notice));
}

Cmd::ReturnFriendList Commands::ListFriends(Caller caller, const Cmd::GetFriendList&) {
    auto reply = ReplyWith<Cmd::ReturnFriendList>(Status::MESSAGE);
    for (int32_t friendId : m_social.Followed(caller.Id)) {
        Cmd::FriendInfo row = FriendOf(friendId);
        row.stolenFlag = HasSomethingToTake(WorldOf(friendId, caller.Now), caller.Now);
        reply.friendInfo.push_back(std::move(row));
    }
    reply.myEggNum = m_social.Received(caller.Id, SocialStore::Gift::Egg);
    reply.myFlowerNum = m_social.Received(caller.Id, SocialStore::Gift::Flower);
    reply.myFansNum = m_social.FansCount(caller.Id);
    return reply;
}

Cmd::Default_out Commands::Follow(Caller caller, const Cmd::FollowFriend& request) {
    if (request.id == caller.Id) return ReplyWith<Cmd::Default_out>(Status::FAILURE, "不能关注自己哦");
    if (!m_players.Exists(request.id)) return ReplyWith<Cmd::Default_out>(Status::FAILURE, "没有找到这个玩家");
    if (m_social.Follow(caller.Id, request.id, caller.Now)) {
        Notify(request.id, caller.Id, FriendMsgType::F_FOLLOW, caller.Now);
    }
    return ReplyWith<Cmd::Default_out>(Status::SUCCESS);
}

Cmd::Default_out Commands::FollowAll(Caller caller, const Cmd::FollowFriends& request) {
    for (int32_t id : request.id) {
        if (id == caller.Id || !m_players.Exists(id)) continue;
        if (m_social.Follow(caller.Id, id, caller.Now)) Notify(id, caller.Id, FriendMsgType::F_FOLLOW, caller.Now);
    }
    return ReplyWith<Cmd::Default_out>(Status::SUCCESS);
}

Cmd::Default_out Commands::Unfollow(Caller caller, const Cmd::UnfollowFriend& request) {
    if (request.id == caller.Id) return ReplyWith<Cmd::Default_out>(Status::FAILURE, "不能取消关注自己哦");
    if (!m_players.Exists(request.id)) return ReplyWith<Cmd::Default_out>(Status::FAILURE, "没有找到这个玩家");
    m_social.Unfollow(caller.Id, request.id);
    return ReplyWith<Cmd::Default_out>(Status::SUCCESS);
}

std::string Commands::Search(const std::string& body, int64_t) {
    const auto request = Protocol::ProtoBufDeserialize<Cmd::SearchFriend>(body);
    const auto id = ParsePositive<int32_t>(std::string(Trim(TextOf(request.mac))));
    if (!id || !m_players.Exists(*id)) {
        return Protocol::ProtoBufSerialize(ReplyWith<Cmd::ReturnFriendInfo>(Status::FAILURE, "没有找到这个玩家"));
    }
    auto reply = ReplyWith<Cmd::ReturnFriendInfo>(Status::SUCCESS);
    reply.friendInfo = FriendOf(*id);
    return Protocol::ProtoBufSerialize(reply);
}

Cmd::ReturnFansList Commands::ListFans(Caller caller, const Cmd::GetFansList& request) {
    auto reply = ReplyWith<Cmd::ReturnFansList>(Status::MESSAGE);
    reply.page = std::max(request.page, 1);
    reply.total = m_social.FansCount(caller.Id);
    int32_t after = std::max(request.offset, 0);
    // Without the last fan's id, a later page is found by counting.
    if (after == 0 && reply.page > 1) {
        const int64_t before = int64_t{reply.page - 1} * FansPage;
        if (before >= reply.total) return reply;
        after = m_social.Fans(caller.Id, 0, static_cast<int>(before)).back();
    }
    for (int32_t fan : m_social.Fans(caller.Id, after, FansPage)) reply.friendInfo.push_back(FriendOf(fan));
    return reply;
}

Cmd::FriendMsgInfo Commands::TakeNotices(Caller caller, const Cmd::RequestFriendMsg& request) {
    auto reply = ReplyWith<Cmd::FriendMsgInfo>(Status::MESSAGE);
    // An older game would show and apply a notice handed out again as a new one.
    const int64_t againFor = request.again ? HandedAgainFor : 0;
    for (const std::string& notice : m_social.TakeNotices(caller.Id, caller.Now, MostNotices, againFor)) {
        reply.msgs.push_back(Protocol::ProtoBufDeserialize<Cmd::FriendMessage>(notice));
    }
    return reply;
}

Cmd::ReturnEmailList Commands::TakeMails(Caller caller, const Cmd::GetEmail& request) {
    auto reply = ReplyWith<Cmd::ReturnEmailList>(Status::SUCCESS);
    // Nothing tells the server that an answer arrived: one lost on the way, as when the server died before it left or
    // the game closed as it came, would lose its mails. So a mail is handed out at every ask until it expires, under
    // the same id, and the game takes each id once, or until the account begins on another install. An older game,
    // which knows no ids it has taken, would pay a mail again once the player had deleted it: it is handed each once.
    for (const SocialStore::Mail& stored : m_social.Mails(caller.Id, MostMails)) {
        auto mail = Protocol::ProtoBufDeserialize<Cmd::EmailInfo>(stored.Bytes);
        if (const auto expires = ParseLong(TextOf(mail.expire_time)); expires && *expires <= caller.Now) {
            m_social.DropMail(stored.Id);
            continue;
        }
        mail.mail_id = Decimal(stored.Id);
        if (request.again) {
            m_social.HandOut(stored.Id);
        } else {
            m_social.DropMail(stored.Id);
        }
        reply.lists.push_back(std::move(mail));
    }
    return reply;
}

std::optional<int32_t> Commands::PickHost(Caller caller, const Cmd::GetVisitUserInfo& request) {
    if (request.visitId > 0) {
        // The player's own home is no visit: they could neither follow nor give gifts there.
        if (request.visitId == caller.Id || !m_players.Exists(request.visitId)) return std::nullopt;
        return request.visitId;
    }
    constexpr int RandomWorld = 2;
    std::vector<int32_t> hosts;
    if (request.type == RandomWorld) {
        for (int32_t host : m_players.Holders(Record::PetWorld, caller.Id)) {
            if (HasSomethingToTake(WorldOf(host, caller.Now), caller.Now)) hosts.push_back(host);
        }
    } else {
        hosts = m_players.Holders(Record::Account, caller.Id);
    }
    if (hosts.empty()) return std::nullopt;
    return hosts[std::uniform_int_distribution<size_t>(0, hosts.size() - 1)(m_random)];
}

Cmd::ReturnOtherInfo Commands::VisitWorld(Caller caller, const Cmd::GetVisitUserInfo& request) {
    const auto host = PickHost(caller, request);
    if (!host) return ReplyWith<Cmd::ReturnOtherInfo>(Status::FAILURE, "没有找到可以拜访的朋友");
    auto reply = ReplyWith<Cmd::ReturnOtherInfo>(Status::MESSAGE);
    reply.userInfo = HostOf(*host);
    reply.petInfo = WorldOf(*host, caller.Now);
    return reply;
}

Cmd::ReturnVisitUserInfo Commands::VisitRooms(Caller caller, const Cmd::GetVisitUserInfo& request) {
    const auto host = PickHost(caller, request);
    if (!host) return ReplyWith<Cmd::ReturnVisitUserInfo>(Status::FAILURE, "没有找到可以拜访的朋友");
    auto reply = ReplyWith<Cmd::ReturnVisitUserInfo>(Status::MESSAGE);
    reply.message = HostOf(*host);
    return reply;
}

Cmd::ReturnGiveGift Commands::GiveGift(Caller caller, const Cmd::GiveGift& request) {
    if (request.visitId == caller.Id) return ReplyWith<Cmd::ReturnGiveGift>(Status::FAILURE, "不能送给自己哦");
    auto reply = ReplyWith<Cmd::ReturnGiveGift>(Status::SUCCESS);
    // A gift asked again, its answer lost, was counted when it first came: it is answered as it was, and not again.
    if (!request.ask.empty()) {
        if (const std::optional<int> kind = m_social.GiftAsked(caller.Id, request.ask)) {
            reply.type = *kind;
            return reply;
        }
    }
    if (!m_players.Exists(request.visitId)) return ReplyWith<Cmd::ReturnGiveGift>(Status::FAILURE, "没有找到这个玩家");
    const bool egg = request.type == Cmd::GiftType::GIFT_EGG;
    m_social.Give(request.visitId, egg ? SocialStore::Gift::Egg : SocialStore::Gift::Flower);
    Notify(request.visitId, caller.Id, egg ? FriendMsgType::F_EGG : FriendMsgType::F_FLOWER, caller.Now);
    reply.type = static_cast<int>(request.type);
    if (!request.ask.empty()) m_social.KeepGiftAsk(caller.Id, request.ask, reply.type);
    return reply;
}

Cmd::Default_out Commands::Steal(Caller caller, const Cmd::PetOpList& request) {
    if (request.visitId == caller.Id || !m_players.Exists(request.visitId)) {
        return ReplyWith<Cmd::Default_out>(Status::FAILURE, "没有找到这个玩家");
    }
    const auto stored = m_players.Get(request.visitId, Record::PetWorld);
    if (!stored) return ReplyWith<Cmd::Default_out>(Status::SUCCESS);
    auto world = Protocol::ProtoBufDeserialize<Cmd::PetInfo>(*stored);
    const auto fields = SlotsById(world.farmInfo), pens = SlotsById(world.pastureInfo);
    bool changed = false;
    for (const Cmd::PetOpInfo& op : request.lists) {
        const bool farm = op.opType == Cmd::PetOpType::P_FARM;
        const auto& taken = farm ? op.farmInfo : op.pastureInfo;
        if (!taken || !taken->build) continue;
        const auto& slots = farm ? fields : pens;
        const auto found = slots.find(taken->id);
        Cmd::PetLandInfo* const land = found == slots.end() ? nullptr : found->second;
        // A steal counts only while the same crop stands there ripe and untouched, so a list sent twice takes nothing
        // more, and nobody takes what the game would not let a visitor pick.
        if (!land || !land->build || !IsSameCrop(*land->build, *taken->build) ||
            !CanBeTaken(*land, op.opType, caller.Now)) {
            continue;
        }
        land->build->stolenTimes = 1;
        m_social.MarkStolen(request.visitId, static_cast<int>(op.opType), land->id, land->build->id,
                            TextOf(land->build->plantTime));
        changed = true;
        const Notes::Steal note{land->id, land->build->id, TextOf(land->build->plantTime), false};
        Notify(request.visitId, caller.Id, farm ? FriendMsgType::F_FARM : FriendMsgType::F_PASTURE, caller.Now,
               Records::ToJson(note));
    }
    if (changed) m_players.Put(request.visitId, Record::PetWorld, Protocol::ProtoBufSerialize(world));
    return ReplyWith<Cmd::Default_out>(Status::SUCCESS);
}

}  // namespace tuvo
