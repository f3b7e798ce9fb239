/*
 * Plays the fruit game by script on the game fixture and checks strokes, scores, hearts, the
 * clock, challenges from friends and the windows that follow a round. Scripts drive the screen as
 * a player would, while the tests also reach into the ThrowFruitManager singleton, which holds
 * score, hearts and challenge, and into the window's own fruits to set up exact states. A round
 * runs from window 3900 to its result in 3903, and the friend picker 3902 opens from there.
 * Waiting results (3904) and then waiting challenges (3901) come up before a new round. Much of
 * the timing rests on the countdown of four seconds, during which no fruit is thrown.
 */
#include "core/Main.h"
#include "core/UserManager.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Scenes.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/layout/WrapContent.h"
#include "minigames/fruit/FruitResultWindows.h"
#include "minigames/fruit/ThrowFruitManager.h"
#include "minigames/fruit/ThrowFruitWindow.h"
#include "pet/CharacterData.h"
#include "pet/OwnPet.h"
#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {

class FruitTest : public GameFixture {
protected:
    // The window is looked up anew at each call and must have been opened by then, because the
    // result is used at once.
    static Ref<ThrowFruitWindow> FruitWindow() {
        return WindowManager::GetWindow(WindowType::ThrowFruitWindow)->Object().Get<ThrowFruitWindow>();
    }
    // The fruit in the air stands still in the middle of the throwing area, at 320,708 on the screen.
    void HoldTheFruitInTheMiddle() {
        NewGame();
        // The 0.7 s after the fruit appears take it past the half second in which a thrown fruit
        // cannot be hit yet.
        Play("tap FruitBtn; until window 3900; until visible FruitItemPref within 6; wait 0.7");
        for (const Ref<FruitItem>& fruit : FruitWindow()->Fruits()) {
            if (!fruit->InUse) continue;
            // The flight is a tween, so it has to end first; otherwise it would go on moving the
            // fruit after the lines below have placed it.
            Tween::KillAll(fruit->Object());
            fruit->Object().SetLocalPosition(Vec3(0));
            fruit->Object().SetLocalScale(1);
        }
    }
};

TEST_F(FruitTest, AChallengeCarriesItsScoreOnlyAsJsonOfTheFruitGame) {
    // Type 1 is the fruit game. Another type, an empty string and text that does not parse all
    // give 0 instead of an error.
    const std::pair<const char*, int> cases[] = {
        {R"({"type":1,"score":24})", 24}, {R"({"type":2,"score":24})", 0}, {"", 0}, {"not json {", 0}};
    for (const auto& [json, score] : cases) EXPECT_EQ(ThrowFruitManager::ChallengeScore(json), score) << json;
}

TEST_F(FruitTest, TheFruitButtonShowsOnlyOnTheTerraceWhereTheGameIsPlayed) {
    NewGame();
    Play("expect touchable FruitBtn; tap KitchenBtn; until state Kitchen; wait 0.2");
    // The kitchen's MiniGameBtn shows that the room's buttons are up, so the missing FruitBtn is
    // not just late.
    Play("expect visible MiniGameBtn; expect not visible FruitBtn");
    Play("tap TerraceBtn; until state Terrace; wait 0.2; expect touchable FruitBtn");
}

TEST_F(FruitTest, ClosingTheGameLeavesNoFruitInTheAir) {
    NewGame();
    Play("tap FruitBtn; until window 3900; until visible FruitItemPref within 6; wait 0.2; tap CloseObj");
    // The next game counts down while the old fruit would still be falling.
    Play("until not window 3900; tap FruitBtn; until window 3900; wait 3.5");
    // A fruit lands three and a half seconds after its throw and costs a heart. The wait covers
    // the rest of the old fruit's fall but ends before the new countdown does, so a lost heart
    // could come only from the closed game.
    EXPECT_EQ(ThrowFruitManager::Instance().Heart, 3);
}

