/*
 * Steps frames by hand and checks where tweens have put their objects and which callbacks have
 * run. Pass drives the engine at 20 frames a second, so positions can be worked out from the
 * seconds passed. Both the Tweener components and the chained Tween calls are covered.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Frame.h"
#include "engine/tween/Tweens.h"

namespace engine {
namespace {

void Pass(float seconds) {
    // Rounding the count keeps a float error from dropping a frame: 1.25 seconds are 25 frames.
    for (int frame = 0; frame < std::lround(seconds * 20); ++frame) Frame::Step(0.05f);
}

TEST(Tweener, WaitsPlaysBothWaysAndFinishesOnceARun) {
    const Ref<SceneObject> door = SceneObject::Create("door");
    const Ref<TweenPosition> tween = TweenPosition::Begin(*door, 1, {10, 0, 0});
    int finished = 0;
    // 0.51 falls between the frames at 0.5 and 0.55, so rounding cannot shift the start. By one
    // second, frames 11 to 20 have played, ten of 0.05, which is half the way.
    tween->Delay = 0.51f;
    tween->Finished.Add([&] { ++finished; });
    Pass(1);
    EXPECT_NEAR(door->LocalPosition().x, 5, 0.01);
    Pass(2);
    EXPECT_EQ(door->LocalPosition().x, 10);
    EXPECT_EQ(finished, 1);
    tween->PlayReverse();
    Pass(2);
    EXPECT_EQ(door->LocalPosition().x, 0);
    EXPECT_EQ(finished, 2);

    tween->Style = TweenStyle::PingPong;
    tween->Delay = 0;
    tween->Restart();
    Pass(1.25f);
    // One second out to 10 and a quarter of a second back: 10 - 2.5 = 7.5.
    EXPECT_NEAR(door->LocalPosition().x, 7.5, 0.01);
}

TEST(Tween, ASequenceRunsItsPartsInTurnFromWhereTheLastEnded) {
    const Ref<SceneObject> ball = SceneObject::Create("ball");
    std::string calls;
    Tween::Sequence(*ball)
        .SetEase(Ease::Linear)
        .Append(Tween::LocalJump(*ball, {4, 0, 0}, 3, 1, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { calls += "landed "; })
        .Append(Tween::LocalMove(*ball, {4, 0, 8}, 1).SetEase(Ease::InQuad))
        .Join(Tween::LocalRotate(*ball, {0, 0, 540}, 1).SetEase(Ease::Linear))
        .OnComplete([&] { calls += "done"; });
    Pass(0.5f);
    EXPECT_LT(glm::distance(ball->LocalPosition(), Vec3(2, 3, 0)), 0.01f);
    Pass(1);
    // Half a second into the move, InQuad gives 0.5 * 0.5 = 0.25 of 8. x stays at 4 because the
    // move starts where the jump ended, although it was built while the ball stood at 0.
    EXPECT_LT(glm::distance(ball->LocalPosition(), Vec3(4, 0, 2)), 0.01f);
    // Join runs the turn alongside the move. Half of 540 is 270, so the turn is not shortened to
    // the nearest equal angle.
    EXPECT_NEAR(ball->LocalEuler().z, 270, 0.1);
    Pass(1);
    EXPECT_EQ(calls, "landed done");
}

TEST(Tween, EndsSilentlyWithItsObjectAndCanBeCompletedEarly) {
    const Ref<SceneObject> gone = SceneObject::Create("gone"), hurried = SceneObject::Create("hurried");
    int completed = 0;
    for (const auto& object : {gone, hurried}) Tween::ScaleTo(*object, Vec3(3), 1).OnComplete([&] { ++completed; });
    gone->DestroyNow();
    Tween::CompleteAll(*hurried);
    EXPECT_EQ(hurried->LocalScale().x, 3);
    // This is long enough for the destroyed object's tween to have finished, so a count of one
    // shows that it stayed silent.
    Pass(2);
    EXPECT_EQ(completed, 1);
}

}  // namespace
}  // namespace engine
