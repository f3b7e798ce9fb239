#pragma once

#include "framework/Prelude.h"
#include "net/messages/Social.h"

namespace tuvo {

// What friends have done to the player: gifts, steals, follows and challenges.
// TODO(social): store and sort the notifications. Until then there never is one.
class FriendMsgController {
public:
    // The JSON details of a steal from the farm or the pasture.
    struct MessageEntity {
        int land_id = 0;
        int build_id = 0;
        std::string plant_time;

        void Describe(Fields& fields) {
            fields.Add("land_id", land_id).Add("build_id", build_id).Add("plant_time", plant_time);
        }
    };

    void Init() {}
    void DealMsg(const std::vector<Cmd::FriendMessage>&) {}

    std::vector<Cmd::FriendMessage> GetMsgList() const { return {}; }
    bool HasFruitChallengeMsg() const { return false; }
    bool HasFruitResultMsg() const { return false; }
};

}  // namespace tuvo
