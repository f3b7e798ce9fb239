#include <gmock/gmock.h>

#include "driver/TemporaryFolder.h"
#include "engine/core/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/Prelude.h"
#include "support/Shell.h"

namespace tuvo {
namespace {

using testing::HasSubstr;

// Runs a command in a world of its own where the folder is as given: read-only, or empty in place of another.
std::string ReadOnly(const std::string& folder, const std::string& command) {
    return Format("unshare -rm sh -c 'mount --bind {0} {0} && mount -o remount,bind,ro {0} && {1}'", folder, command);
}
std::string Emptied(const std::string& folder, const std::string& command) {
    return Format("unshare -rm sh -c 'mount -t tmpfs nothing {} && {}'", folder, command);
}

TEST(DesktopTest, HelpAndVersionAnswerAndEnd) {
    const ShellResult help = RunShell("tuvo --help");
    EXPECT_EQ(help.Status, 0);
    for (const char* option : {"--data DIR", "--server URL", "--set KEY=VALUE", "--verbose", "--version"}) {
        EXPECT_THAT(help.Output, HasSubstr(option));
    }
    const ShellResult version = RunShell("tuvo --version");
    EXPECT_EQ(version.Status, 0);
    EXPECT_EQ(version.Output, Format("tuvo {}\n", Build::Version));
}

TEST(DesktopTest, WhatStopsTheStartIsToldInOneLine) {
    const std::pair<std::string, const char*> cases[] = {
        {"tuvo --fly", "--fly"},
        {"tuvo --data", "DIR"},
        {"tuvo --set volume", "KEY=VALUE"},
        {"tuvo --server ftp://host", "http://"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR tuvo", "no display"},
        {"SDL_VIDEODRIVER=offscreen tuvo --data /dev/null/tuvo", "cannot make"},
        {Emptied("/usr/share/fonts/truetype/lxgw-wenkai", "SDL_VIDEODRIVER=offscreen tuvo --data /dev/null/tuvo"),
         "install fonts-lxgw-wenkai"},
    };
    for (const auto& [command, complaint] : cases) {
        // The display's libraries leak a little and are unloaded before a suppression could name them, and the
        // leak report would add lines: here only the complaint counts.
        const ShellResult run = RunShell(std::string("export ASAN_OPTIONS=detect_leaks=0; ") + command);
        EXPECT_NE(run.Status, 0) << command;
        EXPECT_THAT(run.Output, HasSubstr(complaint));
        EXPECT_EQ(std::ranges::count(run.Output, '\n'), 1) << run.Output;
    }
}

TEST(DesktopTest, WithoutASpeakerItPlaysOnAndKeepsTheTerminalClean) {
    constexpr int StillRunning = 124;
    const driver::TemporaryFolder folder;
    const ShellResult run =
        RunShell(Format("SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=alsa AUDIODEV=nowhere timeout 4 tuvo --data '{}'",
                        folder.Path().string()));
    EXPECT_EQ(run.Status, StillRunning) << run.Output;
    EXPECT_THAT(run.Output, testing::Not(testing::AnyOf(HasSubstr("ALSA"), HasSubstr("speaker"))));
}

TEST(DesktopTest, ItPlaysWithTheServerAndTheSettingsItIsGivenAndLogsWhenAsked) {
    const driver::TemporaryFolder folder;
    const ShellResult run = RunShell(Format(R"(cd '{}' && mkdir server game
tuvo-server --port 0 --data server >server/out 2>&1 &
server=$!
for _ in $(seq 100); do grep -q Listening server/out && break; sleep 0.1; done
url=$(grep -o 'http://[^ ]*' server/out)
echo "server $url"
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy tuvo --data game --server "$url" --set native.login=123456789 \
    --verbose >game/out 2>&1 &
game=$!
for _ in $(seq 600); do grep -q "${{url}}tuvo/apps" game/out && break; sleep 0.1; done
kill -TERM $game; wait $game; kill $server
cat game/out)",
                                            folder.Path().string()));
    EXPECT_EQ(run.Status, 0) << run.Output;
    const std::size_t start = run.Output.find("server ") + 7;
    const std::string url = run.Output.substr(start, run.Output.find('\n', start) - start);
    ASSERT_THAT(url, testing::StartsWith("http://127.0.0.1:"));
    EXPECT_THAT(run.Output, HasSubstr("[info] Scene StartUp"));
    EXPECT_THAT(run.Output, HasSubstr(url + "tuvo/apps"));
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "game/server.db"));
    engine::KeyValueStore saved;
    saved.Open(folder.Path() / "game");
    EXPECT_EQ(saved.GetString("UserManager.UserId"), "123456789");
}

