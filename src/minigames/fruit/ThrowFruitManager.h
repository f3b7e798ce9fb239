#pragma once

#include "framework/Singleton.h"
#include "net/messages/Social.h"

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
    // Null for a free game.
    void SetChallenge(const Cmd::FriendMessage* challenge, int score);
    void GameDone() { newGame = false; }

    bool IsChallenge() const { return challengeFriend.has_value(); }
    const std::optional<Cmd::FriendMessage>& FriendInfo() const { return challengeFriend; }
    int FriendScore() const { return friendScore; }
    bool IsNewGame() const { return newGame; }
    // The score a challenge or result message carries; 0 for another game or text that is not JSON.
    static int ChallengeScore(const std::string& json);

private:
    std::optional<Cmd::FriendMessage> challengeFriend;
    int friendScore = 0;
    bool newGame = false;
};

}  // namespace tuvo
