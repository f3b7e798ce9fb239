#pragma once

#include "net/BaseService.h"

namespace tuvo {

// The online farm's client of the game server.
// TODO(onlinefarm): backups, visits, operations and messages.
class FarmService : public BaseService {
public:
    // There is no farm to enter yet, so this lifts the curtain again.
    void RequestToInFarm() { NetWorkError(); }
};

}  // namespace tuvo
