#pragma once

#include "data/tables/PastimeTables.h"
#include "data/tables/TableDataDict.h"
#include "framework/Prelude.h"
#include "net/messages/Ranks.h"

namespace tuvo {

// One game's stored entry.
struct MiniGameInfo {
    int ID = 0;
    // Free props left.
    int PropNum = 0;
    int TopScore = 0;
    // The local place on the ranking.
    int TopRank = 0;
    // Kept in the stored form; nothing fills it.
    std::vector<Cmd::RankUserInfo> Ranks;

    MiniGameInfo() = default;
    explicit MiniGameInfo(int id) : ID(id) {}
    void Describe(Fields& fields);
};

// The stored record: entry g belongs to game value g.
struct MiniGameDict {
    std::vector<MiniGameInfo> Lists;

    void Describe(Fields& fields);
};

struct MiniGameUploadInfo {
    int Id = 0;
    int PropNum = 0;
};

// The ranked mini-games: their table rows, and the player's free props, best scores and places, which are written
// back at every change. Every `id` is a game value.
class MiniGameManager {
public:
    // Also the row of table 30014, the index of the stored entry, and, plus 3, the server's ranking kind.
    enum class Game { None, Mole, Bird, Race, Dot, Link, Bubble };
    static constexpr int GameCount = 7;
    static constexpr const char* MiniGamePrefs = "MiniGameManager.Info";
    // The payout of a round that ended and is still on its result panel.
    static constexpr const char* RoundCoinsPref = "MiniGameManager.RoundCoins";

    // Needs the tables.
    void Init();
    void LoadPrefs();
    void SavePrefs();
    // Forgets what is stored; the record in memory stays until the next start.
    static void ClearPrefs();

    // Null when the table has no such row.
    const MinigameTable* GetMiniTableById(int id) const;
    int GetPropNum(int id) const { return Entry(id).PropNum; }
    // Spends a free prop, if there is one.
    bool UseProp(int id);
    void AddProp(int id, int count);
    int GetTopScore(int id) const { return Entry(id).TopScore; }
    // Keeps only a higher score, and says whether it did.
    bool SaveTopScore(int id, int newScore);
    int GetTopRank(int id) const { return Entry(id).TopRank; }
    void SaveTopRank(int id, int newRank);
    // After a run with a new best, moves the place up and returns the places climbed: -1 for one already first, 0
    // when the best is not beaten. Works on the running game's score, so call it before the score is saved.
    int GetTopRankCount(int id);
    std::vector<MiniGameUploadInfo> GetMiniGameUploadInfo() const;

private:
    static MiniGameInfo FirstRunEntry(int id);
    const MiniGameInfo& Entry(int id) const { return mDicts.Lists.at(static_cast<std::size_t>(id)); }
    MiniGameInfo& Entry(int id) { return mDicts.Lists.at(static_cast<std::size_t>(id)); }

    const TableDataDict<MinigameTable>* mMiniTable = nullptr;
    MiniGameDict mDicts;
};

constexpr std::string_view EnumNames(MiniGameManager::Game) { return "None Mole Bird Race Dot Link Bubble"; }

}  // namespace tuvo
