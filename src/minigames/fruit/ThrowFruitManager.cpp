#include "minigames/fruit/ThrowFruitManager.h"

#include "engine/storage/Records.h"

namespace tuvo {

namespace {

struct ChallengeItemEntity {
    int type = 0;
    int score = 0;

    void Describe(Fields& fields) { fields.Add("type", type).Add("score", score); }
};

}  // namespace

void ThrowFruitManager::Init() {
    Score = 0;
    Heart = 3;
    newGame = true;
}

void ThrowFruitManager::SetChallenge(const Cmd::FriendMessage* challenge, int score) {
    challengeFriend = challenge ? std::optional(*challenge) : std::nullopt;
    friendScore = score;
    // TODO(minigames): drop the answered challenge from the friend notices once they keep challenges.
}

int ThrowFruitManager::ChallengeScore(const std::string& json) {
    if (json.empty()) return 0;
    const std::optional<ChallengeItemEntity> entity = Records::FromJson<ChallengeItemEntity>(json);
    return entity && entity->type == 1 ? entity->score : 0;
}

}  // namespace tuvo
