#pragma once

#include "net/BaseService.h"

namespace tuvo {

// Asks how often the player's shared links were opened.
class ShareService : public BaseService {
public:
    void RequestShareData();

private:
    void OnShareData(const std::string& data, HttpState state);
};

}  // namespace tuvo
