/*
 * Checks that a sprite animation follows game time, stands still while time is stopped and begins
 * anew when its object is shown again. One test carries a single animation through all of this, so
 * each check depends on the time passed before it.
 */
#include "engine/content/ContentNode.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/widgets/Sprite.h"
#include "support/InterfaceFixture.h"

namespace engine {
namespace {

using SpriteAnimationTest = InterfaceFixture;

TEST_F(SpriteAnimationTest, PicturesFollowEachOtherOnGameTimeAndStartAgainWhenShown) {
    SpriteLibrary::AddSheet(ContentNode::Parse(R"(<sprites size="8 8">
        <sprite name="up"><svg><rect width="8" height="8" fill="#fff"/></svg></sprite>
        <sprite name="down"><svg><rect width="8" height="8" fill="#000"/></svg></sprite>
    </sprites>)",
                                               "sheet.xml"));
    Show(R"(<object><sprite name="Finger" size="40 40" sprite="up">
        <SpriteAnimation Frames="up,up,down" FramesPerSecond="5"/>
    </sprite></object>)");
    const Sprite& finger = Named<Sprite>("Finger");
    EXPECT_EQ(finger.SpriteName(), "up");
    // Each picture stays a fifth of a second: up, up, down, and round again.
    Wait(0.5f);
    // After 0.5 seconds the third picture is up, from 0.4 to 0.6.
    EXPECT_EQ(finger.SpriteName(), "down");
    Wait(0.2f);
    // At 0.7 the round of 0.6 seconds has begun again.
    EXPECT_EQ(finger.SpriteName(), "up");
    // Had the animation counted the stopped time, it would stand at 1.0 and show "down" already.
    Clock::SetTimeScale(0);
    Wait(0.3f);
    EXPECT_EQ(finger.SpriteName(), "up");
    Clock::SetTimeScale(1);
    Wait(0.3f);
    // 0.7 + 0.3 = 1.0, where the third picture of the second round begins.
    EXPECT_EQ(finger.SpriteName(), "down");
    Root->FindDescendant("Finger")->SetActive(false);
    // Showing the object restarts the round; if the old time went on, the next step would still
    // show "down".
    Root->FindDescendant("Finger")->SetActive(true);
    Step();
    EXPECT_EQ(finger.SpriteName(), "up");
}

}  // namespace
}  // namespace engine
