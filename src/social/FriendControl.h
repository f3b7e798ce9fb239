#pragma once

#include "framework/Singleton.h"
#include "net/messages/Social.h"

namespace tuvo {

// One row of the friend list.
struct FriendBaseData {
    int ID = 0;
    std::string Name;
    int Icon = 0;
};

// The players whom this one follows, and their fans.
// TODO(social): keep the replies and show them.
class FriendControl : public Singleton<FriendControl> {
public:
    void InitData(const std::vector<Cmd::FriendInfo>& /*friends*/, int /*eggs*/, int /*flowers*/, int /*fans*/,
                  int /*openState*/) {}
    void InitFansInfo(const Cmd::ReturnFansList&) {}
    void ResponseAddFriend() {}
    void ResponseDeleteFriend() {}
    void ResponseSearchFriend(const Cmd::ReturnFriendInfo&) {}

    std::vector<FriendBaseData> FriendInfo;
};

}  // namespace tuvo
