#pragma once

#include "net/BaseService.h"
#include "net/messages/MiniGames.h"

namespace tuvo {

// Reports results of the fruit game and challenges friends to it.
class SmallGameService : public BaseService {
public:
    void UploadResult(Cmd::MiniGameType type, int score, bool openWait, bool askNet);
    void UploadResult(Cmd::MiniGameType type, int score, int friendId, int friendScore, bool openWait, bool askNet);
    void GameChallenge(Cmd::MiniGameType type, int score, const std::vector<int>& friends);

private:
    void OnChallengeSent(const std::string& data, HttpState state);
};

}  // namespace tuvo
