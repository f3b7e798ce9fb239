/*
 * Resets and ends a run and reads the scores that challenge notices carry as JSON; the opponent
 * outlasts both Init and Leave, until the next SetChallenge.
 */
#include "minigames/fruit/ThrowFruitManager.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "engine/storage/Records.h"
#include "pet/OwnPet.h"

namespace tuvo {

void ThrowFruitManager::Init() {
    Score = 0;
    Heart = 3;
    newGame = true;
}

void ThrowFruitManager::Leave() {
    if (!Pet().IsForceHidden()) {
        Pet().Show();
        Pet().Reset();
    }
    GameStateManager::Instance().FireAction(GameAction::EndFruitGame);
    GameDone();
}

void ThrowFruitManager::SetChallenge(const FriendMsgController::Notice& challenge, int score) {
    challengeFriend = challenge;
    friendScore = score;
    // Comes after the notice is stored, so the result window can still read the friend's details
    // once the notices have dropped it.
    if (challenge) Main::Instance->FriendMsgController->RemoveChallenge(challenge);
}

int ThrowFruitManager::ChallengeScore(const std::string& json) {
    if (json.empty()) return 0;
    const auto entity = Records::FromJson<FriendMsgController::ChallengeItemEntity>(json);
    // Only type 1 counts: type 2 with score 90 gives 0, as does text that yields no entity.
    return entity && entity->type == 1 ? entity->score : 0;
}

std::pair<int, int> ThrowFruitManager::ResultScores(const std::string& json) {
    if (json.empty()) return {0, 0};
    const auto entity = Records::FromJson<FriendMsgController::ChallengeResultItemEntity>(json);
    if (!entity || entity->type != 1) return {0, 0};
    return {entity->my_score, entity->friend_score};
}

}  // namespace tuvo
