/*
 * Tests the driver in two ways. The first tests run the tuvo-drive program through a shell and
 * judge its exit status and what it prints, as restarts, kills and other players' devices need new
 * processes. The later ones play script lines inside this process, so that between two lines they
 * can also read the game's touches, frames and clocks. Lines that must fail are recognised by a
 * part of the message of the Failure they throw.
 */
#include <fstream>
#include <thread>

#include "core/Main.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "net/HttpLite.h"
#include "support/GameFixture.h"
#include "support/Shell.h"

namespace tuvo::driver {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

ShellResult Drive(const std::string& script, const std::string& options = {}) {
    return RunShell(Format("tuvo-drive {} - <<'END'\n{}\nEND", options, ReplaceAll(script, "; ", "\n")));
}

TEST(DriverProgramTest, AFailedRunNamesItsLineAndShowsTheScreen) {
    const ShellResult run = Drive("include steps/new-game.play; # a comment; expect coins = 7; look");
    EXPECT_EQ(run.Status, 1);
    EXPECT_THAT(run.Output, testing::StartsWith("input:3: expect coins = 7"));
    EXPECT_THAT(run.Output, HasSubstr("found 1000"));
    EXPECT_THAT(run.Output, HasSubstr("KitchenBtn@"));
}

TEST(DriverProgramTest, MissingContentFailsARunUnlessItKeepsGoing) {
    EXPECT_EQ(Drive("scene Nowhere").Status, 1);
    // The same fault is still printed, but no longer decides the exit status.
    const ShellResult lenient = Drive("scene Nowhere", "--keep-going");
    EXPECT_EQ(lenient.Status, 0);
    EXPECT_THAT(lenient.Output, HasSubstr("Nowhere"));
}

TEST(DriverProgramTest, EachTextIsPrintedAsItComesWithItsLine) {
    // The tap is the third line, which is why the text that it brings up is reported under
    // input:3.
    const ShellResult run = Drive("include steps/new-game.play; wait 1; tap ShopBtn; wait 1", "--texts");
    EXPECT_EQ(run.Status, 0) << run.Output;
    // The shop's button stays where it was, and the menu that it opens shows a second "商店" over the room.
    const std::vector<std::string> lines = Split(run.Output, '\n');
    const auto shop =
        std::ranges::count_if(lines, [](const std::string& line) { return line.find("\"商店\"") != line.npos; });
    EXPECT_EQ(shop, 2) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("text input:3: \"商店\" @320,704 frame "));
}

TEST(DriverProgramTest, ARestartAndAKillKeepTheSaveAndMoveTheClock) {
    // A kill leaves the clock alone, so food is still above 90; the restart moves it on by a day,
    // and food runs low. The 1005 coins, 1000 from the start and 5 given, must outlive both.
    const ShellResult run = Drive(
        "include steps/new-game.play; give coins 5; kill; expect coins = 1005; expect food > 90; "
        "restart 1d; expect coins = 1005; expect food < 10");
    EXPECT_EQ(run.Status, 0) << run.Output;
}

TEST(DriverProgramTest, ADevicesClockSetAloneStaysOffOnThatDeviceThroughItsRestarts) {
    // A starts a day ahead and shows the 8th, while B, new, is on the server's time and shows the
    // 7th. B is then set two days back. A must still show the 8th, and B the 5th when it returns.
    const ShellResult run = Drive(
        "clock device 1d; include steps/new-game.play; look; player B; look; clock device -2d; player A; look; "
        "player B; look");
    EXPECT_EQ(run.Status, 0) << run.Output;
    const std::vector<std::string> times = {
        "time: 2030-01-08T09:", "time: 2030-01-07T09:", "time: 2030-01-08T09:", "time: 2030-01-05T09:"};
    std::size_t from = 0;
    for (const std::string& time : times) {
        // Searches on from the last match, so the times must come in this order. It starts at the
        // match itself, which works because no two neighbours in the list are equal.
        from = run.Output.find(time, from);
        ASSERT_NE(from, std::string::npos) << time << "\n" << run.Output;
    }
}