// Each data folder is a device of its own: two games on one machine are two players who can meet on one server, and a
// folder emptied and started again, however it is written, logs in as the player it was.
TEST(DesktopTest, EachDataFolderLogsInAsAPlayerOfItsOwn) {
    const driver::TemporaryFolder folder;
    const auto idOf = [&](const std::string& data, const std::string& stored) {
        // The display's libraries leak a little at the end, which the leak checker would count against the game.
        const ShellResult run = RunShell(Format(R"(cd '{}' && mkdir -p {}
export ASAN_OPTIONS=detect_leaks=0
rm -f out
SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy tuvo --data {} --verbose >out 2>&1 &
game=$!
for _ in $(seq 600); do grep -q "tuvo/apps" out && break; sleep 0.1; done
kill -TERM $game; wait $game)",
                                                folder.Path().string(), stored, data));
        EXPECT_EQ(run.Status, 0) << run.Output;
        engine::KeyValueStore saved;
        saved.Open(folder.Path() / stored);
        return saved.GetString("UserManager.UserId");
    };
    const std::string ann = idOf("ann", "ann");
    EXPECT_THAT(ann, testing::MatchesRegex("[1-9][0-9]{8}"));
    EXPECT_NE(idOf("bob", "bob"), ann);
    std::filesystem::remove_all(folder.Path() / "ann");
    EXPECT_EQ(idOf("./ann/", "ann"), ann);
}

TEST(DesktopTest, ADamagedSaveIsToldOnTheMainDisplayAndTheLastGoodStartReturns) {
    const driver::TemporaryFolder folder;
    const std::string drive = Format("tuvo-drive --data '{}' -", folder.Path().string());
    ASSERT_EQ(RunShell(drive + " <<'END'\ninclude steps/new-game.play\ngive coins 5\nrestart\nEND").Status, 0);
    engine::Files::Write(folder.Path() / "store.db", std::string(3000, 'x'));
    const ShellResult run = RunShell(drive + R"( <<'END'
until text "存档读不出来了，已换回上次启动时的存档。"
tap OkBtn
expect not window 3301
expect coins = 1005
END)");
    EXPECT_EQ(run.Status, 0) << run.Output;
}

TEST(DesktopTest, OnAReadOnlyDiskItPlaysOnAndSaysSoAndTheSaveStaysWhole) {
    constexpr int StillRunning = 124;
    const driver::TemporaryFolder folder;
    engine::KeyValueStore saved;
    saved.Open(folder.Path());
    saved.SetInt("UserManager.UserCoin", 77);
    saved.Close();
    const std::optional<std::string> before = engine::Files::Read(folder.Path() / "store.db");

    const ShellResult run = RunShell(ReadOnly(
        folder.Path().string(), Format("SDL_VIDEODRIVER=offscreen timeout 4 tuvo --data {}", folder.Path().string())));
    EXPECT_EQ(run.Status, StillRunning) << run.Output;
    EXPECT_THAT(run.Output, HasSubstr("cannot be saved"));
    EXPECT_EQ(engine::Files::Read(folder.Path() / "store.db"), before);
}

// Where each real-window test starts looking for a free display. The suite runs them side by side, and two that
// looked from the same number could both take it: the second display then fails and its game draws on the first.
enum class FirstDisplay { Keys = 140, Games = 150, Colour = 160, Resize = 170 };

TEST(DesktopTest, ARealWindowTakesTheMouseAndTheKeysPausesWhenMinimisedAndSavesWhenClosed) {
    const driver::TemporaryFolder folder;
    const ShellResult run =
        RunShell(Format("xvfb-run -a -n {} -s '-screen 0 1280x900x24' '{}/tests/desktop/real-window.sh' '{}'",
                        static_cast<int>(FirstDisplay::Keys), Build::SourceFolder, folder.Path().string()));
    EXPECT_EQ(run.Status, 0) << run.Output;
}

// The display keeps its framebuffer in a file, which the script reads to see what the window shows.
ShellResult PlayInARealWindow(const std::string& rounds, FirstDisplay display) {
    const driver::TemporaryFolder folder;
    const std::string screen = (folder.Path() / "screen").string(), game = (folder.Path() / "game").string();
    return RunShell(
        Format("mkdir '{0}' '{1}' && FRAMEBUFFER='{0}' xvfb-run -a -n {4} -s '-screen 0 1280x900x24 -fbdir {0}' "
               "'{2}/tests/desktop/play-window.sh' '{1}' {3}",
               screen, game, Build::SourceFolder, rounds, static_cast<int>(display)));
}

TEST(DesktopTest, ARealWindowPlaysARoundOfWhackAMoleOfTheLinkGameAndOfTheBubbleShooterByTheMouse) {
    const ShellResult run = PlayInARealWindow("mole link bubble", FirstDisplay::Games);
    EXPECT_EQ(run.Status, 0) << run.Output;
}

TEST(DesktopTest, ARealWindowColoursAPartOfAPageByTheMouse) {
    const ShellResult run = PlayInARealWindow("colour", FirstDisplay::Colour);
    EXPECT_EQ(run.Status, 0) << run.Output;
}

TEST(DesktopTest, ARealWindowShowsTheRoomWholeAfterEachResize) {
    const ShellResult run = PlayInARealWindow("resize", FirstDisplay::Resize);
    EXPECT_EQ(run.Status, 0) << run.Output;
}

}  // namespace
}  // namespace tuvo
