/*
 * Drives the shell that the mini games share: the selection window 3009, the common window 3202
 * with its start, guide, rank list and game over panels, and the way back to the Terrace. The
 * plain fixture starts with NewGame and then mixes scripted taps with direct looks at the scene's
 * objects. The entry fixture runs the new-game steps instead and answers the "sort_mini" request
 * itself, so a reply has to be prepared before the RankBtn tap that asks for it. Checks between
 * scripts see the state in which the last script stopped, which is why waits stand before many of
 * them.
 */
#include "core/GameDeviceInfo.h"
#include "core/Main.h"
#include "engine/scene/Scenes.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "minigames/common/CommonSmallGameUIDataManager.h"
#include "minigames/common/CommonSmallGameUIWindow.h"
#include "minigames/common/MiniGameManager.h"
#include "minigames/common/MiniGameWindow.h"
#include "net/messages/Ranks.h"
#include "support/GameFixture.h"
#include "support/PreparedReplies.h"

namespace tuvo {

class MiniGameFrameTest : public GameFixture {};

TEST_F(MiniGameFrameTest, TheCentredPageLightsItsDotOnly) {
    NewGame();
    Play("tap MiniGameBtn; until window 3009");
    const Ref<MiniGameWindow> window = Scenes::FindFirst<MiniGameWindow>();
    // The end of a scroll is reported by hand, without a drag. Containers count from one and dots
    // from zero, so Container_2 has to light Dots[1] and put out Dots[0].
    window->ScrollFinish(Scenes::Find("Container_2"));
    EXPECT_FALSE(window->Dots.at(0)->ActiveSelf());
    EXPECT_TRUE(window->Dots.at(1)->ActiveSelf());
    Play("tap MiniGameWindow/CloseBtn; until not window 3009; expect visible PetHead");
}

TEST_F(MiniGameFrameTest, ARankRowShowsAnIconForTheFirstThreeAndADefaultName) {
    NewGame();
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole");
    const Ref<MiniGameRankItem> row =
        Scenes::FindFirst<CommonSmallGameUIWindow>()->Object().FindDescendant("RankItem")->Get<MiniGameRankItem>();
    // Icon and number exclude each other: rank 2 shows the icon and hides the number, rank 4 the
    // reverse.
    for (const auto& [rank, icon] : {std::pair{2, true}, {4, false}}) {
        row->Init("", rank, 30);
        EXPECT_EQ(row->RankingIcon->Object().ActiveSelf(), icon);
        EXPECT_EQ(row->RankNumber->Object().ActiveSelf(), !icon);
    }
    // The last Init was for rank 4, yet the sprite is still the one that rank 2 set: a rank
    // without an icon only hides it. The empty name passed in both rounds is what brings up the
    // default one.
    EXPECT_EQ(row->RankingIcon->SpriteName(), "rank_icon_2nd");
    EXPECT_EQ(row->Name->Text(), "小河马");
}

TEST_F(MiniGameFrameTest, TheGuideFingerShowsItsPressOnThePressedPictureOnly) {
    NewGame();
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; tap StartBtn");
    const Ref<MiniGameFingerAnim> finger = Scenes::FindFirst<MiniGameFingerAnim>();
    // Thirty looks 0.05 apart cover 1.5 seconds of the animation. The comparison works both ways:
    // the press must be on with the pressed picture and off with any other.
    for (int frame = 0; frame < 30; ++frame) {
        Play("wait 0.05");
        EXPECT_EQ(finger->Sprite->ActiveSelf(), finger->mSprite->SpriteName() == "xs_img_figer02");
    }
    // The loop would also pass if the picture never changed, so this asks that the press both
    // appears and goes, each within a second.
    Play("until visible GuideWin/Press within 1; until not visible GuideWin/Press within 1");
}

TEST_F(MiniGameFrameTest, LeavingAGameLandsOnTheTerraceFromAnyRoom) {
    NewGame();
    // Starting from the Kitchen tells a fixed landing on the Terrace apart from a return to the
    // room that the player came from.
    Play(
        "tap KitchenBtn; until state Kitchen; tap MiniGameBtn; until window 3009; tap MoleBtn; until scene "
        "MiniGameMole");
    Play("until visible GameStartWin; tap GameStartWin/CloseBtn; until state Terrace; expect fun > 0");
}

TEST_F(MiniGameFrameTest, AGameOpenAfterAPauseStillRaisesThePetsFun) {
    NewGame();
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; until visible GameStartWin");
    // Fun is set after the absence, so whatever the absence did to it does not count. Only the
    // minute in the open game can lift it from 10 to above 11.
    Play("away 1m; set fun 10; wait 60; expect fun > 11");
}

TEST_F(MiniGameFrameTest, TheReviveDialStartsFullAfterARevive) {
    NewGame();
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; tap StartBtn");
    // The two seconds before ReviveBtn give the first dial time to move, so that one carried over
    // to the second game over would not read as full.
    Play("until visible Wink_Mole; tap Diglett4; until visible GameOverWin within 60; wait 2; tap ReviveBtn");
    Play("until visible GameOverWin within 60");
    // Read as soon as the second game over shows, because any further scripted wait would let the
    // countdown move the dial away from exactly 1.
    EXPECT_FLOAT_EQ(Scenes::Find("GameOverTimeIcon")->Get<Sprite>()->FillAmount, 1);
    Play("expect visible CountdownParent; expect text \"5\"");
}

// Neither the selection window nor the common window may stay on the stack, hidden under the room's main window,
// once the game they led to is over; and the next game's common window opens on its start panel.
TEST_F(MiniGameFrameTest, NoWindowOfAGameOutlivesIt) {
    NewGame();
    // The first game is left from the pause dialog and the second from the start panel, so both
    // ways out have to drop window 3202.
    Play("tap MiniGameBtn; until window 3009; tap MoleBtn; until scene MiniGameMole; expect not window 3009");
    Play("until visible GameStartWin; tap StartBtn; tap PauseBtn; until visible QuitBtn; tap QuitBtn");
    Play("until state Terrace; expect not window 3202; expect not window 3009");
    Play("tap MiniGameBtn; until window 3009; tap LinkBtn; until scene MiniGameLink; until visible GameStartWin");
    Play("expect not visible ExitGameWin; tap GameStartWin/CloseBtn; until state Terrace; expect not window 3202");
}

class MiniGameEntryTest : public PreparedRepliesFixture {};

// The number of a game is its state's and, plus 3, its ranking's on the server.
TEST_F(MiniGameEntryTest, EachGameTellsItsOwnNumberAndOnlyTheRaceOnAStrongDeviceRunsAtSixtyFrames) {
    using Game = MiniGameManager::Game;
    using State = GameDeviceInfo::State;
    // pages is the index of the page that holds the button, counted from zero; rate is the frame
    // rate expected while the game is open.
    struct Case {
        const char* button;
        int pages;
        Game game;
        State device;
        int rate;
    };
    // Pages must never go down from one case to the next, since the loop drags forward only. The
    // race stands twice to show that the device alone turns 60 into 30.
    const Case cases[] = {
        {"MoleBtn", 0, Game::Mole, State::High, 30},     {"LinkBtn", 0, Game::Link, State::High, 30},
        {"BirdBtn", 1, Game::Bird, State::High, 30},     {"DotBtn", 1, Game::Dot, State::High, 30},
        {"RaceBtn", 2, Game::Race, State::High, 60},     {"RaceBtn", 2, Game::Race, State::Low, 30},
        {"BubbleBtn", 2, Game::Bubble, State::High, 30},
    };
    // The device state is static and outlives the test, so it is kept here and put back at the
    // end.
    const State device = GameDeviceInfo::DeviceState;
    Play("include steps/new-game.play; wait 1");
    TakeRequests();
    Prepare("sort_mini", Cmd::ReturnRankMiniGameInfo{Cmd::Status::MESSAGE, "", Cmd::RankMiniGameInfo{}});
    int page = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        GameDeviceInfo::DeviceState = c.device;
        Play("tap MiniGameBtn; until window 3009; wait 0.5");
        // The window opens again on the page of the last game.
        for (; page < c.pages; ++page) Play("drag 500,600 100,600; wait 0.5");
        Play(Format("until visible {0}; tap {0}; until visible GameStartWin", c.button));
        const CommonSmallGameUIDataManager& board = CommonSmallGameUIDataManager::Instance();
        EXPECT_EQ(board.GameType, c.game);
        EXPECT_EQ(Device::TargetFrameRate, c.rate);
        Play("tap RankBtn; wait 0.5; tap RankingListWin/CloseBtn");
        const auto asked = Sent<Cmd::GetRankMiniGameInfo>("sort_mini");
        // One request per round holds only if Sent does not return those of earlier rounds again.
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(static_cast<int>(asked[0].type), static_cast<int>(c.game) + 3);
        Play("until visible GameStartWin; tap GameStartWin/CloseBtn; until state Terrace");
        // Matters most after the race at 60: leaving has to bring the usual rate back.
        EXPECT_EQ(Device::TargetFrameRate, 30);
    }
    GameDeviceInfo::DeviceState = device;
}

