#pragma once

#include <gmock/gmock.h>

#include "driver/Driver.h"
#include "driver/TemporaryFolder.h"

namespace tuvo {

// Runs the real game inside the test, so that direct calls and touches can be mixed:
//
//   TEST_F(BarnTest, Sells) {
//       NewGame();
//       Main::Instance->BarnManager->AddItems(994101, 4, false);
//       Play("window 3309; tap Item_3; expect text \"出售 2 个\"");
//   }
//
// A command that fails, or a fault of the game, ends the test. `restart` and `kill` need a playthrough.
class GameFixture : public testing::Test {
protected:
    // Commands, parted by line breaks or "; ". The first that needs the game starts it.
    void Play(std::string_view script);
    // Starts at role selection, unless preferences were set before.
    void Boot();
    // Starts on the terrace, with a role chosen and the tutorial done.
    void NewGame() { Play("include steps/new-game.play"); }
    void Wait(double seconds);
    // The outdoor world from the terrace, and back.
    void GoOutdoors();
    void GoHome();
    // The outdoor world's pick button leads to any world with something ripe, the built-in friends' among them; the
    // host's comes up sooner or later (a hundred tries miss it once in millions).
    void VisitTheWorldOf(int host);
    // What the screen shows now at a point of the interface's own units, from the top left, at any window size.
    Color ScreenPixel(Vec2 at);
    // From now on the server does what each request to `path` asks, and its answer is lost on the way, as when the
    // server died before it left or the game closed as it came; until `HttpLite::SetClient(HttpProc::Fetch)`.
    static void LoseAnswersTo(const std::string& path);

    // May be changed before the first of the above.
    driver::DriverOptions Options;

    void SetUp() override;
    void TearDown() override;

private:
    driver::Driver& TheDriver();

    driver::TemporaryFolder m_folder;
    std::unique_ptr<driver::Driver> m_driver;
};

}  // namespace tuvo
