#pragma once

#include "net/BaseService.h"

namespace tuvo {

// Fetches what friends have done since the last time. Poll through GameNetwork::RequestMsg.
class FriendMsgService : public BaseService {
public:
    void RequestMsg(bool openWait, bool askNet);

private:
    void OnMessages(const std::string& data, HttpState state);
};

}  // namespace tuvo