TEST_F(FruitTest, AStrokeFromTheBackgroundSmashesOnlyTheFruitItCrosses) {
    HoldTheFruitInTheMiddle();
    // This stroke runs level at 1040, well below the fruit at 708, and must score nothing.
    Play("swipe 40,1040 600,1040 1500");
    EXPECT_EQ(ThrowFruitManager::Instance().Score, 0);
    // Halfway along, at x 320, this stroke is at y 700, only 8 from the fruit's middle. It starts
    // on the background, not on the fruit.
    Play("swipe 40,900 600,500 1500; expect sound 7006");
    EXPECT_GT(ThrowFruitManager::Instance().Score, 0);
}

// On a slow device a quick stroke goes from 40 to 440 in one frame, over the fruit at 320 that it never stops on.
TEST_F(FruitTest, AStrokeSmashesTheFruitItCrossesBetweenTwoFrames) {
    HoldTheFruitInTheMiddle();
    // 3200 a second at 8 frames a second makes 400 a frame, so a hit test that looked only at the
    // touch points would miss the fruit.
    Play("rate 8; swipe 40,708 600,708 3200; expect sound 7006");
    EXPECT_GT(ThrowFruitManager::Instance().Score, 0);
}

TEST_F(FruitTest, AThrownFruitCanBeHitFromHalfASecondAndCostsAHeartWhenItLandsAfterThreeAndAHalf) {
    NewGame();
    // Within the 3-2-1 nothing else is thrown.
    Play("tap FruitBtn; until window 3900");
    const Ref<ThrowFruitWindow> window = FruitWindow();
    ThrowFruitManager& run = ThrowFruitManager::Instance();
    // One fruit is smashed and the other left to fall, so that the single heart lost can be put
    // down to the miss.
    const Ref<FruitItem> hit = window->Fruits().at(0), missed = window->Fruits().at(1);
    hit->Throw({0, 100, 0}, {0, 10, 0});
    missed->Throw({50, 100, 0}, {55, 10, 0});
    Play("wait 0.4");
    // At 0.4 s the touch is ignored and leaves the fruit in flight; at 0.6 s the same call scores
    // and frees it.
    hit->DealTouch();
    EXPECT_EQ(run.Score, 0);
    EXPECT_TRUE(hit->InUse);
    Play("wait 0.2");
    hit->DealTouch();
    EXPECT_GT(run.Score, 0);
    EXPECT_FALSE(hit->InUse);
    // This makes 3.4 s since the throw, just short of the landing; the next wait takes it to 3.6
    // s. All of it fits into the countdown.
    Play("wait 2.8");
    EXPECT_EQ(run.Heart, 3);
    EXPECT_TRUE(missed->InUse);
    Play("wait 0.2");
    EXPECT_EQ(run.Heart, 2);
    EXPECT_FALSE(missed->InUse);
    EXPECT_FALSE(missed->canTouch);
}

TEST_F(FruitTest, ASmashedFruitScoresTheKindItShows) {
    NewGame();
    Play("tap FruitBtn; until window 3900");
    const Ref<ThrowFruitWindow> window = FruitWindow();
    ThrowFruitManager& run = ThrowFruitManager::Instance();
    const Ref<FruitItem> fruit = window->Fruits().front();
    for (int kind = 0; kind < 5; ++kind) {
        fruit->fruitType = kind;
        // Setting both flags stands in for a throw and its wait. They are set again for each kind
        // because a hit takes the fruit out of use.
        fruit->InUse = fruit->canTouch = true;
        // The score adds up over the kinds, so the gain is compared and not the total.
        const int before = run.Score;
        fruit->DealTouch();
        EXPECT_EQ(run.Score - before, run.Scores.at(static_cast<std::size_t>(kind))) << FruitItem::Names.at(kind);
    }
}

