#include <fstream>

#include "core/Main.h"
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
    const ShellResult lenient = Drive("scene Nowhere", "--keep-going");
    EXPECT_EQ(lenient.Status, 0);
    EXPECT_THAT(lenient.Output, HasSubstr("Nowhere"));
}

TEST(DriverProgramTest, ARestartAndAKillKeepTheSaveAndMoveTheClock) {
    const ShellResult run = Drive(
        "include steps/new-game.play; give coins 5; kill; expect coins = 1005; expect food > 90; "
        "restart 1d; expect coins = 1005; expect food < 10");
    EXPECT_EQ(run.Status, 0) << run.Output;
}

TEST(DriverProgramTest, ASeedGivesTheSameRunAgain) {
    const std::string script = "include steps/new-game.play; monkey 25; look";
    const ShellResult first = Drive(script, "--seed 5 --keep-going");
    EXPECT_THAT(first.Output, HasSubstr("touchable:"));
    EXPECT_EQ(Drive(script, "--seed 5 --keep-going").Output, first.Output);
}

TEST(ScriptTest, AnIncludeThatIsMissingOrEndlessFails) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "loop.play") << "include loop.play\n";
    EXPECT_THROW(Script::FromFile(folder.Path() / "loop.play").Next(), Failure);
    EXPECT_THROW(Script::FromText("include nowhere.play").Next(), Failure);
}

using DriverTest = GameFixture;

TEST_F(DriverTest, WhatIsWrongOrOutOfReachFails) {
    NewGame();
    Play("window 3301 \"你好\"; expect text \"你好\"; expect visible KitchenBtn; expect not touchable KitchenBtn");
    const std::pair<const char*, const char*> cases[] = {
        {"tap KitchenBtn", "covered by"},
        {"tap PetHead", "covered by"},
        {"tap Unicorn", "there is no Unicorn"},
        {"tap \"再见\"", "no text"},
        {"expect not window 3301", "does not hold"},
        {"until state Kitchen within 1", "not within"},
        {"expect coins ~ 5", "none of"},
        {"expect text \"你好", "not closed"},
        {"wait 1 2", "too many"},
        {"release", "not down"},
        {"dance", "no command"},
    };
    for (const auto& [line, complaint] : cases) {
        EXPECT_THAT([&] { Play(line); }, ThrowsMessage<Failure>(HasSubstr(complaint))) << line;
    }
}

TEST_F(DriverTest, AnExceptionThatTheGameSurvivesStillFails) {
    NewGame();
    Main::Instance->CallLater("Fail", 0.5f, [] { throw std::runtime_error("oops"); });
    EXPECT_THAT([&] { Play("wait 1"); }, ThrowsMessage<Failure>(HasSubstr("oops")));
}

TEST_F(DriverTest, CommandsMayDependOnWhatIsThere) {
    NewGame();
    Play("whenever text \"你好\" then tap \"确定\"; window 3301 \"你好\"; expect not window 3301");
    Play(
        "if coins = 1000 then give coins 1; if coins = 1000 then give coins 50; "
        "while coins < 1005 then give coins 3; expect coins = 1007");
}

TEST_F(DriverTest, ACheckUsesUpWhatHappened) {
    NewGame();
    Play("until request user_bak; expect not request user_bak");
    Play("expect sound 1000; expect not sound 1000; forget; expect not sound 3042");
}

}  // namespace
}  // namespace tuvo::driver