TEST(DriverProgramTest, AStoredTimeIsWrittenAndReadOnTheScriptsClock) {
    // The stored time lies four hours before the driver's usual start at 09:00. Food must drop for
    // those hours, and the same key must then read 09:00.
    const ShellResult run = Drive(
        "include steps/new-game.play; kill; set pref MainGameLogic.PreviousCalculationDateTime 2030-01-07T05:00:00; "
        "expect food < 1; expect pref MainGameLogic.PreviousCalculationDateTime has \"2030-01-07T09:00\"");
    EXPECT_EQ(run.Status, 0) << run.Output;
}

TEST(DriverProgramTest, ASeedGivesTheSameRunAgain) {
    const std::string script = "include steps/new-game.play; monkey 25; look";
    const ShellResult first = Drive(script, "--seed 5 --keep-going");
    // Makes sure that the run got as far as `look`; two runs that broke off early could be equal
    // as well.
    EXPECT_THAT(first.Output, HasSubstr("touchable:"));
    EXPECT_EQ(Drive(script, "--seed 5 --keep-going").Output, first.Output);
}

TEST(DriverProgramTest, ASeedCommandStartsChanceAgainFromThere) {
    const auto run = [](int seed) {
        const ShellResult run = Drive(Format("include steps/new-game.play; seed {}; monkey 25; look", seed));
        EXPECT_EQ(run.Status, 0) << run.Output;
        return run.Output;
    };
    const std::string five = run(5);
    EXPECT_THAT(five, HasSubstr("touchable:"));
    EXPECT_EQ(run(5), five);
    // Without this, a `seed` command that did nothing would pass the check above.
    EXPECT_NE(run(6), five);
}

TEST(DriverProgramTest, PlayersOnDevicesOfTheirOwnMeetOnOneServer) {
    // The way from the room to the friends' window, which both players take.
    const std::string friends =
        "tap VisitBtnRef; until state VisitTerraceState; until not window StateLoadWindow; "
        "tap RightContainer/FriendBtn; until window 3601";
    // B has its own account and 1000 coins while A keeps 1005. B looks A up by the id that A's
    // stored preference shows later, and follows. Back on A's device, the friends' window must
    // show the new follower, which only a server common to both can tell.
    const ShellResult run = Drive(
        "include steps/new-game.play; give coins 5; player B; include steps/new-game.play; expect coins = 1000; "
        "expect pref UserManager.UserId = 739451269; " +
        friends +
        "; tap AddFriendButton; until window 3604; tap Input; type \"689118412\"; tap LookUpBtn; "
        "until visible OtherPlayerGo; tap AddAddBtn; until not touchable AddAddBtn; "
        "player A; expect coins = 1005; expect pref UserManager.UserId = 689118412; " +
        friends + "; until text \"粉丝数量：25\"; expect text \"有新的朋友关注了你，去看看\"");
    EXPECT_EQ(run.Status, 0) << run.Output;
}

TEST(ScriptTest, AnIncludeThatIsMissingOrEndlessFails) {
    const TemporaryFolder folder;
    // The file includes itself, so following it would never come to a command.
    std::ofstream(folder.Path() / "loop.play") << "include loop.play\n";
    EXPECT_THROW(Script::FromFile(folder.Path() / "loop.play").Next(), Failure);
    EXPECT_THROW(Script::FromText("include nowhere.play").Next(), Failure);
}

using DriverTest = GameFixture;

// What a behaviour sees of the fingers, frame by frame.
class FingerWatcher : public Behaviour {
public:
    // One entry for each frame, and an empty one while no finger is down.
    std::vector<std::vector<Touch>> Frames;
    // Adds up over the frames, so a test that pinches twice has to reset it in between.
    Pinch Pinched;

    // Leaves out the frames in which the finger rests, so the number of strides is the number of
    // frames in which it moved.
    std::vector<float> StridesOf(int finger) const {
        std::vector<float> strides;
        for (const auto& touches : Frames) {
            for (const Touch& touch : touches) {
                if (touch.Id == finger && touch.Delta != Vec2(0)) strides.push_back(glm::length(touch.Delta));
            }
        }
        return strides;
    }

protected:
    void Tick() override {
        Frames.push_back(Input::Touches());
        if (const std::optional<Pinch> pinch = Input::Pinching()) {
            Pinched.Spread += pinch->Spread;
            Pinched.Turn += pinch->Turn;
        }
    }
};

