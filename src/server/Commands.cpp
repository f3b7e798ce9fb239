#include "server/Commands.h"

#include <algorithm>
#include <charconv>
#include <ctime>

#include "engine/storage/Records.h"
#include "net/messages/BakGiftInfo.h"
#include "net/messages/BakPetInfo.h"
#include "net/messages/JsonSerialization.h"
#include "net/messages/Protocol.h"
#include "server/CommandHelpers.h"

namespace tuvo {
namespace {

// Marks each crop of `lands` that stands as it was in `before` with the steals that `before` knew of.
void KeepSteals(std::vector<Cmd::PetLandInfo>& lands, const std::vector<Cmd::PetLandInfo>& before) {
    const auto byId = SlotsById(before);
    for (Cmd::PetLandInfo& land : lands) {
        const auto found = byId.find(land.id);
        if (!land.build || found == byId.end() || !found->second->build) continue;
        const Cmd::PetBuildInfo& old = *found->second->build;
        if (IsSameCrop(old, *land.build)) land.build->stolenTimes = std::max(land.build->stolenTimes, old.stolenTimes);
    }
}

// Each element of `before` that `list` lacks joins it.
template <class T>
void Join(std::vector<T>& list, const std::vector<T>& before) {
    for (const T& element : before) {
        if (std::ranges::find(list, element) == list.end()) list.push_back(element);
    }
}

// Each flag that is set in `before` is set in `flags`.
void JoinFlags(std::vector<int>& flags, const std::vector<int>& before) {
    if (flags.size() < before.size()) flags.resize(before.size());
    for (std::size_t index = 0; index < before.size(); ++index) {
        if (before[index] == 1) flags[index] = 1;
    }
}

// What was opened early or bought in the outdoor world stays so; its barn and its rides are the device's own.
void KeepOpened(std::string& world, const std::string& before) {
    if (world.empty() || before.empty()) return;
    auto opened = Records::FromJson<BakPetInfo>(world);
    const auto openedBefore = Records::FromJson<BakPetInfo>(before);
    if (!opened || !openedBefore) return;
    JoinFlags(opened->FarmInfo, openedBefore->FarmInfo);
    JoinFlags(opened->PastureInfo, openedBefore->PastureInfo);
    JoinFlags(opened->PastureUnLock, openedBefore->PastureUnLock);
    opened->IsAllUnLock = std::max(opened->IsAllUnLock, openedBefore->IsAllUnLock);
    Join(opened->ParkLandOpen, openedBefore->ParkLandOpen);
    Join(opened->FarmGameOpen, openedBefore->FarmGameOpen);
    world = Records::ToJson(*opened);
}

// What was paid for stays in the account's copy when another device of the account, which has not bought it, backs
// up its own: otherwise a new install would take that copy back without it. A part that cannot be read is left as
// the device sent it.
void KeepPaidFor(Cmd::UserInfo& account, const Cmd::UserInfo& before) {
    account.vip = account.vip || before.vip;
    account.isDoubleCoin = account.isDoubleCoin || before.isDoubleCoin;
    account.isBuyPaint = account.isBuyPaint || before.isBuyPaint;
    const auto read = [](const std::string& json, auto empty) {
        return json.empty() ? std::optional(empty) : Records::FromJson<decltype(empty)>(json);
    };
    auto characters = read(account.photoUserBought, JsonSerialization<int>{});
    const auto charactersBefore = read(before.photoUserBought, JsonSerialization<int>{});
    if (characters && charactersBefore && !charactersBefore->Data.empty()) {
        Join(characters->Data, charactersBefore->Data);
        account.photoUserBought = Records::ToJson(*characters);
    }
    auto packages = read(account.giftUserInfo, BakGiftInfo{});
    const auto packagesBefore = read(before.giftUserInfo, BakGiftInfo{});
    if (packages && packagesBefore && !before.giftUserInfo.empty()) {
        Join(packages->Bought, packagesBefore->Bought);
        // A pass runs from the last date it was paid on, on whichever device.
        if (packages->Dates.size() < packagesBefore->Dates.size()) packages->Dates.resize(packagesBefore->Dates.size());
        for (std::size_t index = 0; index < packagesBefore->Dates.size(); ++index) {
            packages->Dates[index] = std::max(packages->Dates[index], packagesBefore->Dates[index]);
        }
        account.giftUserInfo = Records::ToJson(*packages);
    }
    KeepOpened(account.petInfo, before.petInfo);
}

using Record = PlayerStore::Record;

constexpr int DollActivityType = 2;

int64_t StartOfDay(int64_t now) {
    const std::time_t time = now;
    std::tm local{};
    localtime_r(&time, &local);
    return now - (local.tm_hour * 60 + local.tm_min) * 60 - local.tm_sec;
}

}  // namespace

Commands::Commands(Database& database, const std::filesystem::path& contentFolder, int64_t now, unsigned seed)
    : m_database(database),
      m_players(database),
      m_social(database),
      m_pastimes(database),
      m_codes(contentFolder / "server" / "GiftCodes.csv"),
      m_tables(contentFolder),
      m_builtIns(m_tables),
      m_random(seed != 0 ? seed : std::random_device()()) {
    Database::Transaction transaction(m_database);
    m_builtIns.Seed(m_players, m_social, now);
    transaction.Commit();

    AddAccountCommands();
    AddSocialCommands();
    AddPastimeCommands();
    AddFarmCommands();
}

std::optional<std::string> Commands::Answer(const std::string& path, const std::string& body, int64_t now) {
    const auto handler = m_handlers.find(path);
    if (handler == m_handlers.end()) return std::nullopt;
    Database::Transaction transaction(m_database);
    std::string reply = handler->second(body, now);
    transaction.Commit();
    return reply;
}

void Commands::CountShareVisit(const std::string& mac, const std::string& timestamp, int64_t now) {
    const auto player = ParsePositive<int32_t>(mac);
    const auto link = ParsePositive<int64_t>(timestamp);
    if (player && link && m_players.Exists(*player)) m_players.AddShareVisit(*player, *link, now);
}

template <class Request, class Handler>
void Commands::On(const char* path, Handler handler) {
    m_handlers[path] = [this, handler](const std::string& body, int64_t now) {
        const auto request = Protocol::ProtoBufDeserialize<Request>(body);
        const auto player = ParsePositive<int32_t>(TextOf(request.mac));
        if (!player) throw ProtocolError("the request names no player");
        if (m_players.Meet(*player, now)) Welcome(*player, now);
        return Protocol::ProtoBufSerialize(std::invoke(handler, *this, Caller{*player, now}, request));
    };
}

template <class Request, class Reply>
void Commands::Always(const char* path, Reply reply) {
    On<Request>(path, [reply](Commands&, Caller, const Request&) { return reply; });
}

void Commands::AddAccountCommands() {
    On<Cmd::SetUserBak>("user_bak", &Commands::BackUpAccount);
    On<Cmd::SetUserBak>("share", &Commands::ReportShares);
    On<Cmd::SetSignin>("signin", &Commands::SignIn);
    On<Cmd::ExchangeSend>("code_exchange", &Commands::RedeemCode);
    On<Cmd::UploadPetInfo>("pet_bak", &Commands::BackUpPetWorld);

    const auto done = ReplyWith<Cmd::Default_out>(Status::SUCCESS);
    Always<Cmd::InitData>("init_data", done);
    // No prize is ever posted, so the address is not kept.
    Always<Cmd::SubmitAddressInfo>("submit_address", done);

    auto activity = ReplyWith<Cmd::ResultChannel>(Status::SUCCESS);
    activity.is_show = true;
    activity.type = DollActivityType;
    Always<Cmd::ChannelSend>("activity_doll", activity);

    // Nobody can install the partner's radio app through this server.
    for (const char* path : {"download/status", "download/log", "download/del"}) {
        Always<Cmd::DLLog>(path, ReplyWith<Cmd::DLRecordRet>(Status::FAILURE));
    }
}

void Commands::AddSocialCommands() {
    On<Cmd::GetFriendList>("get_friend_list", &Commands::ListFriends);
    On<Cmd::FollowFriend>("follow_friend", &Commands::Follow);
    On<Cmd::FollowFriends>("super_follow_friend ", &Commands::FollowAll);
    On<Cmd::UnfollowFriend>("unfollow_friend", &Commands::Unfollow);
    // A search names the player looked for, not the caller, so it must create nobody.
    m_handlers["search_friend"] = [this](const std::string& body, int64_t now) { return Search(body, now); };
    On<Cmd::GetFansList>("get_fans_list", &Commands::ListFans);
    On<Cmd::RequestFriendMsg>("get_notify", &Commands::TakeNotices);
    On<Cmd::GetEmail>("get_email_list", &Commands::TakeMails);
    On<Cmd::GetVisitUserInfo>("pet_visit", &Commands::VisitWorld);
    On<Cmd::GetVisitUserInfo>("visit", &Commands::VisitRooms);
    On<Cmd::GiveGift>("visit_gift", &Commands::GiveGift);
    On<Cmd::PetOpList>("pet_op", &Commands::Steal);
    // The older news mail: nothing is ever posted there.
    Always<Cmd::GetNews>("home_sms", ReplyWith<Cmd::ReturnNewsList>(Status::SUCCESS));
}

void Commands::AddPastimeCommands() {
    On<Cmd::GetRankMainInfo>("sort_home", &Commands::RankHomes);
    On<Cmd::GetRankMiniGameInfo>("sort_mini", &Commands::RankGame);
    On<Cmd::UploadGameResult>("upload_result", &Commands::UploadResult);
    On<Cmd::StartGameChallenge>("game_challenge", &Commands::StartChallenge);
    On<Cmd::InitDeliveryData>("delivery/init_data", &Commands::TravelData);
    On<Cmd::Travel>("delivery/travel", &Commands::GoTravelling);
    On<Cmd::AddEnergy>("delivery/add_energy", &Commands::AddEnergy);
    On<Cmd::DeliveryReward>("delivery/reward", &Commands::ClaimReward);
}

void Commands::AddFarmCommands() {
    On<Cmd::FarmInfo>("farm_bak", &Commands::BackUpFarm);
    On<Cmd::VisitFarmInfo>("farm_visit", &Commands::VisitFarm);
    On<Cmd::FarmOpInfoList>("farm_op", &Commands::WorkFarm);
    On<Cmd::FarmMessageReqInfo>("farm_sms", &Commands::TakeFarmMessages);
}

Cmd::ReturnUserBak Commands::BackUpAccount(Caller caller, const Cmd::SetUserBak& request) {
    auto reply = ReplyWith<Cmd::ReturnUserBak>(Status::SUCCESS);
    reply.time = std::to_string(caller.Now);
    reply.id = caller.Id;
    if (request.userinfo) {
        Cmd::UserInfo account = *request.userinfo;
        if (const auto stored = m_players.Get(caller.Id, Record::Account)) {
            KeepPaidFor(account, Protocol::ProtoBufDeserialize<Cmd::UserInfo>(*stored));
        }
        m_players.Put(caller.Id, Record::Account, Protocol::ProtoBufSerialize(account));
        return reply;
    }
    // Asked for its copy, the account begins on a new install or on another device, with an empty store: the mails, the
    // codes, the notices and the farm messages that its earlier installs were handed, they took or lost, and they are
    // not paid or applied again.
    m_social.DropHandedOut(caller.Id);
    m_social.DropHandedNotices(caller.Id);
    m_pastimes.SettleMessages(caller.Id);
    m_players.SettleCodes(caller.Id);
    if (const auto copy = m_players.Get(caller.Id, Record::Account)) {
        reply.status = Status::MESSAGE;
        reply.message = Protocol::ProtoBufDeserialize<Cmd::UserInfo>(*copy);
        // Without its true age a restored account would look newer than its sign-ins and start them over.
        reply.message->reg_time = std::to_string(m_players.FirstSeen(caller.Id).value());
    }
    return reply;
}

Cmd::ReturnShareBak Commands::ReportShares(Caller caller, const Cmd::SetUserBak&) {
    const auto visits = m_players.TakeShareVisits(caller.Id, StartOfDay(caller.Now));
    auto reply = ReplyWith<Cmd::ReturnShareBak>(Status::SUCCESS);
    reply.all_times = visits.All;
    reply.day_times = visits.Today;
    reply.current_times = visits.New;
    return reply;
}

Cmd::ReturnSignin Commands::SignIn(Caller caller, const Cmd::SetSignin& request) {
    // The sign-in as its device asked it, and apart from it the time of the day that it counted for, which the
    // asked time is only when that lies no later than now.
    const auto recorded = [&] {
        return Protocol::ProtoBufDeserialize<Cmd::SigninInfo>(m_players.Get(caller.Id, Record::SignIn).value_or(""));
    };
    const auto counted = [&] {
        return m_players.Get(caller.Id, Record::SignInDay).value_or(TextOf(recorded().lastTime));
    };
    const auto isRecorded = [&](const Cmd::SigninInfo& asked) {
        const Cmd::SigninInfo last = recorded();
        return asked.signinId == last.signinId && TextOf(asked.lastTime) == TextOf(last.lastTime);
    };
    auto status = Status::MESSAGE;
    if (request.signininfo) {
        // One account may play on two devices, and each one pays the day that it signs: a day that the other has
        // signed already, or one before it, is refused, with the record that says so. The day is that on which the
        // player asked, so that a sign-in asked just before midnight and answered after it still counts; but no
        // later than now, as a tablet whose clock is a day ahead would ask, and take, tomorrow's today.
        const auto last = ParseLong(counted());
        const int64_t asked =
            std::min(ParseLong(TextOf(request.signininfo->lastTime)).value_or(caller.Now), caller.Now);
        if (last && StartOfDay(asked) <= StartOfDay(*last)) {
            status = Status::FAILURE;
        } else {
            m_players.Put(caller.Id, Record::SignIn, Protocol::ProtoBufSerialize(*request.signininfo));
            m_players.Put(caller.Id, Record::SignInDay, std::to_string(asked));
            status = Status::SUCCESS;
        }
    }
    auto reply = ReplyWith<Cmd::ReturnSignin>(status, status == Status::FAILURE ? "今天已经签到过啦" : "");
    reply.signininfo = recorded();
    // The device that asked hears its own ask again, as it knows it when it asks again after a lost answer; any
    // other hears the day that the server counted.
    if (!request.signininfo || !isRecorded(*request.signininfo)) {
        if (reply.signininfo->signinId != 0) reply.signininfo->lastTime = counted();
    }
    return reply;
}

Cmd::ResultExchange Commands::RedeemCode(Caller caller, const Cmd::ExchangeSend& request) {
    const std::string code = GiftCodes::Canonical(TextOf(request.code));
    const auto* items = m_codes.Find(code);
    if (!items) return ReplyWith<Cmd::ResultExchange>(Status::FAILURE, "兑换码不存在，请检查后再试");
    if (!m_players.UseCode(caller.Id, code, request.ask)) {
        // What the code pays goes with the refusal of the ask that used it, asked again: its game, whose answer was
        // lost, pays it once, whoever began on the account since. Another device of the account, whose own ask never
        // arrived, is refused alone. Of asks that did not name themselves, only the first refusal carries it, and none
        // once an install began on the account after the code was used.
        auto refusal = ReplyWith<Cmd::ResultExchange>(Status::FAILURE, "这个兑换码你已经用过啦");
        const auto usedBy = m_players.CodeAsk(caller.Id, code);
        if (usedBy && !request.ask.empty()) {
            if (*usedBy != request.ask) return refusal;
            m_players.SettleCode(caller.Id, code);
            refusal.items = *items;
        } else if (m_players.SettleCode(caller.Id, code)) {
            refusal.items = *items;
        }
        return refusal;
    }
    auto reply = ReplyWith<Cmd::ResultExchange>(Status::SUCCESS);
    reply.items = *items;
    return reply;
}

Cmd::ReturnPetInfo Commands::BackUpPetWorld(Caller caller, const Cmd::UploadPetInfo& request) {
    if (request.petInfo) {
        Cmd::PetInfo world = *request.petInfo;
        // A steal that the owner's game has not heard of yet still counts, or the same crop could be robbed again.
        if (const auto stored = m_players.Get(caller.Id, Record::PetWorld)) {
            const auto before = Protocol::ProtoBufDeserialize<Cmd::PetInfo>(*stored);
            KeepSteals(world.farmInfo, before.farmInfo);
            KeepSteals(world.pastureInfo, before.pastureInfo);
        }
        // So does one that the copy before this one no longer shows, as when another device of the account backed up
        // a world of its own in between.
        const auto keepTaken = [&](std::vector<Cmd::PetLandInfo>& lands, Cmd::PetOpType area) {
            for (Cmd::PetLandInfo& land : lands) {
                if (land.build && m_social.IsStolen(caller.Id, static_cast<int>(area), land.id, land.build->id,
                                                    TextOf(land.build->plantTime))) {
                    land.build->stolenTimes = std::max(land.build->stolenTimes, 1);
                }
            }
        };
        keepTaken(world.farmInfo, Cmd::PetOpType::P_FARM);
        keepTaken(world.pastureInfo, Cmd::PetOpType::P_PASTURE);
        m_players.Put(caller.Id, Record::PetWorld, Protocol::ProtoBufSerialize(world));
    }
    auto reply = ReplyWith<Cmd::ReturnPetInfo>(Status::SUCCESS);
    reply.time = std::to_string(caller.Now);
    return reply;
}

}  // namespace tuvo
