#pragma once

#include "net/BaseService.h"

namespace tuvo {

struct FriendBaseData;

// The friend list, fans, following and searching.
class FriendSysService : public BaseService {
public:
    // `openState` tells FriendControl what to do with the list once it is there.
    void RequestFriendInfo(int openState, bool openWait, bool askNet);
    void RequestFansInfo(int page, int offset);
    void RequestAddFriend(int id);
    void RequestAddFriend(const std::vector<FriendBaseData>& friends);
    void RequestDelteFriend(int id);
    void RequestSearchFriend(const std::string& id);

private:
    void OnFriendList(const std::string& data, HttpState state);
    void OnFansList(const std::string& data, HttpState state);
    void OnFollowed(const std::string& data, HttpState state);
    void OnUnfollowed(const std::string& data, HttpState state);
    void OnFound(const std::string& data, HttpState state);
    void Conclude(Cmd::Status status, const std::string& refusal, const HttpDoneCallback& answered);

    int m_currntFrindOpenState = 1;
};

}  // namespace tuvo
