/*
 * Checks the records that MiniGameManager keeps for seven games: how they are first made,
 * completed, changed and cleared, and how a new best score moves the player's place. Boot comes
 * before any use of the manager. Most tests compare its answers in memory with the record read
 * back from UserPrefs, so a change that was never saved shows up.
 */
#include "core/Main.h"
#include "framework/UserPrefs.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/common/MiniGameManager.h"
#include "support/GameFixture.h"

namespace tuvo {

class MiniGameRecordsTest : public GameFixture {
protected:
    MiniGameManager& Records() { return *Main::Instance->MiniGameManager; }
    // Parses the stored text anew at each call, so it sees saved changes only. It needs the record
    // to exist and cannot be used after ClearPrefs.
    static MiniGameDict Stored() { return UserPrefs::GetXml<MiniGameDict>(MiniGameManager::MiniGamePrefs).value(); }
};

TEST_F(MiniGameRecordsTest, AFirstRunStoresSevenFreshEntriesAndASecondDrawsNothing) {
    Boot();
    const MiniGameDict first = Stored();
    ASSERT_EQ(first.Lists.size(), 7u);
    for (int id = 0; id < 7; ++id) {
        const MiniGameInfo& entry = first.Lists[static_cast<std::size_t>(id)];
        EXPECT_EQ(entry.ID, id);
        EXPECT_EQ(entry.PropNum, 1);
        EXPECT_EQ(entry.TopScore, 0);
        EXPECT_GE(entry.TopRank, 50000);
        EXPECT_LT(entry.TopRank, 150000);
    }
    Records().LoadPrefs();
    // A second draw from 100000 possible places would almost surely give another number, so
    // equality shows that the stored one was loaded.
    EXPECT_EQ(Records().GetTopRank(3), first.Lists[3].TopRank);
    ASSERT_NE(Records().GetMiniTableById(1), nullptr);
    EXPECT_EQ(Records().GetMiniTableById(7), nullptr);
}

TEST_F(MiniGameRecordsTest, AShortRecordGetsTheGamesItLacks) {
    // Set before Boot, which loads it. Games 0 and 1 must keep their values, and 2 to 6 are added
    // as fresh entries with one prop.
    Play(
        R"(set record MiniGameManager.Info "<MiniGameDict><Lists><MiniGameInfo><ID>0</ID><PropNum>0</PropNum>)"
        R"(<TopScore>0</TopScore><TopRank>9</TopRank><Ranks/></MiniGameInfo><MiniGameInfo><ID>1</ID><PropNum>4</PropNum>)"
        R"(<TopScore>800</TopScore><TopRank>12</TopRank><Ranks/></MiniGameInfo></Lists></MiniGameDict>")");
    Boot();
    EXPECT_EQ(Records().GetTopScore(1), 800);
    EXPECT_EQ(Records().GetPropNum(1), 4);
    EXPECT_EQ(Records().GetPropNum(6), 1);
    EXPECT_EQ(Stored().Lists.size(), 7u);
}

TEST_F(MiniGameRecordsTest, PropsAndBestScoresChangeOnlyWhenTheyShould) {
    Boot();
    // A fresh entry holds one prop: the first use takes it, the second is refused and the count
    // stays at 0.
    EXPECT_TRUE(Records().UseProp(4));
    EXPECT_FALSE(Records().UseProp(4));
    EXPECT_EQ(Stored().Lists[4].PropNum, 0);
    EXPECT_TRUE(Records().SaveTopScore(4, 120));
    // A best score has to be beaten, not just reached.
    EXPECT_FALSE(Records().SaveTopScore(4, 120));
    EXPECT_EQ(Stored().Lists[4].TopScore, 120);
    // Props given back are stored at once and show in the summary of every game's props.
    Records().AddProp(4, 3);
    EXPECT_EQ(Stored().Lists[4].PropNum, 3);
    const std::vector<MiniGameUploadInfo> summary = Records().GetMiniGameUploadInfo();
    ASSERT_EQ(summary.size(), 7u);
    EXPECT_EQ(summary[4].Id, 4);
    EXPECT_EQ(summary[4].PropNum, 3);
    EXPECT_EQ(summary[0].PropNum, 1);
    // Removes the stored key only; the manager goes on answering from memory.
    MiniGameManager::ClearPrefs();
    EXPECT_FALSE(UserPrefs::HasKey(MiniGameManager::MiniGamePrefs));
    EXPECT_EQ(Records().GetTopScore(4), 120);
}

TEST_F(MiniGameRecordsTest, ANewBestClimbsByTheDigitsOfThePlace) {
    Boot();
    CommonSmallGameUIDataManager& board = CommonSmallGameUIDataManager::Instance();
    board.GameType = MiniGameManager::Game::Dot;
    const int dot = 4;
    struct Case {
        int place, lowest, highest;
    };
    // The lowest and highest climb; a place of 0 counts one digit and lands on first place.
    for (const Case& c : {Case{1, -1, -1},
                          {2, 1, 1},
                          {9, 1, 1},
                          {12, 3, 6},
                          {100, 20, 39},
                          {50000, 500, 799},
                          {123456, 1000, 1999},
                          {1000000, 0, 0},
                          {0, -1, -1}}) {
        Records().SaveTopRank(dot, c.place);
        // Built on the current best, so the score beats it in each round whether or not the round
        // before raised it.
        board.ScoreNumber = Records().GetTopScore(dot) + 10;
        const int climbed = Records().GetTopRankCount(dot);
        EXPECT_GE(climbed, c.lowest) << c.place;
        EXPECT_LE(climbed, c.highest) << c.place;
        // From 12 a climb of 3 to 6 lands on 9 to 6. First place needs its own case: its climb is
        // reported as -1, and 1 - (-1) would give 2.
        EXPECT_EQ(Records().GetTopRank(dot), c.place <= 1 ? 1 : c.place - climbed) << c.place;
    }
    // A score that only ties the best moves nothing, not even from first place.
    Records().SaveTopScore(dot, 500);
    Records().SaveTopRank(dot, 40);
    board.ScoreNumber = 500;
    EXPECT_EQ(Records().GetTopRankCount(dot), 0);
    EXPECT_EQ(Records().GetTopRank(dot), 40);
}

}  // namespace tuvo
