#include <gmock/gmock.h>

#include "driver/TemporaryFolder.h"
#include "framework/Prelude.h"
#include "support/Shell.h"

namespace tuvo {
namespace {

using testing::HasSubstr;

TEST(DesktopTest, WhatStopsTheStartIsToldInOneLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"tuvo --fly", "--fly"},
        {"tuvo --set volume", "KEY=VALUE"},
        {"tuvo --server ftp://host", "http://"},
        {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u XDG_RUNTIME_DIR tuvo", "no display"},
        {"SDL_VIDEODRIVER=offscreen tuvo --data /dev/null/tuvo", "cannot make"},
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

TEST(DesktopTest, ARealWindowTakesTheMouseAndSavesWhenItIsClosed) {
    const driver::TemporaryFolder folder;
    const ShellResult run =
        RunShell(Format("xvfb-run -a -s '-screen 0 1280x900x24' '{}/tests/desktop/real-window.sh' '{}'",
                        Build::SourceFolder, folder.Path().string()));
    EXPECT_EQ(run.Status, 0) << run.Output;
}

}  // namespace
}  // namespace tuvo
