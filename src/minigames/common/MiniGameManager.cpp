/*
 * Keeps a record for each ranked mini-game in one list whose index is the game value, and stores
 * that list as a whole in the user prefs. Init has to run first, since it loads the record and
 * fills it up to GameCount entries, which the lookups by id rely on. Each change to an entry is
 * followed by SavePrefs. The climb in the ranking is worked out from the running game's score on
 * CommonSmallGameUIDataManager, whose button slots are cleared at the end.
 */
#include "minigames/common/MiniGameManager.h"

#include "core/Main.h"
#include "data/tables/TableManager.h"
#include "economy/OwedCoins.h"
#include "framework/UserPrefs.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"

namespace tuvo {

void MiniGameInfo::Describe(Fields& fields) {
    fields.Add("ID", ID).Add("PropNum", PropNum).Add("TopScore", TopScore).Add("TopRank", TopRank).Add("Ranks", Ranks);
}

void MiniGameDict::Describe(Fields& fields) { fields.Add("Lists", Lists); }

void MiniGameManager::Init() {
    mMiniTable = &Main::Instance->TableManager->GetTable<MinigameTable>();
    LoadPrefs();
    OwedCoins::PayLeft(RoundCoinsPref);
}

MiniGameInfo MiniGameManager::FirstRunEntry(int id) {
    MiniGameInfo entry(id);
    entry.PropNum = 1;
    // The starting place is drawn at random, not fetched from a ranking; later climbs count down
    // from it.
    entry.TopRank = Random::Range(50000, 150000);
    return entry;
}

void MiniGameManager::LoadPrefs() {
    std::optional<MiniGameDict> stored = UserPrefs::GetXml<MiniGameDict>(MiniGamePrefs);
    mDicts = stored.value_or(MiniGameDict());
    if (stored && stored->Lists.size() >= GameCount) return;
    // A first run, or a record cut short: the games it lacks start afresh.
    for (int id = static_cast<int>(mDicts.Lists.size()); id < GameCount; ++id)
        mDicts.Lists.push_back(FirstRunEntry(id));
    SavePrefs();
}

void MiniGameManager::SavePrefs() {
    UserPrefs::SetXml(MiniGamePrefs, mDicts);
    UserPrefs::SaveDelayed();
}

void MiniGameManager::ClearPrefs() {
    UserPrefs::Remove(MiniGamePrefs);
    UserPrefs::Remove(RoundCoinsPref);
}

const MinigameTable* MiniGameManager::GetMiniTableById(int id) const {
    return mMiniTable ? mMiniTable->GetValue(id) : nullptr;
}

bool MiniGameManager::UseProp(int id) {
    MiniGameInfo& entry = Entry(id);
    if (entry.PropNum < 1) return false;
    --entry.PropNum;
    SavePrefs();
    return true;
}

void MiniGameManager::AddProp(int id, int count) {
    Entry(id).PropNum += count;
    SavePrefs();
}

bool MiniGameManager::SaveTopScore(int id, int newScore) {
    // A score equal to the best is not a new best, so nothing is written.
    if (newScore <= Entry(id).TopScore) return false;
    Entry(id).TopScore = newScore;
    SavePrefs();
    return true;
}

void MiniGameManager::SaveTopRank(int id, int newRank) {
    Entry(id).TopRank = newRank;
    SavePrefs();
}

// The game comes from the board's GameType; the argument is not read. Saving the score first would
// make the comparison below fail and return 0.
int MiniGameManager::GetTopRankCount(int /*id*/) {
    const CommonSmallGameUIDataManager& board = CommonSmallGameUIDataManager::Instance();
    const int game = static_cast<int>(board.GameType);
    if (board.ScoreNumber <= GetTopScore(game)) return 0;
    const int rank = GetTopRank(game);
    if (rank == 1) return -1;

    // The climb is drawn by the number of digits of the place.
    static constexpr std::array<std::pair<int, int>, 7> steps{
        {{1, 2}, {1, 2}, {3, 7}, {20, 40}, {50, 100}, {500, 800}, {1000, 2000}}};
    const auto digits = std::to_string(rank).size();
    // Place 120000 has six digits and climbs by the last pair, 4000 has four and climbs by 50 to
    // 100. Seven digits or more give a step of 0.
    const int step = digits < steps.size() ? Random::Range(steps[digits].first, steps[digits].second) : 0;
    int climbed = 0;
    // Stops the place at 1. From place 2, a step of 2 would land on 0, so one climbed place is
    // counted; a step of 1 takes the other branch and ends the same.
    if (rank - step < 1) {
        climbed = rank - 1;
        SaveTopRank(game, 1);
    } else {
        climbed = rank == 2 ? 1 : step;
        SaveTopRank(game, rank - climbed);
    }
    return climbed;
}

std::vector<MiniGameUploadInfo> MiniGameManager::GetMiniGameUploadInfo() const {
    std::vector<MiniGameUploadInfo> list;
    for (const MiniGameInfo& entry : mDicts.Lists) list.push_back({entry.ID, entry.PropNum});
    return list;
}

}  // namespace tuvo

namespace tuvo {

void CommonSmallGameUIDataManager::ClearSlots() {
    // The list is written by hand: a slot left out of it keeps its callback after this call.
    for (CommonCallBack* slot :
         {&ExitGameBtnCloseCallBack, &ExitGameBtnYesCallBack, &ExitGameBtnRestartCallBack, &GameStartBtnCloseCallBack,
          &GameStartBtnStartCallBack, &GameStartBtnRankCallBack, &ClearingRestartBtnCallBack, &ClearingCloseBtnCallBack,
          &ClearingBuyDoubleGoldBtnCallBack, &ClearingFenXinagBtnCallBack, &GameOverBtnBuyCallBack,
          &GameOverBtnCloseCallBack, &GameWindowUIBtnCloseCallBack}) {
        *slot = nullptr;
    }
}

}  // namespace tuvo
