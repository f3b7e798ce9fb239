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
    SendDataNew("upload_result", request, {this, &SmallGameService::LogFailure}, {openWait, askNet});
}

void SmallGameService::GameChallenge(Cmd::MiniGameType type, int score, const std::vector<int>& friends) {
    if (!HasUserId()) return;
    SendDataNew("game_challenge", Cmd::StartGameChallenge{UserId(), type, score, friends},
                {this, &SmallGameService::LogFailure});
}

}  // namespace tuvo
