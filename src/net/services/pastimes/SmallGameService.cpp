#include "net/services/pastimes/SmallGameService.h"

#include "core/TimerManager.h"
#include "net/HttpLite.h"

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
    m_challengesToSend.push_back(Cmd::StartGameChallenge{UserId(), type, score, friends});
    SendNextChallenge();
}

// One challenge at a time: the next goes once the one before has been answered.
void SmallGameService::SendNextChallenge() {
    const HttpDoneCallback callback{this, &SmallGameService::OnChallengeSent};
    if (m_challengesToSend.empty() || HttpLite::IsPending(callback)) return;
    SendDataNew("game_challenge", m_challengesToSend.front(), callback);
    m_challengesToSend.pop_front();
}

void SmallGameService::OnChallengeSent(const std::string& data, HttpState state) {
    // The answered request is forgotten only after this call, so the next challenge leaves in a later frame.
    if (!m_challengesToSend.empty()) TimerManager::StartTimer({this, &SmallGameService::SendNextChallenge}, 0);
    LogFailure(data, state);
}

}  // namespace tuvo