class DriverFingersTest : public DriverTest {
protected:
    // The watcher sees only the frames after this call, so tests make it once the new game is up
    // and before the gesture.
    FingerWatcher& Watch() { return *SceneObject::Create("FingerWatcher")->Add<FingerWatcher>(); }
};

TEST_F(DriverFingersTest, HoldsTwoTargetsAtOnceUntilReleased) {
    NewGame();
    FingerWatcher& watcher = Watch();
    Play("hold 200,250 450,300; wait 1");
    EXPECT_EQ(TouchRouter::TouchCount(), 2);
    // A reference into the list of frames, to be read before the next Play, whose frames may move
    // the list in memory.
    const std::vector<Touch>& held = watcher.Frames.back();
    ASSERT_EQ(held.size(), 2u);
    EXPECT_EQ(held[0].Phase, TouchPhase::Stationary);
    // Scripts count y from the top of the screen, Input from the bottom.
    EXPECT_EQ(held[1].Position, Vec2(450, Device::ScreenHeight - 300));
    EXPECT_THAT([&] { Play("press 300,300"); }, ThrowsMessage<Failure>(HasSubstr("down already")));
    EXPECT_THAT([&] { Play("scroll 300,300 2"); }, ThrowsMessage<Failure>(HasSubstr("would turn under it")));
    Play("tap 300,300");
    EXPECT_EQ(watcher.Frames.back().size(), 2u) << "the tap lifts its own finger alone";
    // Fingers 0 and 1 are taken, so the tap gets id 2. The size is tested first, which keeps the
    // index within the list.
    const auto tapped = std::ranges::find_if(watcher.Frames, [](const std::vector<Touch>& touches) {
        return touches.size() == 3 && touches[2].Id == 2 && touches[2].Phase == TouchPhase::Began;
    });
    EXPECT_NE(tapped, watcher.Frames.end()) << "a third finger presses while the two stay down";
    Play("release");
    EXPECT_EQ(TouchRouter::TouchCount(), 0);
    EXPECT_THAT([&] { Play("hold Unicorn"); }, ThrowsMessage<Failure>(HasSubstr("no Unicorn")));
    EXPECT_EQ(TouchRouter::TouchCount(), 0) << "a target that is missing presses nothing";
}

TEST_F(DriverFingersTest, SwipesAtASteadySpeed) {
    NewGame();
    FingerWatcher& watcher = Watch();
    // 1500 pixels a second at 30 frames a second make 50 a frame.
    Play("swipe 100,300 530,300 1500");
    const std::vector<float> strides = watcher.StridesOf(0);
    ASSERT_EQ(strides.size(), 9u) << "430 pixels at 50 a frame";
    // Eight full strides cover 400 of the 430 pixels, and the ninth the remaining 30.
    EXPECT_THAT(std::vector(strides.begin(), strides.end() - 1), testing::Each(testing::FloatEq(50)));
    EXPECT_FLOAT_EQ(strides.back(), 30);
    EXPECT_EQ(watcher.Frames.back().size(), 0u);
    EXPECT_THAT([&] { Play("swipe 100,300 530,300 0"); }, ThrowsMessage<Failure>(HasSubstr("speed")));
}

TEST_F(DriverFingersTest, PinchesAndTurnsTwoFingers) {
    NewGame();
    FingerWatcher& watcher = Watch();
    // Spreads by 120 pixels and turns by 45 degrees within 0.3 s, which is 9 frames.
    Play("pinch 320,300 120 45 0.3");
    EXPECT_NEAR(watcher.Pinched.Spread, 120, 0.01);
    EXPECT_NEAR(watcher.Pinched.Turn, 45, 0.01);
    EXPECT_EQ(watcher.StridesOf(1).size(), 9u) << "moves for 0.3 s";
    watcher.Pinched = {};
    Play("pinch 320,300 -100");
    EXPECT_NEAR(watcher.Pinched.Spread, -100, 0.01);
    // Closing by 100 leaves a gap between the fingers; closing by 300 would take them past each
    // other.
    EXPECT_THAT([&] { Play("pinch 320,300 -300"); }, ThrowsMessage<Failure>(HasSubstr("cross")));
}