// With this seed the swipes meet the first two fruits, made an orange and an apple; a built-in friend of the server
// answers.
TEST_F(FruitTest, AnOrangeAndAnAppleScoreTwentyFourAndAChallengedFriendAnswersThroughTheServer) {
    Options.Seed = 65;
    NewGame();
    // Changes the kind of whatever fruit is flying, so the points are known: kind 1 brings 14, and
    // kind 2 then brings 10 more, making 24.
    const auto fruitInTheAirIs = [](int kind) {
        for (const Ref<FruitItem>& fruit : FruitWindow()->Fruits()) {
            if (fruit->InUse) fruit->fruitType = kind;
        }
    };
    Play("tap FruitBtn; until window 3900; until visible FruitItemPref within 6; wait 0.7");
    fruitInTheAirIs(1);
    Play("swipe 20,1100 FruitItemPref 4000; expect text \"14\"");
    Play("until visible FruitItemPref within 3; wait 0.7");
    fruitInTheAirIs(2);
    Play("swipe 20,1100 FruitItemPref 4000; expect text \"24\"");
    Play("until window 3903 within 70; expect text \"分数: 24\"; until request upload_result");
    // The forget makes the wait look for a challenge request sent after this point.
    Play("tap ChallengeBtnObj; until window 3902; forget; tap 0/ChallengeBtn; until request game_challenge");
    Play("tap ToChanllengeWindow/CloseBtn; until not window 3902; tap GameDoneWindow/CloseBtn; until not window 3903");
    // The answer comes 90 s later, and the house asks for news on entering a room.
    Play("wait 100; tap KitchenBtn; until state Kitchen; tap TerraceBtn; until state Terrace; wait 1");
    // The player's 24 stands before the friend's 200, so the challenge is lost. The waiting result
    // comes up before the game does.
    Play("tap FruitBtn; until window 3904; expect text \"24:200，挑战失败！\"");
    // The newcomer's challenge from a friend still waits.
    Play("tap ChallengeResultWindow/CloseBtn; until window 3901; expect text \"分数：60\"");
    EXPECT_FALSE(Main::Instance->FriendMsgController->HasFruitResultMsg());
}

TEST_F(FruitTest, ThreeMissesEndTheGameWithTheScoreReached) {
    NewGame();
    Play("tap FruitBtn; until window 3900; until window 3903 within 70");
    // The 70 seconds would also cover a round that runs out its minute, so the hearts show that
    // the misses ended it.
    EXPECT_LE(ThrowFruitManager::Instance().Heart, 0);
    Play("expect text \"分数: 0\"; tap GameDoneWindow/CloseBtn; until not window 3903");
    // The flag still holds while the result is open; it is down once the result has been closed.
    EXPECT_FALSE(ThrowFruitManager::Instance().IsNewGame());
}

TEST_F(FruitTest, TheFriendPickerScrollsTenFriendsThroughSevenRowsAndKeepsItsMarksUntilTheNextGame) {
    NewGame();
    auto& friends = FriendControl::Instance().FriendInfo;
    friends.clear();
    // The IDs run from 101 to 110 and the names end in A to J, so J is the tenth friend, whose row
    // is named 9.
    for (int i = 1; i <= 10; ++i) friends.push_back({.ID = 100 + i, .Name = std::string("朋友") + char('A' + i - 1)});
    ThrowFruitManager::Instance().Init();
    Play("window 3902; until window 3902; expect text \"朋友A\"; expect not text \"朋友J\"");
    const Ref<ToChanllengeWindow> picker =
        WindowManager::GetWindow(WindowType::ToChallengeWindow)->Object().Get<ToChanllengeWindow>();
    // Ten friends share seven row objects, which are filled again as the list scrolls.
    EXPECT_EQ(picker->WrapContent->Object().Children().size(), 7u);
    Play("while not touchable \"朋友J\" then scroll List -2; wait 0.3");
    Play("forget; tap 9/ChallengeBtn; until request game_challenge; expect text \"已挑战\"");
    // Back at the top the rows show the first friends again, none of them challenged.
    Play("while not touchable \"朋友A\" then scroll List 2; wait 0.3");
    // The row that showed J may now show someone else, so the mark has to follow the friend and
    // not the row. Inactive rows are passed over, as their marks are not on the screen.
    EXPECT_TRUE(std::ranges::none_of(picker->Rows(), [](const Ref<ChallengeItemView>& row) {
        return row->Object().ActiveSelf() && row->ChallengedObj->ActiveSelf();
    }));
    // Closing and reopening the picker must not allow a second challenge to J in the same game.
    Play("tap CloseBtn; until not window 3902; window 3902; until window 3902");
    Play("while not touchable \"朋友J\" then scroll List -2; wait 0.3; expect not touchable 9/ChallengeBtn");
    Play("tap CloseBtn; until not window 3902");
    // Init begins the next game and clears the marks, so J can be challenged again.
    ThrowFruitManager::Instance().Init();
    Play("window 3902; until window 3902; while not touchable \"朋友J\" then scroll List -2; wait 0.3");
    Play("expect touchable 9/ChallengeBtn");
}