TEST_F(MiniGameEntryTest, ARankRowShowsAScoreOnlyForAWholeNumber) {
    // Spaces around a number are dropped, but the text must be a number as a whole: "12分" gives 0,
    // not 12. Empty text gives 0 too.
    const std::pair<const char*, const char*> values[] = {{"120", "120"}, {" 80 ", "80"}, {"12分", "0"}, {"", "0"}};
    Cmd::RankInfo list{Cmd::RankType::RANK_MINI_MOLE};
    for (const auto& [value, shown] : values) list.lists.push_back({.name = "玩家", .value = value});
    Play("include steps/new-game.play; wait 1");
    TakeRequests();
    Prepare("sort_mini", Cmd::ReturnRankMiniGameInfo{Cmd::Status::MESSAGE, "", Cmd::RankMiniGameInfo{0, 0, list}});
    Play("tap MiniGameBtn; tap MoleBtn; until visible GameStartWin; tap RankBtn");
    Play("until visible RankingListWin; wait 0.5");
    const SceneObject& window = Scenes::FindFirst<CommonSmallGameUIWindow>()->Object();
    for (std::size_t i = 0; i < std::size(values); ++i) {
        // Rows are named from Item_00 in the order of the reply, so row i belongs to values[i].
        const Ref<MiniGameRankItem> row = window.FindDescendant(Format("Item_0{}", i))->Get<MiniGameRankItem>();
        EXPECT_EQ(row->Score->Text(), values[i].second) << values[i].first;
    }
}