TEST_F(DriverFingersTest, GoingAwayTakesEveryFingerOffWithoutAClick) {
    NewGame();
    FingerWatcher& watcher = Watch();
    // A click on this button opens window 3809, so the window's absence shows that the finger left
    // without one.
    Play("press TaskBtn; away 1h; wait 0.5");
    EXPECT_EQ(TouchRouter::TouchCount(), 0);
    EXPECT_TRUE(watcher.Frames.back().empty()) << "the finger is off the glass";
    Play("expect not window 3809");
    // The driver has forgotten the finger too, so there is nothing left to release.
    EXPECT_THAT([&] { Play("release"); }, ThrowsMessage<Failure>(HasSubstr("not down")));
    // The last tap proves that the button does open the window, and that new touches work after
    // the fingers were taken off.
    Play("hold TaskBtn 200,300; away 1m; expect not window 3809; tap TaskBtn; until window 3809");
}

TEST_F(DriverTest, WhatIsWrongOrOutOfReachFails) {
    NewGame();
    // The window lies over the room for all the cases below: the button can be seen but not
    // touched.
    Play("window 3301 \"你好\"; expect text \"你好\"; expect visible KitchenBtn; expect not touchable KitchenBtn");
    // A script line and a part of its complaint. The lines run one after another in the same game,
    // and several need window 3301 still open.
    const std::pair<const char*, const char*> cases[] = {
        {"tap KitchenBtn", "covered by"},
        {"tap PetHead", "covered by"},
        {"tap Unicorn", "there is no Unicorn"},
        {"tap 640,300", "off the screen"},
        {"hold 300,300 20,-1", "off the screen"},
        {"expect touchable 700,300", "does not hold"},
        {"tap \"再见\"", "no text"},
        {"expect not window 3301", "does not hold"},
        {"until state Kitchen within 1", "not within"},
        {"expect coins ~ 5", "none of"},
        {"expect text \"你好", "not closed"},
        {"wait 1 2", "too many"},
        {"wait -1", "less than no time"},
        {"release", "not down"},
        {"dance", "no command"},
        {"player ../B", "a word"},
        {"give 123 1", "no item"},
        {"rate 0", "whole number"},
        {"rate 7.5", "whole number"},
        {"hitch 0", "more than no time"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT([&] { Play(line); }, ThrowsMessage<Failure>(HasSubstr(complaint))) << line;
    }
}

TEST_F(DriverTest, APartOfTheSceneBehindAnotherIsCovered) {
    NewGame();
    // The kitchen's table stands before the pet's feet, as the scene's own touch finds.
    Play("tap KitchenBtn; until state Kitchen; wait 1; expect touchable PetHead; expect not touchable PetFootL");
    EXPECT_THAT([&] { Play("tap PetFootR"); }, ThrowsMessage<Failure>(HasSubstr("covered by Decoration/9224101")));
}

TEST_F(DriverTest, TheWorldIsReachedOnlyWhereNothingCoversIt) {
    Play("include steps/quiet-world.play; include steps/new-game.play; expect touchable TouchController");
    GoOutdoors();
    // The world's touch catcher lies in front of the rooms'.
    Play("expect touchable TouchSurface; expect not touchable TouchController");
    EXPECT_THAT([&] { Play("tap TouchController"); }, ThrowsMessage<Failure>(HasSubstr("covered by")));
    // The first pan moves the world, as nothing is in the way. Once the window is open, the second
    // has to fail and name the window.
    Play("pan PastureItem11; window 3301 \"你好\"");
    EXPECT_THAT([&] { Play("pan field_1"); }, ThrowsMessage<Failure>(HasSubstr("does not move: MainGui/TipsWindow")));
}

TEST_F(DriverTest, APartThatTheGamePicksThroughAWindowIsReachedThere) {
    Play("include steps/quiet-world.play; include steps/new-game.play");
    GoOutdoors();
    // While rides are changed, the park's own camera picks a land's plus sign through the cover of the window.
    Play("tap \"建造\"; until window 3402; wait 0.5");
    Play("expect touchable LandView1/Plus; tap LandView1/Plus; until window 3401");
    // Out of that mode the window's cover takes the finger as any other.
    Play("tap CloseBtn; tap KursaaBuildWin/Done; until not window 3402; window 3301 \"你好\"");
    Play("expect not touchable LandView1/Plus");
}

TEST_F(DriverTest, AnExceptionThatTheGameSurvivesStillFails) {
    NewGame();
    // Thrown from a delayed call half a second on, within the wait, and not by the command itself.
    Main::Instance->CallLater("Fail", 0.5f, [] { throw std::runtime_error("oops"); });
    EXPECT_THAT([&] { Play("wait 1"); }, ThrowsMessage<Failure>(HasSubstr("oops")));
}

TEST_F(DriverTest, TheScreenIsReadWhileNoCameraDrawsAPartsCollider) {
    NewGame();
    // As while one scene gives way to another: no main camera, and a part whose first collider no camera draws.
    const Ref<Camera> front = Camera::OnScreen().back();
    for (const Ref<Camera>& camera : Camera::OnScreen()) {
        if (camera->Object().Tag == "MainCamera") camera->Object().SetActive(false);
    }
    ASSERT_FALSE(Camera::Main());
    const Ref<SceneObject> stone = SceneObject::Create("Stone");
    const Ref<SceneObject> unseen = SceneObject::Create("Unseen", stone);
    const Ref<SceneObject> seen = SceneObject::Create("Seen", stone);
    // Tries the layers until one is found that no camera draws; the assertion below catches the
    // case that there is none. The next loop looks in the same way for a layer that the front
    // camera does draw.
    for (int layer = 0; layer < 32 && Camera::ForLayer(unseen->Layer); ++layer) unseen->Layer = layer;
    for (int layer = 0; layer < 32 && !front->Layers.Contains(seen->Layer); ++layer) seen->Layer = layer;
    ASSERT_FALSE(Camera::ForLayer(unseen->Layer));
    // Stone has no collider of its own, only those of its two children, and the undrawn one was
    // created first. A tap on Stone has to get past it to the one that is drawn.
    unseen->Add<BoxCollider>();
    seen->Add<BoxCollider>();
    // Ten units before the front camera, at a point on the screen, so that only the layer decides
    // what is seen.
    stone->SetPosition(front->ScreenToWorld({320, 568, 10}));
    Play("look; tap Stone");
    EXPECT_THAT([&] { Play("pan Unseen"); }, ThrowsMessage<Failure>(HasSubstr("Unseen is hidden")));
}

TEST_F(DriverTest, CommandsMayDependOnWhatIsThere) {
    NewGame();
    // The rule is set before the window opens, and must have tapped it away by the time of the
    // check.
    Play("whenever text \"你好\" then tap \"确定\"; window 3301 \"你好\"; expect not window 3301");
    // The first `if` makes 1001 coins, so the second no longer holds. The loop then adds 3 twice,
    // to 1004 and 1007, and stops.
    Play(
        "if coins = 1000 then give coins 1; if coins = 1000 then give coins 50; "
        "while coins < 1005 then give coins 3; expect coins = 1007");
}

TEST_F(DriverTest, OneCommandOfTheServerWaitsOrFailsWhileTheOthersAnswer) {
    NewGame();
    // Sign-in gets no answer, yet the farm still opens; the coins stay at 1000 because the reward
    // has not come.
    Play(
        "server silent signin; tap SignInBtnRef; wait 1; tap FarmGameBtnRef; until state FarmState; expect coins = "
        "1000");
    // Only now is the held request answered, which brings the 200 coins.
    Play("server up /signin; until coins = 1200; tap CloseBtn; until window 3305; wait 0.5; tap SignOk");
    // A command that is down fails at once with the game's network message, unlike a silent one,
    // which keeps waiting. After `server up` the same button works.
    Play("tap SignWindow/CloseBtn; server down get_friend_list; tap FriendBtn; until text \"网络异常，请重试！\"");
    Play("tap \"确定\"; server up; tap FriendBtn; until state VisitTerraceState");
}

// A request that the server holds is there for the checks however late a busy machine gets it sent, and waits for
// its answer however many real seconds the machine takes over the game's.
TEST_F(DriverTest, AHeldRequestIsSeenHoweverLateItIsSentAndAnsweredHoweverLateItComes) {
    NewGame();
    // Delays the sending of each request by 300 real milliseconds, as a busy machine might.
    HttpLite::SetClient([](const std::string& url, const std::string& body) {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        return HttpProc::Fetch(url, body);
    });
    // `expect` plays no frame, so the check itself has to wait until the late request has arrived.
    Play("server silent signin; tap SignInBtnRef; expect request signin");
    // Longer than a real game's transport waits.
    std::this_thread::sleep_for(std::chrono::seconds(13));
    Play("server up; until coins = 1200");
    // The client is set for the whole process, so the usual one is put back for the tests that
    // follow.
    HttpLite::SetClient(HttpProc::Fetch);
}

TEST_F(DriverTest, TheDevicesClockMovesWithoutTheTimeSinceTheStart) {
    NewGame();
    // Food hardly falls when the clock goes back, and falls by about 40 when it goes forward an
    // hour.
    Play("set food 50; clock -1h; wait 4; expect food > 49.8; clock 1h; wait 4; expect food < 10.5");
    // The offer does not appear for a moved clock, but does after an hour away, in which the time
    // since the start passes too.
    Play("expect not text \"限时领取\"; away 1h; until text \"限时领取\" within 1");
}

TEST_F(DriverTest, FramesComeAtTheRateAskedAndAHitchIsOneLongFrame) {
    NewGame();
    // Ends with 30, so that the hitch below is measured at the usual rate.
    for (const int rate : {8, 60, 30}) {
        const int frames = Clock::FrameCount();
        const float time = Clock::Time();
        Play(Format("rate {}; wait 1", rate));
        EXPECT_EQ(Clock::FrameCount() - frames, rate);
        EXPECT_NEAR(Clock::Time() - time, 1, 1e-3) << rate;
        // A finger's tap takes as long at any rate.
        const float tapped = Clock::Time();
        Play("tap 320,1100");
        // A tap lasts four frames of the usual rate, about 0.133 s. It can only end on a whole
        // frame, so it may be off by one: 0.125 s at 8 frames a second.
        EXPECT_NEAR(Clock::Time() - tapped, 4.f / 30, 1.f / rate) << rate;
    }
    const int frames = Clock::FrameCount();
    const float time = Clock::Time();
    const double real = Clock::RealTime();
    Play("hitch 2");
    EXPECT_EQ(Clock::FrameCount() - frames, 1);
    EXPECT_NEAR(Clock::RealTime() - real, 2, 1e-3);
    // The real clock moves by the full 2 s, but the game's own time by no more than a third of a
    // second in one frame.
    EXPECT_NEAR(Clock::Time() - time, 1.f / 3, 1e-3);
}

TEST_F(DriverTest, ARequestIsKnownByATextOfItsMessage) {
    NewGame();
    Play(
        "tap VisitBtnRef; until state VisitTerraceState; until not window StateLoadWindow; "
        "tap RightContainer/FriendBtn; until window 3601; tap AddFriendButton; until window 3604");
    // The check for the wrong number matches nothing and so leaves the request in the list for the
    // next line.
    Play("tap Input; type \"123456789\"; tap LookUpBtn; expect not request search_friend \"123456780\"");
    // The right number uses the request up, after which even its bare name finds nothing.
    Play("expect request search_friend \"123456789\"; expect not request search_friend");
}

TEST_F(DriverTest, ACheckUsesUpWhatHappened) {
    NewGame();
    // The `until` that is met takes the request away, so the same check right after it must find
    // none.
    Play("until request user_bak; expect not request user_bak");
    Play("expect sound 1000; expect not sound 1000; forget; expect not sound 3042");
}

}  // namespace
}  // namespace tuvo::driver