TEST_F(FruitTest, WaitingResultsShowOnceAndThenTheWaitingChallenges) {
    NewGame();
    FriendMsgController& notices = *Main::Instance->FriendMsgController;
    auto notice = [](Cmd::FriendMsgType type, std::string json) {
        auto msg = std::make_shared<Cmd::FriendMessage>();
        msg->type = type;
        msg->name = "糖糖";
        msg->visitId = 77;
        msg->jsonExtend = std::move(json);
        return msg;
    };
    notices.AddChallengeResultMsg(
        notice(Cmd::FriendMsgType::F_RESULT, R"({"type":1,"my_score":24,"friend_score":10})"));
    // A tie counts as a success here, because the player is the one who sent this challenge.
    notices.AddChallengeResultMsg(
        notice(Cmd::FriendMsgType::F_RESULT, R"({"type":1,"my_score":12,"friend_score":12})"));
    // A challenge with unreadable JSON is still offered, with a score of 0.
    notices.AddChallengeMsg(notice(Cmd::FriendMsgType::F_CHALLENGE, "not json"));
    Play("tap FruitBtn; until window 3904; expect text \"24:10，挑战成功！\"; expect text \"12:12，挑战成功！\"");
    Play("tap ChallengeResultWindow/CloseBtn; until window 3901; expect text \"分数：0\"");
    EXPECT_FALSE(notices.HasFruitResultMsg());
    Play("tap ChallengeBtn; until window 3900");
    // Accepting turns the waiting notice into the running game's challenge, so the notice is used
    // up.
    EXPECT_TRUE(ThrowFruitManager::Instance().IsChallenge());
    EXPECT_FALSE(notices.HasFruitChallengeMsg());
}

TEST_F(FruitTest, TheResultComparesWithTheChallengerCountsBeatenFriendsAndGreetsOnce) {
    NewGame();
    auto& friends = FriendControl::Instance().FriendInfo;
    friends.clear();
    // A friend's best that equals the score counts as beaten: 150 beats 0, 100, 150 and 150, which
    // makes four, and 301 later beats all five.
    for (const int best : {0, 100, 150, 150, 300}) {
        friends.push_back(
            {.ID = 200 + best, .GameScore = std::vector{FriendMsgController::ChallengeItemEntity{1, best}}});
    }
    auto challenge = std::make_shared<Cmd::FriendMessage>();
    challenge->type = Cmd::FriendMsgType::F_CHALLENGE;
    challenge->name = "挑战者";
    challenge->visitId = 778;
    ThrowFruitManager& run = ThrowFruitManager::Instance();
    run.Init();
    run.Score = 150;
    run.SetChallenge(challenge, 150);
    Play("forget; window 3903; until window 3903; wait 0.5; expect sound 3000|3037");
    Play("expect text \"分数: 150\"; expect text \"击败了4个好友\"; until request upload_result");
    const Ref<GameDoneWindow> done =
        WindowManager::GetWindow(WindowType::GameDoneWindow)->Object().Get<GameDoneWindow>();
    // A tie is the challenger's.
    EXPECT_TRUE(done->Info->ActiveSelf());
    EXPECT_FALSE(done->MyInfo->Win->ActiveSelf());
    EXPECT_TRUE(done->FriendInfo->Win->ActiveSelf());
    // Kept to show below that opening the window again does not add a second pet.
    const std::size_t figures = done->PetPlace->Children().size();

    run.Init();
    // Without a challenger the result has nobody to compare with, so the comparison panel must be
    // gone.
    run.SetChallenge(nullptr, 0);
    run.Score = 301;
    // The forget comes after the first result has closed, so a greeting heard back then does not
    // count against the second opening.
    Play("tap GameDoneWindow/CloseBtn; until not window 3903; forget; window 3903; until window 3903; wait 0.5");
    Play("expect not sound 3000|3037; expect text \"击败了5个好友\"");
    EXPECT_FALSE(done->Info->ActiveSelf());
    EXPECT_EQ(done->PetPlace->Children().size(), figures);
}

