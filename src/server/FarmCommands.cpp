#include "net/messages/Protocol.h"
#include "server/CommandHelpers.h"
#include "server/Commands.h"

// The online farm: backups, visits, what visitors do there, and the owner's messages about it.
namespace tuvo {
namespace {

using Record = PlayerStore::Record;
using BuiltIn = PlayerStore::BuiltIn;
using Cmd::CropBuff;
using Cmd::FarmOpType;

constexpr int Lands = 16;
constexpr int MostSteals = 3;
// How often a built-in neighbour helps on a farm that needs it.
constexpr int64_t NeighbourHelpInterval = 3600;

bool Has(const Cmd::CropInfo& crop, CropBuff trouble) { return std::ranges::count(crop.states, trouble) > 0; }

void Cure(Cmd::CropInfo& crop, CropBuff trouble) { std::erase(crop.states, trouble); }

// The farm with every land from 0 to 15 in order, the missing ones empty.
Cmd::FarmInfo AllLands(Cmd::FarmInfo farm) {
    std::vector<Cmd::LandInfo> lands;
    for (int id = 0; id < Lands; ++id) {
        const auto found = std::ranges::find(farm.lands, id, &Cmd::LandInfo::id);
        lands.push_back(found != farm.lands.end() ? *found : Cmd::LandInfo{id, false});
        if (!lands.back().crop) lands.back().isHasCrop = false;
    }
    farm.lands = std::move(lands);
    farm.mac.clear();
    return farm;
}

}  // namespace

Cmd::FarmUserInfo Commands::FarmerOf(int32_t player) {
    const Cmd::UserInfo profile = Profile(player);
    return {player, profile.name, TextOf(profile.exp), std::to_string(profile.userHead)};
}

std::optional<Cmd::FarmInfo> Commands::FarmOf(int32_t owner, int64_t now) {
    const auto stored = m_players.Get(owner, Record::Farm);
    if (!stored) return std::nullopt;
    auto farm = Protocol::ProtoBufDeserialize<Cmd::FarmInfo>(*stored);
    if (m_players.BuiltInKind(owner) && m_builtIns.Regrow(farm, now)) {
        m_players.Put(owner, Record::Farm, Protocol::ProtoBufSerialize(farm));
    }
    return AllLands(std::move(farm));
}

bool Commands::IsRipe(const Cmd::CropInfo& crop, int64_t now) const {
    const auto* seed = m_tables.Seeds.GetValue(crop.id);
    const auto planted = ParseLong(TextOf(crop.plantTime));
    return seed && planted && *planted <= now - int64_t{seed->Needtime} * 60;
}

Cmd::FarmServiceTime Commands::BackUpFarm(Caller caller, const Cmd::FarmInfo& request) {
    Cmd::FarmInfo farm = AllLands(request);
    // A steal that the owner's game has not heard of yet still counts.
    if (const auto before = FarmOf(caller.Id, caller.Now)) {
        for (Cmd::LandInfo& land : farm.lands) {
            const Cmd::LandInfo& old = before->lands[land.id];
            if (land.crop && old.crop && old.crop->id == land.crop->id && old.crop->plantTime == land.crop->plantTime) {
                land.crop->stolenTimes = std::max(land.crop->stolenTimes, old.crop->stolenTimes);
            }
        }
    }
    // Also when the copy before this one no longer shows the crop, as when another device of the account backed up a
    // farm of its own in between: the visitors' steals of it are counted where they are kept.
    for (Cmd::LandInfo& land : farm.lands) {
        if (!land.crop) continue;
        const int stolen = m_pastimes.CountTaken(caller.Id, land.id, TextOf(land.crop->plantTime),
                                                 static_cast<int>(FarmOpType::steal));
        land.crop->stolenTimes = std::max(land.crop->stolenTimes, stolen);
    }
    // Nor does a trouble that a visitor or a neighbour treated: the owner's game clears it once it reads of the help,
    // and shown again meanwhile it would pay the next visitor for it a second time.
    for (const std::string& bytes : m_pastimes.UntakenMessages(caller.Id)) {
        const auto message = Protocol::ProtoBufDeserialize<Cmd::FarmMsgItemInfo>(bytes);
        if (message.opType == FarmOpType::steal) continue;
        const CropBuff trouble = message.opType == FarmOpType::helpWater ? CropBuff::Thirsty : CropBuff::Insects;
        for (const Cmd::LandInfo& helped : message.lands) {
            if (!helped.crop || helped.id < 0 || helped.id >= Lands) continue;
            Cmd::LandInfo& land = farm.lands[helped.id];
            if (land.crop && land.crop->id == helped.crop->id && land.crop->plantTime == helped.crop->plantTime) {
                Cure(*land.crop, trouble);
            }
        }
    }
    for (Cmd::LandInfo& land : farm.lands) {
        if (land.crop) land.crop->stealable = false;
    }
    m_players.Put(caller.Id, Record::Farm, Protocol::ProtoBufSerialize(farm));
    HelpNow(caller.Id, caller.Now);
    auto reply = ReplyWith<Cmd::FarmServiceTime>(Status::MESSAGE);
    reply.time = std::to_string(caller.Now);
    return reply;
}

void Commands::HelpNow(int32_t owner, int64_t now) {
    const auto neighbours = m_players.BuiltIns(BuiltIn::Friend);
    const int64_t since = std::max(m_pastimes.LastMessage(owner), m_players.FirstSeen(owner).value_or(now));
    if (neighbours.empty() || now - since < NeighbourHelpInterval) return;
    auto farm = FarmOf(owner, now);
    for (Cmd::LandInfo& land : farm->lands) {
        if (!land.crop || land.crop->states.empty()) continue;
        const CropBuff trouble = land.crop->states.front();
        Cure(*land.crop, trouble);
        m_players.Put(owner, Record::Farm, Protocol::ProtoBufSerialize(*farm));
        const int32_t neighbour = neighbours[static_cast<size_t>(now / NeighbourHelpInterval) % neighbours.size()];
        const FarmOpType help = trouble == CropBuff::Thirsty ? FarmOpType::helpWater : FarmOpType::helpKillInsects;
        const Cmd::FarmMsgItemInfo message{FarmerOf(neighbour), std::to_string(now), help, {land}};
        m_pastimes.Leave(owner, now, Protocol::ProtoBufSerialize(message));
        return;
    }
}

Cmd::ReturnFarmInfo Commands::VisitFarm(Caller caller, const Cmd::VisitFarmInfo& request) {
    const auto wanted = ParseInt(TextOf(request.visitId));
    if (!wanted) return ReplyWith<Cmd::ReturnFarmInfo>(Status::FAILURE, "没有找到这个农场");
    std::optional<int32_t> owner;
    if (*wanted > 0) {
        if (*wanted != caller.Id && m_players.Get(*wanted, Record::Farm)) owner = *wanted;
    } else {
        // 0 asks for any other farm, a negative id for any but that one.
        std::vector<int32_t> owners = m_players.Holders(Record::Farm, caller.Id);
        std::erase(owners, -int64_t{*wanted});
        if (!owners.empty()) owner = owners[std::uniform_int_distribution<size_t>(0, owners.size() - 1)(m_random)];
    }
    if (!owner) return ReplyWith<Cmd::ReturnFarmInfo>(Status::FAILURE, "没有找到可以拜访的农场");

    Cmd::FarmInfo farm = FarmOf(*owner, caller.Now).value();
    for (Cmd::LandInfo& land : farm.lands) {
        if (!land.crop) continue;
        Cmd::CropInfo& crop = *land.crop;
        const auto done = [&](FarmOpType act) {
            return m_pastimes.HasTaken(caller.Id, *owner, land.id, TextOf(crop.plantTime), static_cast<int>(act));
        };
        // Whether this visitor may still take from it, ripe or not: a crop that ripens while the visitor looks on can
        // be taken then, and the report counts it only once it is ripe.
        crop.stealable = crop.stolenTimes < MostSteals && !done(FarmOpType::steal);
        // The visitor's game pays for each trouble it is shown, and a visitor helps a crop once in each way: the
        // owner's backup may bring back a trouble that this visitor cured before the owner's game heard of it.
        if (done(FarmOpType::helpWater)) Cure(crop, CropBuff::Thirsty);
        if (done(FarmOpType::helpKillInsects)) Cure(crop, CropBuff::Insects);
    }
    auto reply = ReplyWith<Cmd::ReturnFarmInfo>(Status::MESSAGE);
    reply.userinfo = FarmerOf(*owner);
    reply.message = std::move(farm);
    return reply;
}

Cmd::NormalBoolRet Commands::WorkFarm(Caller caller, const Cmd::FarmOpInfoList& request) {
    const int32_t owner = request.visitId;
    auto farm = owner == caller.Id ? std::nullopt : FarmOf(owner, caller.Now);
    if (!farm) return ReplyWith<Cmd::NormalBoolRet>(Status::FAILURE, "没有找到这个农场");

    std::map<FarmOpType, std::vector<Cmd::LandInfo>> done;
    for (const Cmd::FarmOpInfo& op : request.lists) {
        if (!op.land || !op.land->crop || op.land->id < 0 || op.land->id >= Lands) continue;
        Cmd::LandInfo& land = farm->lands[op.land->id];
        // The game sends the same list again after a failed visit, so each act on a crop counts once; a steal takes
        // only what the visit showed as ripe.
        if (!land.crop || TextOf(land.crop->plantTime) != TextOf(op.land->crop->plantTime)) continue;
        Cmd::CropInfo& crop = *land.crop;
        const bool possible = op.opType == FarmOpType::steal ? crop.stolenTimes < MostSteals && IsRipe(crop, caller.Now)
                              : op.opType == FarmOpType::helpWater ? Has(crop, CropBuff::Thirsty)
                                                                   : Has(crop, CropBuff::Insects);
        if (!possible ||
            !m_pastimes.Take(caller.Id, owner, land.id, TextOf(crop.plantTime), static_cast<int>(op.opType))) {
            continue;
        }
        if (op.opType == FarmOpType::steal) ++crop.stolenTimes;
        if (op.opType == FarmOpType::helpWater) Cure(crop, CropBuff::Thirsty);
        if (op.opType == FarmOpType::helpKillInsects) Cure(crop, CropBuff::Insects);
        done[op.opType].push_back(land);
    }
    if (done.empty()) return ReplyWith<Cmd::NormalBoolRet>(Status::SUCCESS);
    m_players.Put(owner, Record::Farm, Protocol::ProtoBufSerialize(*farm));
    for (const auto& [kind, lands] : done) {
        const Cmd::FarmMsgItemInfo message{FarmerOf(caller.Id), std::to_string(caller.Now), kind, lands};
        m_pastimes.Leave(owner, caller.Now, Protocol::ProtoBufSerialize(message));
    }
    return ReplyWith<Cmd::NormalBoolRet>(Status::SUCCESS);
}

Cmd::FarmMessageInfo Commands::TakeFarmMessages(Caller caller, const Cmd::FarmMessageReqInfo& request) {
    auto reply = ReplyWith<Cmd::FarmMessageInfo>(Status::MESSAGE);
    // An older game would list a message handed out again as a new visit.
    const int64_t againFor = request.again ? HandedAgainFor : 0;
    for (const std::string& message : m_pastimes.TakeMessages(caller.Id, caller.Now, againFor)) {
        reply.lists.push_back(Protocol::ProtoBufDeserialize<Cmd::FarmMsgItemInfo>(message));
    }
    return reply;
}

}  // namespace tuvo
