#include "net/services/pastimes/SmallGameService.h"

namespace tuvo {

void SmallGameService::UploadResult(Cmd::MiniGameType type, int score, bool openWait, bool askNet) {
    UploadResult(type, score, 0, 0, openWait, askNet);
}

void SmallGameService::UploadResult(Cmd::MiniGameType type, int score, int friendId, int friendScore, bool openWait,
                                    bool askNet) {
    if (!HasUserId()) return;
    Cmd::UploadGameResult request{UserId(), type, score};
    if (friendId > 0) {
        request.friendId = friendId;
        request.friend_score = friendScore;
    }
    // A result of a round played while the one before is on its way goes once that is answered, to be ranked too.
    SendDataNewInTurn("upload_result", request, {this, &SmallGameService::LogFailure}, {openWait, askNet});
}

void SmallGameService::GameChallenge(Cmd::MiniGameType type, int score, const std::vector<int>& friends) {
    if (!HasUserId()) return;
    SendDataNewInTurn("game_challenge", Cmd::StartGameChallenge{UserId(), type, score, friends},
                      {this, &SmallGameService::OnChallengeSent});
}

// Apart from the results' own, so that a challenge waits for no result on its way.
void SmallGameService::OnChallengeSent(const std::string& data, HttpState state) { LogFailure(data, state); }

}  // namespace tuvo
