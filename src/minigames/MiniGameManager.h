#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The player's best score and rank in each mini-game.
// TODO(minigames): the stored record, props and tables. Until then the figures last for the run.
class MiniGameManager {
public:
    enum class Game { None, Mole, Bird, Race, Dot, Link, Bubble };

    void Init() {}
    static void ClearPrefs();

    int GetTopScore(int game) { return m_records[game].Score; }
    int GetTopRank(int game) { return m_records[game].Rank; }
    // Keeps only a higher score, and says whether it did.
    bool SaveTopScore(int game, int score);
    void SaveTopRank(int game, int rank) { m_records[game].Rank = rank; }

private:
    struct Record {
        int Score = 0;
        int Rank = 0;
    };
    std::map<int, Record> m_records;
};

constexpr std::string_view EnumNames(MiniGameManager::Game) { return "None Mole Bird Race Dot Link Bubble"; }

}  // namespace tuvo
