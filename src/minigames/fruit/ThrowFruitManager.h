#pragma once

#include "framework/Singleton.h"
#include "social/FriendMsgController.h"

namespace tuvo {

// The run of the throw-fruit game, kept after its window has closed for the result and challenge windows.
class ThrowFruitManager : public Singleton<ThrowFruitManager> {
public:
    // Points by fruit kind: strawberry, orange, apple, banana, watermelon.
    const std::array<int, 5> Scores{12, 14, 10, 11, 13};
    int Score = 0;
    // May fall below 0 when fruit fall together.
    int Heart = 3;

    // Starts a new game.
    void Init();
    void AddScore(int kind) { Score += Scores.at(static_cast<std::size_t>(kind)); }
    // Null for a free game. An answered challenge leaves the friend notices at once.
    void SetChallenge(const FriendMsgController::Notice& challenge, int score);
    void GameDone() { newGame = false; }
    // The player leaves the game for the terrace: the pet comes back unless something else keeps it hidden.
    void Leave();

    bool IsChallenge() const { return challengeFriend != nullptr; }
    const FriendMsgController::Notice& FriendInfo() const { return challengeFriend; }
    int FriendScore() const { return friendScore; }
    bool IsNewGame() const { return newGame; }
    // The score a challenge carries; 0 for another game or text that is not JSON.
    static int ChallengeScore(const std::string& json);
    // The two scores of a result, the receiver's first; 0 and 0 in the same cases.
    static std::pair<int, int> ResultScores(const std::string& json);

private:
    FriendMsgController::Notice challengeFriend;
    int friendScore = 0;
    bool newGame = false;
};

}  // namespace tuvo
