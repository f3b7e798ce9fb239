/*
 * Gives each test a game in a process of its own and drives it with scripts. When several tests
 * are to run, SetUp runs the current one in a child process and skips its body here. Otherwise the
 * body runs, and the driver, made on first use, carries out every script until TearDown destroys
 * it and checks for faults.
 */
#include "support/GameFixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "core/Main.h"
#include "engine/render/Capture.h"
#include "engine/render/Texture.h"
#include "engine/widgets/WidgetRoot.h"
#include "net/HttpLite.h"
#include "net/HttpProc.h"
#include "social/VisitController.h"

namespace tuvo {
namespace {

// The filter selects a single test, so the child's SetUp counts one and runs the body instead of
// spawning again. A failed spawn leaves status at -1, which counts as not passed.
bool PassesInOwnProcess(const testing::TestInfo& test) {
    std::string program = "/proc/self/exe";
    std::string filter = Format("--gtest_filter={}.{}", test.test_suite_name(), test.name());
    std::string brief = "--gtest_brief=1";
    char* arguments[] = {program.data(), filter.data(), brief.data(), nullptr};
    pid_t child = 0;
    int status = -1;
    std::fflush(stdout);
    if (posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ) == 0) waitpid(child, &status, 0);
    return status == 0;
}

}  // namespace

// The game's managers live as long as the process. CTest gives each test its own; a run by hand gets them here.
void GameFixture::SetUp() {
    std::signal(SIGPIPE, SIG_IGN);
    const testing::UnitTest& run = *testing::UnitTest::GetInstance();
    if (run.test_to_run_count() == 1) return;
    ASSERT_TRUE(PassesInOwnProcess(*run.current_test_info()));
    GTEST_SKIP() << "It passed in a process of its own.";
}

void GameFixture::TearDown() {
    // A skipped test still gets here, without a driver.
    if (!m_driver) return;
    m_driver->CheckFaults();
    // The driver goes before the log is read, so that faults logged during its destruction count
    // too.
    m_driver.reset();
    EXPECT_THAT(Log::TakeFaults(), testing::IsEmpty()) << "while the game exited";
}

driver::Driver& GameFixture::TheDriver() {
    if (Options.Host.DataFolder.empty()) Options.Host.DataFolder = m_folder.Path();
    if (!m_driver) m_driver = std::make_unique<driver::Driver>(Options);
    return *m_driver;
}

void GameFixture::Play(std::string_view script) {
    driver::Script lines = driver::Script::FromText(script);
    try {
        while (const auto line = lines.Next()) TheDriver().Run(*line);
    } catch (const driver::Driver::Restart&) {
        throw driver::Failure("only a playthrough can start the game again");
    }
}

void GameFixture::Boot() { TheDriver().Boot(); }

void GameFixture::GoOutdoors() {
    Play("until touchable PetBtn; tap PetBtn; until state Pet; until not window StateLoadWindow; wait 1");
}

void GameFixture::GoHome() {
    Play("tap ReturnContainer; until state Terrace within 10; until not window StateLoadWindow; wait 1");
}

// Each visit may land on another host, so it goes back and tries again, up to 100 times.
void GameFixture::VisitTheWorldOf(int host) {
    const auto visited = [] { return Main::Instance->VisitController->UserInfo.value_or(Cmd::VisitUserInfo{}).id; };
    for (int tries = 0; tries < 100; ++tries) {
        Play("tap PickVisitBtnObject; until state PetVisitState within 10; until not window StateLoadWindow");
        if (visited() == host) break;
        Play("tap VisitPetWindow/ReturnBtn; until state PetState within 10; until not window StateLoadWindow");
    }
    ASSERT_EQ(visited(), host);
}

void GameFixture::Wait(double seconds) { TheDriver().Wait(seconds); }

void GameFixture::LoseAnswersTo(const std::string& path) {
    HttpLite::SetClient(
        [ending = "/" + path](const std::string& url, const std::string& body) -> std::optional<std::string> {
            // The request is sent before its answer is dropped, so the server has acted on it. The
            // slash in the ending keeps "visit" from matching "/pet_visit".
            const auto reply = HttpProc::Fetch(url, body);
            return url.ends_with(ending) ? std::nullopt : reply;
        });
}

Color GameFixture::ScreenPixel(Vec2 at) {
    const std::shared_ptr<Texture> screen = Capture::Screen();
    if (!screen) throw std::runtime_error("nothing is drawn to read the screen from");
    // Height alone sets the scale for both axes: on a capture twice DefaultHeight tall, (10, 20)
    // reads pixel (20, 40).
    const float scale = static_cast<float>(screen->Height()) / WidgetRoot::DefaultHeight;
    return screen->Pixel(static_cast<int>(at.x * scale), static_cast<int>(at.y * scale));
}

}  // namespace tuvo
