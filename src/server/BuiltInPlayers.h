#pragma once

#include <cstdint>

#include "net/messages/OnlineFarm.h"
#include "net/messages/PetWorld.h"
#include "server/PlayerStore.h"
#include "server/ServerTables.h"
#include "server/SocialStore.h"

namespace tuvo {

// The players that the server brings along, so that a newcomer has friends, fans and worlds to visit. Their worlds
// always have something ripe to take: what was taken grows again in its own time. Their online farms start afresh,
// with crops to take and troubles to treat, once visitors have changed them and ten minutes have passed.
class BuiltInPlayers {
public:
    explicit BuiltInPlayers(const ServerTables& tables) : m_tables(tables) {}

    // Writes their profiles, scores, worlds and farms; the gifts and fans they have gathered stay.
    void Seed(PlayerStore& players, SocialStore& social, int64_t now) const;

    Cmd::PetInfo World(int64_t now) const;
    // True when something had been taken and is sown again.
    bool Regrow(Cmd::PetInfo& world, int64_t now) const;

    Cmd::FarmInfo Farm(int64_t now) const;
    // True when a visitor had changed the farm, which then starts afresh, ten minutes after its last start.
    bool Regrow(Cmd::FarmInfo& farm, int64_t now) const;

    const BuiltInPlayerRow* Find(int32_t id) const { return m_tables.BuiltIns.GetValue(id); }

private:
    Cmd::PetLandInfo Crop(int index, int64_t now) const;
    Cmd::PetLandInfo Pen(int index, int64_t now) const;

    const ServerTables& m_tables;
};

}  // namespace tuvo
