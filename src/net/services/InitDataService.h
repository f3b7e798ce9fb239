#pragma once

#include "net/BaseService.h"

namespace tuvo {

// Tells the server that the game has started.
class InitDataService : public BaseService {
public:
    void InitDatas();
};

}  // namespace tuvo
