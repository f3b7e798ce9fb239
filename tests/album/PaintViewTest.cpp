/*
 * Checks how a PaintView scales and shifts the object it holds, placed at once or gliding. The
 * tests call Move, then let Pass step engine frames where time matters. They read back the view's
 * values and, in places, the holder's transform.
 */
#include <gmock/gmock.h>

#include "album/paint/PaintView.h"
#include "engine/scene/Frame.h"

namespace tuvo {
namespace {

constexpr float Page = 100;

void Pass(float seconds) {
    // Twenty steps of 0.05 make a second; 0.55 gives 11 frames.
    for (int frame = 0; frame < std::lround(seconds * 20); ++frame) engine::Frame::Step(0.05f);
}

struct PaintViewTest : testing::Test {
    // Must stay declared before the view, whose initialiser dereferences it.
    Ref<SceneObject> holder = SceneObject::Create("holder");
    PaintView view{*holder, Page};
};

TEST_F(PaintViewTest, APlacingAtOnceScalesAndShiftsTheHolderSoTheMiddleIsShownInTheCentre) {
    view.Move(0.5f, 0.2f, -0.1f, true);
    EXPECT_EQ(view.Size(), 0.5f);
    EXPECT_EQ(holder->LocalScale(), Vec3(2));
    // The middle of the view, 20 right and 10 down on the page, lands in the centre of the holder's parent.
    EXPECT_LT(glm::distance(Vec2(holder->LocalPosition()), Vec2(-40, 20)), 1e-4f);
    EXPECT_LT(glm::length(view.Show(Vec2(20, -10))), 1e-4f);
    EXPECT_LT(glm::distance(view.Show(Vec2(30, -10)), Vec2(20, 0)), 1e-4f);
}

TEST_F(PaintViewTest, AMoveGlidesOverASecondAndAnUnchangedValueStaysPut) {
    view.Move(0.5f, 0.2f, 0, true);
    view.Move(1, 0.2f, 0, false);
    Pass(0.5f);
    EXPECT_GT(view.Size(), 0.5f);
    EXPECT_LT(view.Size(), 1);
    EXPECT_EQ(view.Middle(), Vec2(0.2f, 0));
    // With the ten frames before, this makes 1.05 seconds, one frame past the glide's end, so
    // exact equality holds.
    Pass(0.55f);
    EXPECT_EQ(view.Size(), 1);

    view.Move(1, -0.2f, 0.3f, false);
    Pass(0.5f);
    EXPECT_EQ(view.Size(), 1);
    EXPECT_GT(view.Middle().x, -0.2f);
    EXPECT_LT(view.Middle().x, 0.2f);
    EXPECT_GT(view.Middle().y, 0);
    EXPECT_LT(view.Middle().y, 0.3f);
    Pass(0.55f);
    EXPECT_EQ(view.Middle(), Vec2(-0.2f, 0.3f));
    EXPECT_LT(glm::distance(Vec2(holder->LocalPosition()), Vec2(20, -30)), 1e-4f);
}

TEST_F(PaintViewTest, APlacingAtOnceStopsAGlideUnderWay) {
    view.Move(0.5f, 0.3f, 0.3f, false);
    Pass(0.5f);
    view.Move(0.8f, 0, 0, true);
    // Long enough for the old glide, if still running, to overwrite the placing.
    Pass(1);
    EXPECT_EQ(view.Size(), 0.8f);
    EXPECT_EQ(view.Middle(), Vec2(0));
}

}  // namespace
}  // namespace tuvo
