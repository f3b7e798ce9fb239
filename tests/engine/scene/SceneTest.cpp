/*
 * Runs small scenes frame by frame and compares what their objects report with the order expected.
 * A Probe writes its notices as "name.notice" into one shared list, to which some test lambdas add
 * too. Pass moves the engine on by frames of a tenth of a second, and Heard takes the list as one
 * line and empties it, so a check sees the notices since the last call.
 */
#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> heard;

std::string Heard() { return Join(std::exchange(heard, {}), " "); }

// The count is rounded, as seconds * 10 need not come out whole in floating point: Pass(0.2f)
// makes 2 frames and Pass(1) makes 10.
void Pass(float seconds) {
    for (int frame = 0; frame < std::lround(seconds * 10); ++frame) Frame::Step(0.1f);
}

struct Probe : Behaviour {
    Ref<SceneObject> Friend;
    std::function<void()> EachTick;

    void Describe(Fields& fields) override { fields.Optional("Friend", Friend); }
    void Note(std::string_view notice) const { heard.push_back(Format("{}.{}", Object().Name, notice)); }

    void OnCreate() override { Note("create"); }
    void OnBegin() override { Note("begin"); }
    void OnDeactivate() override { Note("off"); }
    void OnRelease() override { Note(Friend ? "release+friend" : "release"); }
    void OnSceneLoaded(const std::string&) override { Note("loaded"); }
    void Tick() override {
        if (EachTick) EachTick();
    }

    Routine Inner() {
        // With frames of 0.1 s this wait ends in the third frame. Outer then finishes in that same
        // frame, as waiting for its end does not put it off to the next.
        co_await Seconds(0.25f);
        Note("inner");
    }
    Routine Outer() {
        Note("started");
        co_await Inner();
        co_await EndOfFrame();
        Note("outer");
    }
};
REGISTER_BEHAVIOUR(Probe);

Ref<Probe> MakeProbe(std::string_view name, Ref<SceneObject> parent = nullptr) {
    return SceneObject::Create(name, parent)->Add<Probe>();
}

TEST(Scene, LoadsAtTheFrameBoundaryInTheOrderOfNotices) {
    Resources::AddFile("scenes/Next",
                       R"(<scene><object name="a"><Probe/></object><object name="b"><Probe/></object></scene>)");
    const Ref<Probe> old = MakeProbe("old");
    old->Friend = SceneObject::Create("friend");
    MakeProbe("kept")->Object().KeepAcrossScenes();
    Pass(0.1f);
    Heard();

    Scenes::Load("Next");
    EXPECT_TRUE(old);
    Pass(0.1f);
    EXPECT_FALSE(old);
    // The old probe is released before the new objects are created, and its friend still exists at
    // that moment. "kept" hears of the load but began in an earlier frame, so it has no second
    // begin.
    EXPECT_EQ(Heard(), "old.off old.release+friend a.create b.create kept.loaded a.loaded b.loaded a.begin b.begin");
}

TEST(Scene, ASteppedLoadWaitsForLeaveToActivate) {
    Resources::AddFile("scenes/Next", "<scene/>");
    const auto load = Scenes::LoadInSteps("Next");
    load->AllowActivation = false;
    Pass(1);
    EXPECT_FLOAT_EQ(load->Progress, 0.9f);
    load->AllowActivation = true;
    Pass(0.1f);
    EXPECT_TRUE(load->Done);
    EXPECT_EQ(Scenes::Current(), "Next");
}

TEST(Scene, AnObjectMayDestroyItselfOrThrowAndTheFrameGoesOn) {
    const Ref<Probe> doomed = MakeProbe("doomed"), thrower = MakeProbe("thrower", SceneObject::Create("box"));
    doomed->EachTick = [probe = doomed.Get()] {
        // The raw pointer is used after the object is destroyed, when the Ref already reads as
        // empty: the probe and its object's name have to last until the tick returns.
        probe->Object().DestroyNow();
        probe->Note("still here");
    };
    thrower->EachTick = [] { throw std::runtime_error("oops"); };
    MakeProbe("last")->EachTick = [] { heard.push_back("ticked"); };
    Pass(0.1f);
    EXPECT_FALSE(doomed);
    EXPECT_THAT(Heard(), testing::EndsWith("doomed.release doomed.still here ticked"));
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("box/thrower: oops")));
}

