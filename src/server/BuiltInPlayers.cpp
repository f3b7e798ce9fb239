#include "server/BuiltInPlayers.h"

#include "engine/storage/Records.h"
#include "net/messages/Account.h"
#include "net/messages/JsonSerialization.h"
#include "net/messages/Protocol.h"

namespace tuvo {
namespace {

constexpr int Plots = 16;
constexpr int PlantedPlots = 12;
constexpr int Pens = 4;
constexpr int WalkingRoles = 3;
constexpr int PastureLandBase = 111001;
// Ripe a minute ago, so that no clock of a visitor sees it still growing.
constexpr int64_t RipeMargin = 60;
// The seconds between two sickness draws on a farm of the online game.
constexpr int64_t FarmRestSeconds = 600;
constexpr int FruitBoard = 1;

std::string Decimal(int64_t value) { return std::to_string(value); }

Cmd::PetLandInfo Land(int id, int build, int64_t plantTime) {
    return {id, true, Cmd::PetBuildInfo{build, Decimal(plantTime), 0, true}};
}

}  // namespace

void BuiltInPlayers::Seed(PlayerStore& players, SocialStore& social, int64_t now) const {
    using Record = PlayerStore::Record;
    for (const BuiltInPlayerRow& row : m_tables.BuiltIns) {
        players.Meet(row.Id, now);
        const bool isFriend = row.Kind == static_cast<int>(PlayerStore::BuiltIn::Friend);
        players.MarkBuiltIn(row.Id, isFriend ? PlayerStore::BuiltIn::Friend : PlayerStore::BuiltIn::Fan);

        Cmd::UserInfo account;
        account.name = row.Name;
        account.exp = Decimal(row.Exp);
        account.userHead = row.Head;
        account.userRole = row.Role;
        account.itemUserInfo = Records::ToJson(JsonSerialization<int>{row.Items});
        players.Put(row.Id, Record::Account, Protocol::ProtoBufSerialize(account));
        social.Record(row.Id, FruitBoard, row.Fruit);
        if (!isFriend) continue;
        players.Put(row.Id, Record::PetWorld, Protocol::ProtoBufSerialize(World(now)));
        players.Put(row.Id, Record::Farm, Protocol::ProtoBufSerialize(Farm(now)));
    }
}

Cmd::PetInfo BuiltInPlayers::World(int64_t now) const {
    Cmd::PetInfo world;
    for (int plot = 0; plot < Plots; ++plot) {
        world.farmInfo.push_back(plot < PlantedPlots ? Crop(plot, now) : Cmd::PetLandInfo{plot, false});
    }
    for (int pen = 0; pen < Pens && pen < m_tables.Pastures.Count(); ++pen) world.pastureInfo.push_back(Pen(pen, now));
    int land = 0;
    for (const KursaaLandlTable& park : m_tables.ParkLands) {
        const auto& facility = *std::next(m_tables.Facilities.begin(), land++ % m_tables.Facilities.Count());
        world.parkInfo.push_back(Land(park.Id, facility.Id, now - facility.BuildTime - RipeMargin));
    }
    std::vector<std::string> roles;
    for (const SummonTable& role : m_tables.Roles) {
        if (roles.size() < WalkingRoles) roles.push_back(Decimal(role.ID));
    }
    world.roles = Join(roles, ",");
    return world;
}

Cmd::PetLandInfo BuiltInPlayers::Crop(int index, int64_t now) const {
    const int seeds = m_tables.Seeds.Count();
    const FarmSeedTable& seed = *std::next(m_tables.Seeds.begin(), (index % seeds + seeds) % seeds);
    return Land(index, seed.Id, now - seed.Needtime - RipeMargin);
}

Cmd::PetLandInfo BuiltInPlayers::Pen(int index, int64_t now) const {
    const PastureTable& pen = *std::next(m_tables.Pastures.begin(), index);
    return Land(PastureLandBase + index, pen.ID, now - pen.ProduceTime - RipeMargin);
}

bool BuiltInPlayers::Regrow(Cmd::PetInfo& world, int64_t now) const {
    // What was taken is sown again when the world is next looked at, and ripens in its own time, as a player's would:
    // ripe again at once, it paid a thief who went back and forth between two of these worlds without end. It is sown
    // later than what was taken, so that a steal sent twice cannot take it too; a time past now was not the server's,
    // and goes no further than now.
    const auto regrow = [now](Cmd::PetLandInfo& land, Cmd::PetLandInfo fresh) {
        const int64_t taken = std::min(ParseLong(land.build->plantTime.value_or("")).value_or(0), now);
        fresh.build->plantTime = Decimal(std::max(now, taken + 1));
        fresh.build->IsRipe = false;
        land = std::move(fresh);
    };
    bool grown = false;
    for (Cmd::PetLandInfo& plot : world.farmInfo) {
        if (!plot.build || plot.build->stolenTimes == 0) continue;
        regrow(plot, Crop(plot.id, now));
        grown = true;
    }
    for (Cmd::PetLandInfo& pen : world.pastureInfo) {
        // A backup under a built-in player's id may hold slots of any id: one that no pasture of theirs has stays.
        const int64_t index = int64_t{pen.id} - PastureLandBase;
        if (!pen.build || pen.build->stolenTimes == 0 || index < 0 || index >= m_tables.Pastures.Count()) continue;
        regrow(pen, Pen(static_cast<int>(index), now));
        grown = true;
    }
    return grown;
}

Cmd::FarmInfo BuiltInPlayers::Farm(int64_t now) const {
    // A quarter of the crops is ripe, a quarter thirsty, a quarter full of insects and a quarter just sown.
    Cmd::FarmInfo farm;
    for (int land = 0; land < Plots; ++land) {
        if (land >= PlantedPlots) {
            farm.lands.push_back({land, false});
            continue;
        }
        const FarmSeedTable& seed = *std::next(m_tables.Seeds.begin(), land % m_tables.Seeds.Count());
        Cmd::CropInfo crop{seed.Id, Decimal(now - RipeMargin)};
        switch (land % 4) {
            case 0: crop.plantTime = Decimal(now - seed.Needtime * 60 - RipeMargin); break;
            case 1: crop.states = {Cmd::CropBuff::Thirsty}; break;
            case 2: crop.states = {Cmd::CropBuff::Insects}; break;
            default: break;
        }
        farm.lands.push_back({land, true, crop});
    }
    return farm;
}

bool BuiltInPlayers::Regrow(Cmd::FarmInfo& farm, int64_t now) const {
    Cmd::FarmInfo fresh = Farm(now);
    bool changed = farm.lands.size() != fresh.lands.size();
    for (size_t land = 0; !changed && land < farm.lands.size(); ++land) {
        const auto& crop = farm.lands[land].crop;
        const auto& wanted = fresh.lands[land].crop;
        changed = crop.has_value() != wanted.has_value() ||
                  (crop && (crop->stolenTimes > 0 || crop->states.size() != wanted->states.size()));
    }
    if (!changed) return false;
    // The newest sowing is that of the last fresh start, a minute before it.
    int64_t latest = 0;
    for (const Cmd::LandInfo& land : farm.lands) {
        if (land.crop)
            latest = std::max(latest, std::min(ParseLong(land.crop->plantTime.value_or("")).value_or(0), now));
    }
    // A farm starts afresh no sooner than its crops fall sick again, every ten minutes: started afresh at each visit,
    // its troubles paid a helper five coins each, visit after visit, some 270 coins a minute.
    if (farm.lands.size() == fresh.lands.size() && now < latest + RipeMargin + FarmRestSeconds) return false;
    // Sown later than before, so that nothing done to the old crops counts for the new ones.
    const int64_t shift = std::max<int64_t>(0, latest + 1 - (now - RipeMargin));
    for (Cmd::LandInfo& land : fresh.lands) {
        if (land.crop) land.crop->plantTime = Decimal(ParseLong(*land.crop->plantTime).value_or(0) + shift);
    }
    farm = std::move(fresh);
    return true;
}

}  // namespace tuvo