TEST_F(FruitTest, TheResultShowsThePetAsItIsAfterAnotherPartnerHasCome) {
    NewGame();
    // The first showing puts the old partner into the window, which the second showing must then
    // replace.
    Play("window 3903; until window 3903; wait 0.5; tap GameDoneWindow/CloseBtn; until not window 3903");
    Main::Instance->UserManager->SetCreateTime(Clock::Now().AddDays(-1));
    Play("tap ChangeRoleBtn; until pet roleselect; until visible ChangeRoleBtn; forget");
    Play("window 3903; until window 3903; wait 0.5; expect not sound 3000|3037");
    const Ref<GameDoneWindow> done =
        WindowManager::GetWindow(WindowType::GameDoneWindow)->Object().Get<GameDoneWindow>();
    // With two figures the lookup below could pick the old one, so there has to be exactly one.
    ASSERT_EQ(done->PetPlace->Children().size(), 1u);
    // The fur is the head's third material.
    const auto fur = [](const CharacterData& pet) { return pet.HeadRenderer->Materials.at(2)->GetColor("Fur"); };
    EXPECT_EQ(fur(*done->PetPlace->GetInChildren<CharacterData>(Hidden::Include)), fur(*Pet().Data()));
}

TEST_F(FruitTest, FruitSmashedAfterTheMinuteStillCountInTheResult) {
    NewGame();
    Play("tap FruitBtn; until window 3900");
    ThrowFruitManager& run = ThrowFruitManager::Instance();
    // Hearts enough that the misses of a whole minute do not end the game first.
    run.Heart = 1000;
    const Ref<ThrowFruitWindow> window = FruitWindow();
    // The 3-2-1 takes four seconds, then the minute runs out with fruit still in the air.
    Play("wait 64.3; expect text \"00:00\"");
    int smashed = 0;
    for (const Ref<FruitItem>& fruit : window->Fruits()) {
        if (!fruit->InUse || !fruit->canTouch) continue;
        fruit->DealTouch();
        ++smashed;
    }
    // Without a smashed fruit the score in the result would prove nothing about late hits.
    ASSERT_GT(smashed, 0);
    ASSERT_GT(run.Score, 0);
    Play(Format("until window 3903 within 6; expect text \"分数: {}\"", run.Score));
}

// With the last heart gone the game ends at once: during its end banner the fruit still falling score nothing, and
// there is no button left to throw the result away.
TEST_F(FruitTest, AGameEndedByItsLastHeartTakesNoMoreFruitAndGoesOnToItsResult) {
    NewGame();
    Play("tap FruitBtn; until window 3900; until visible FruitItemPref within 6; wait 0.7; expect visible CloseObj");
    ThrowFruitManager& run = ThrowFruitManager::Instance();
    // Sets the state the last miss would leave, while a fruit that can be hit is still in the air.
    run.Heart = 0;
    Play("wait 0.2; expect not visible CloseObj");
    int smashable = 0;
    for (const Ref<FruitItem>& fruit : FruitWindow()->Fruits()) {
        if (!fruit->InUse || !fruit->canTouch) continue;
        // Unlike after the clock's end, a hit on a fruit that could otherwise be smashed must add
        // nothing here.
        fruit->DealTouch();
        ++smashable;
    }
    ASSERT_GT(smashable, 0);
    EXPECT_EQ(run.Score, 0);
    // The button is hidden by now, so its handler is called directly; it must not close the window
    // before the result has come and been uploaded.
    FruitWindow()->CloseBtnClick();
    Play("until window 3903 within 3; expect text \"分数: 0\"; until request upload_result");
    EXPECT_TRUE(run.IsNewGame());
}

}  // namespace tuvo