TEST(Scene, ACloneRefersToItsOwnPartsAndSharesWhatLiesOutside) {
    const Ref<Probe> root = MakeProbe("root"), part = MakeProbe("part", root->Object());
    root->Friend = part->Object();
    part->Friend = SceneObject::Create("outside");
    const Ref<SceneObject> clone = root->Object().Clone();
    EXPECT_EQ(clone->Get<Probe>()->Friend->Path(), "root(Clone)/part");
    EXPECT_TRUE(clone->Find("part")->Get<Probe>()->Friend == part->Friend);
}

TEST(Scene, ReparentingKeepsTheWorldPose) {
    const Ref<SceneObject> parent = SceneObject::Create("parent"), child = SceneObject::Create("child");
    parent->SetLocalPosition({1, 2, 3});
    parent->SetLocalEuler({0, 90, 0});
    parent->SetLocalScale(2);
    child->SetLocalPosition({3, 2, 3});
    child->SetParent(parent);
    // The child stays at (3, 2, 3) in the world, which is (2, 0, 0) from the parent; halved by the
    // scale and turned back by 90 degrees about y, that is (0, 0, 1).
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 1)), 1e-5f);
    EXPECT_FLOAT_EQ(child->WorldScale().x, 1);
    parent->SetLocalPosition({0, 0, 0});
    EXPECT_NEAR(child->Position().x, 2, 1e-5);
    EXPECT_THROW(parent->SetParent(child), std::invalid_argument);
}

TEST(Scene, RoutinesNestAndStopWhenHiddenWhileDelayedCallsGoOn) {
    const Ref<Probe> probe = MakeProbe("p");
    probe->StartRoutine(probe->Outer());
    Pass(0.2f);
    EXPECT_EQ(Heard(), "p.create p.started p.begin");
    Pass(0.1f);
    EXPECT_EQ(Heard(), "p.inner p.outer");

    probe->StartRoutine(probe->Outer());
    probe->CallRepeatedly("beat", 0.2f, 0.5f, [] { heard.push_back("beat"); });
    probe->CallLater("never", 0.1f, [] { heard.push_back("never"); });
    probe->CancelCall("never");
    probe->Object().SetActive(false);
    Pass(1);
    // Hiding stops the second routine before its wait ends, so no inner or outer follows. The
    // beats fall at 0.2 s and 0.7 s; the next would come at 1.2 s.
    EXPECT_EQ(Heard(), "p.started p.off beat beat");
    probe->Object().Destroy();
    Pass(1);
    EXPECT_EQ(Heard(), "p.release");
}

// Ten calls a second at any frame rate, and a stalled frame, a third of a second of game time, has three.
TEST(Scene, ARepeatingCallComesForEachIntervalTheFramePassed) {
    const Ref<Probe> probe = MakeProbe("p");
    Heard();
    int calls = 0;
    probe->CallRepeatedly("tenths", 0.1f, 0.1f, [&] { ++calls; });
    struct Case {
        float Seconds;
        int Frames, Calls;
    };
    // The repeating call runs on from one case to the next, so a case may start anywhere within an
    // interval; hence the tolerance of one call.
    for (const auto& [seconds, frames, expected] : {Case{1.f / 8, 16, 20}, Case{1.f / 60, 120, 20}, Case{2, 1, 3}}) {
        calls = 0;
        for (int frame = 0; frame < frames; ++frame) Frame::Step(seconds);
        EXPECT_NEAR(calls, expected, 1) << seconds;
    }
    // The call holds a reference to the local count, so the probe has to go before the test
    // returns.
    probe->Object().Destroy();
    Pass(0.1f);
    Heard();
}

}  // namespace
}  // namespace engine