// The player's own place, or that there is none yet, above the list; rows past the tenth are named so that they
// still sort by name in their order.
TEST_F(MiniGameEntryTest, TheRankListSaysWhenThePlayerHasNoPlaceYetAndNamesTwelveRowsInOrder) {
    Play("include steps/new-game.play; wait 1");
    TakeRequests();
    Play("tap MiniGameBtn; tap MoleBtn; until visible GameStartWin");
    Cmd::RankInfo list{Cmd::RankType::RANK_MINI_MOLE};
    for (int i = 1; i <= 12; ++i) list.lists.push_back({.name = Format("玩家{}", i), .value = std::to_string(100 - i)});
    // Both 0 and -1 mean no place; 1 is the lowest that is shown as a number. Each round prepares
    // its own reply, as the list is opened anew.
    for (const auto& [place, shown] : {std::pair{0, "暂未上榜"}, {-1, "暂未上榜"}, {1, "1"}, {1234, "1234"}}) {
        Prepare("sort_mini",
                Cmd::ReturnRankMiniGameInfo{Cmd::Status::MESSAGE, "", Cmd::RankMiniGameInfo{place, 10, list}});
        Play("tap RankBtn; until visible RankingListWin; wait 0.3");
        EXPECT_EQ(Scenes::Find("MyRank")->Get<Label>()->Text(), shown) << place;
        Play("expect text \"打地鼠排行榜\"; tap RankingListWin/CloseBtn; until visible GameStartWin");
    }
    const SceneObject& window = Scenes::FindFirst<CommonSmallGameUIWindow>()->Object();
    // The list is closed by now, but its rows stay under the common window and can still be found.
    // Names count from zero, so the tenth player is in Item_09 and the twelfth in Item_11.
    for (const auto& [name, player] : {std::pair{"Item_09", "玩家10"}, {"Item_10", "玩家11"}, {"Item_11", "玩家12"}}) {
        const Ref<SceneObject> row = window.FindDescendant(name);
        ASSERT_TRUE(row) << name;
        EXPECT_EQ(row->Get<MiniGameRankItem>()->Name->Text(), player);
    }
}

TEST_F(MiniGameEntryTest, ALongerRankListShownAfterAShorterOneKeepsItsPlacesInOrder) {
    const auto ranking = [](int rows) {
        Cmd::RankInfo list{Cmd::RankType::RANK_MINI_MOLE};
        for (int i = 1; i <= rows; ++i)
            list.lists.push_back({.name = Format("玩家{}", i), .value = std::to_string(100 - i)});
        return Cmd::ReturnRankMiniGameInfo{Cmd::Status::MESSAGE, "", Cmd::RankMiniGameInfo{0, 0, list}};
    };
    Play("include steps/new-game.play; set sleep 100; wait 1");
    TakeRequests();
    Prepare("sort_mini", ranking(2));
    Play(
        "tap MiniGameBtn; tap MoleBtn; until visible GameStartWin; tap RankBtn; until visible RankingListWin; wait "
        "0.5");
    Play("tap RankingListWin/CloseBtn; wait 0.3");
    // Three more rows than the first reply needed, in the same window: they have to line up below
    // the two that were already there.
    Prepare("sort_mini", ranking(5));
    Play("tap RankBtn; until visible RankingListWin; wait 0.5; expect text \"玩家5\"");
    const SceneObject& window = Scenes::FindFirst<CommonSmallGameUIWindow>()->Object();
    for (int i = 1; i < 5; ++i) {
        // Height grows upward, so each row must have a smaller y than the one before it. Waiting
        // for the fifth player's text first makes sure that the longer list is in place.
        EXPECT_LT(window.FindDescendant(Format("Item_0{}", i))->Position().y,
                  window.FindDescendant(Format("Item_0{}", i - 1))->Position().y)
            << i;
    }
}

}  // namespace tuvo
