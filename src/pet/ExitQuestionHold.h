#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Holds a game still while the back key's question whether to leave the app is open over it: the engine's scaled time
// stops when the question opens and goes on once it has been answered, so that a player who says no comes back to the
// game as it was. A game listens from its start to its end and asks `Holding` every frame.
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
    // Whether the game stands still; lets go once the question is gone.
    bool Holding();

private:
    void OnQuestion();
    void Hold(bool hold);

    bool m_listening = false;
    bool m_held = false;
};

}  // namespace tuvo
