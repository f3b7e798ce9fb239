#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Holds a game still while the back key's question whether to leave the app is open over it: the engine's scaled time
// stops when the question opens and goes on once it has been answered, so that a player who says no comes back to the
// game as it was. A game listens from its start to its end and asks `Holding` every frame. A game in a window of its
// own is held in the same way while another window covers it.
class ExitQuestionHold {
public:
    ExitQuestionHold() = default;
    ExitQuestionHold(const ExitQuestionHold&) = delete;
    ExitQuestionHold& operator=(const ExitQuestionHold&) = delete;
    ~ExitQuestionHold();

    // From now on the question holds the game; at once if it is open already.
    void Listen();
    // Lets go and listens no more.
    void Stop();
    // Another window has come over the game, or has gone; nothing while not listening.
    void Cover(bool covered);
    // Whether the game stands still; lets go once the question is gone.
    bool Holding();

private:
    void OnQuestion();
    void Hold();

    bool m_listening = false;
    bool m_asked = false;
    bool m_covered = false;
    bool m_held = false;
};

}  // namespace tuvo
