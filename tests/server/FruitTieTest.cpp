
/*
 * Plays one match as four numbered steps of a single test, with an environment variable choosing
 * the step that a run takes. The steps share the server and depend on what earlier ones left
 * there: the answerer becomes known, the challenger befriends and challenges them, the answerer
 * plays the challenge, and the challenger looks at the outcome. They therefore have to run in
 * order against the same server.
 */
#include <cstdlib>

#include "core/Main.h"
#include "core/UserManager.h"
#include "minigames/fruit/FruitResultWindows.h"
#include "net/GameNetwork.h"
#include "net/services/social/FriendMsgService.h"
#include "net/services/social/FriendSysService.h"
#include "social/FriendControl.h"
#include "social/FriendMsgController.h"
#include "support/GameFixture.h"
#include "support/OneServer.h"
#include "ui/WindowManager.h"

// A fruit challenge that ends level, played by two games against one tuvo-server: the friend who answered is told the
// challenger won, and the challenger is told the same.
namespace tuvo {
namespace {

constexpr const char* StepVariable = "TUVO_FRUIT_TIE_STEP";
constexpr const char* ServerVariable = "TUVO_FRUIT_TIE_SERVER";
constexpr int Challenger = 1000000041;
constexpr int Answerer = 1000000042;

class FruitTieTest : public GameFixture {
protected:
    // The server address is set before the first script runs and the player id after the scripts,
    // so a step sends its own requests only once Start has returned.
    void Start(int me) {
        Options.Host.ServerUrl = std::getenv(ServerVariable);
        Play("include steps/quiet-world.play; include steps/new-game.play; wait 1");
        Main::Instance->UserManager->SetUserId(std::to_string(me));
    }

    // A round in which nothing is smashed: three fruit fall and the score stays 0.
    void PlayWithoutTouching() {
        Play("until window 3900 within 5; until window 3903 within 30; wait 1; expect text \"分数: 0\"");
    }

    // The wait leaves time for the reply, as step 3 searches the challenge messages straight
    // afterwards.
    void ReadNotices() {
        Main::Instance->GameNetwork->FriendMsgService->RequestMsg(false, false);
        Play("wait 2");
    }
};

TEST_F(FruitTieTest, OneGame) {
    const char* step = std::getenv(StepVariable);
    // Without a step the test skips and returns here, so std::stoi never receives a null pointer.
    if (!step) GTEST_SKIP() << "one of the games of TwoGames.ATieAtTheFruitGameIsTheChallengersOnBothSides";
    switch (std::stoi(step)) {
        case 1:
            // The friend to be challenged is known to the server.
            Start(Answerer);
            Main::Instance->GameNetwork->FriendSysService->RequestFriendInfo(5, false, false);
            Play("wait 1");
            break;
        case 2: {
            Start(Challenger);
            Main::Instance->GameNetwork->FriendSysService->RequestSearchFriend(std::to_string(Answerer));
            Play("wait 1");
            // The friendship comes before the game because the answerer is later looked up in the
            // friend list.
            Main::Instance->GameNetwork->FriendSysService->RequestAddFriend(Answerer);
            Play("wait 1; tap FruitBtn");
            PlayWithoutTouching();
            Play("tap ChallengeBtnObj; until window 3902 within 5; wait 0.5");
            const auto& friends = FriendControl::Instance().FriendInfo;
            const auto row = std::ranges::find(friends, Answerer, &FriendBaseData::ID);
            ASSERT_NE(row, friends.end());
            // Rows are addressed by their index from 0, so the third friend is 2/ChallengeBtn; the
            // list scrolls until that button can be touched.
            Play(Format("while not touchable {0}/ChallengeBtn then scroll List -2; wait 0.3", row - friends.begin()));
            Play(Format("tap {}/ChallengeBtn; wait 1; expect text \"已挑战\"", row - friends.begin()));
            Play("tap ToChanllengeWindow/CloseBtn; until not window 3902; tap GameDoneWindow/CloseBtn; wait 1");
            break;
        }
        case 3: {
            Start(Answerer);
            ReadNotices();
            const auto& challenges = Main::Instance->FriendMsgController->GetChallengeMsgs();
            const auto row = std::ranges::find(challenges, Challenger, [](const auto& msg) { return msg->visitId; });
            ASSERT_NE(row, challenges.end());
            // Here the count starts at 1: the first message gives ChallengeBtn[1].
            Play(Format("tap FruitBtn; until window 3901 within 5; wait 0.5; tap ChallengeBtn[{}]",
                        row - challenges.begin() + 1));
            PlayWithoutTouching();
            const Ref<GameDoneWindow> done =
                WindowManager::GetWindow(WindowType::GameDoneWindow)->Object().Get<GameDoneWindow>();
            // This game belongs to the answerer, so FriendInfo is the challenger's side, which
            // takes the win at 0 to 0.
            EXPECT_TRUE(done->FriendInfo->Win->ActiveSelf());
            EXPECT_FALSE(done->MyInfo->Win->ActiveSelf());
            Play("wait 1; tap GameDoneWindow/CloseBtn; until not window 3903; wait 1");
            break;
        }
        case 4:
            Start(Challenger);
            ReadNotices();
            Play("tap FruitBtn; until window 3904 within 5; wait 0.5; expect text \"0:0，挑战成功！\"");
            Play("expect visible WinObj; expect not visible LoseObj");
            break;
    }
}

// The 4 must match the cases in OneGame, since a step without a case would pass having checked
// nothing.
TEST(TwoGames, ATieAtTheFruitGameIsTheChallengersOnBothSides) {
    PlayStepsOnOneServer("FruitTieTest.OneGame", 4, StepVariable, ServerVariable);
}

}  // namespace
}  // namespace tuvo
