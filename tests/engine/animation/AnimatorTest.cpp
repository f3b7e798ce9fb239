/*
 * Runs small animation graphs on a figure with a head and two arms, and reads back the pose, the
 * current state and the log of state changes. Make parses the graph, clones the figure and runs
 * one step of zero length, which enters the first state. After that a test sets parameters or asks
 * for a state, and Run lets the change take effect. Witness writes entries and exits into the
 * shared list heard, which Make empties for each new figure.
 */
#include "engine/animation/Animator.h"

#include <gmock/gmock.h>

#include "engine/Engine.h"
#include "engine/content/ObjectLoader.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/Widget.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Shared by the Witness behaviours of all figures, in the order the calls arrive; "+" marks an
// entry and "-" an exit.
std::vector<std::string> heard;

class Witness : public StateBehaviour {
    void OnEnter(Animator&, const AnimatorState& state) override { heard.push_back("+" + state.Name); }
    void OnExit(Animator&, const AnimatorState& state) override { heard.push_back("-" + state.Name); }
};

// Asks for another state from inside OnEnter, to show that a request made during a state change is
// carried out too.
class Detour : public StateBehaviour {
    void OnEnter(Animator& animator, const AnimatorState&) override { animator.Play("idle"); }
};

// Registration is what lets a graph name the class in its behaviours attribute; an unregistered
// name is a content error, as the "Nobody" case below shows.
REGISTER_STATE_BEHAVIOUR(Witness);
REGISTER_STATE_BEHAVIOUR(Detour);

// The move from idle to jump needs three things at once: the trigger Go, Tired unset and Height
// equal to 2. The last line stands outside the states, so it applies whichever state is current.
// The clip leap is there for the override test.
constexpr std::string_view Graph = R"(
    <clip name="idle" length="1" loop="true">all: ArmR.y=1</clip>
    <clip name="jump">1 linear: ArmR.y=10</clip>
    <clip name="leap">2 linear: ArmR.y=100</clip>
    <state name="idle" behaviours="Witness"><go to="jump" when="Go !Tired Height=2"/></state>
    <state name="jump" tag="Busy" behaviours="Witness" then="idle"/>
    <state name="detour" clip="" behaviours="Detour"/>
    <state name="hide" clip="" behaviours="Witness"/>
    <go to="hide" when="Scared"/>)";

class AnimatorTest : public testing::Test {
protected:
    void Make(std::string_view graph) {
        const std::string xml = Format(R"(<widget><Animator>{}</Animator><object name="Head"/>
            <object name="ArmL" at="-1 5 0"/><object name="ArmR" at="1 5 0"/></widget>)",
                                       graph);
        figure = ObjectLoader::Build(ContentNode::Parse(xml, "figure.xml"))->Clone();
        animator = figure->Get<Animator>();
        // Emptied before the first step, so that the entry into the first state is the first thing
        // a test hears.
        heard.clear();
        Run(0);
    }
    // Cuts the time into steps of at most a quarter second. The loop tests its condition last, so
    // Run(0) still makes one step, which applies pending requests without moving time on.
    static void Run(float seconds) {
        do Frame::Step(std::min(seconds, 0.25f));
        while ((seconds -= 0.25f) > 0);
    }
    // Both arms rest at height 5, and clip values are offsets from rest, so this is the offset
    // alone.
    float Lift() const { return figure->Find("ArmR")->LocalPosition().y - 5; }
    void TearDown() override { Frame::Clear(); }

    Ref<SceneObject> figure;
    Ref<Animator> animator;
};

TEST_F(AnimatorTest, ClipsEaseHoldLoopAndAddUp) {
    const struct {
        const char* clip;
        float seconds, lift;
    } cases[] = {
        {R"(<clip name="a">1 in: ArmR.y=4</clip>)", 0.5f, 1},
        {R"(<clip name="a">1: ArmR.y=4</clip>)", 3, 4},
        {R"(<clip name="a" length="2">1: ArmR.y=4</clip>)", 3, 0},
        {R"(<clip name="a" length="2">0.25-1.5: ArmR.y=4</clip>)", 1, 4},
        {R"(<clip name="a" length="1" loop="true">0: ArmR.y=2; 0.5: ArmR.y=4</clip>)", 2.75f, 3},
        {R"(<clip name="a" length="2">all: ArmR.y=1; all wave 2: ArmR.y=3</clip>)", 0.75f, -2},
        {R"(<pose name="up">ArmL.y=8</pose><clip name="a" length="1">all: ~up*0.5 up</clip>)", 0, 4},
        {R"(<clip name="a" length="1">all: ArmR.y=1</clip><layer name="b"><state name="a"/></layer>)", 0, 2},
    };
    for (const auto& [clip, seconds, lift] : cases) {
        Make(clip);
        Run(seconds);
        EXPECT_NEAR(Lift(), lift, 0.001) << clip;
    }
}

TEST_F(AnimatorTest, MirrorsPairsFadesWidgetsAndLeavesTheRestAlone) {
    Make(R"(<clip name="a">1 linear: Arm*.p=2,1,0 alpha=0 s=3</clip>)");
    figure->SetLocalPosition({7, 0, 0});
    Run(0.5f);
    // Halfway, the offset is (1, 0.5, 0). The star matches both arms, and the left one takes x
    // with its sign turned: -1 - 1 = -2.
    EXPECT_EQ(figure->Find("ArmL")->LocalPosition(), Vec3(-2, 5.5f, 0));
    EXPECT_EQ(figure->Get<Widget>()->Alpha(), 0.5f);
    EXPECT_EQ(figure->LocalScale(), Vec3(2));
    EXPECT_EQ(figure->LocalPosition().x, 7);
}

TEST_F(AnimatorTest, TransitionsWaitForAllConditionsAndUseTriggersUp) {
    Make(Graph);
    animator->SetTrigger("Go");
    Run(2.5f);
    // The time counts whole loops, so it goes past 1. The trigger stays set all this while,
    // because its transition has not been taken.
    EXPECT_FLOAT_EQ(animator->CurrentState().NormalizedTime, 2.5f);
    animator->SetInt("Height", 2);
    Run(0.25f);
    EXPECT_TRUE(animator->IsIn("Base Layer.jump"));
    EXPECT_TRUE(animator->CurrentState().HasTag("Busy"));
    // Long enough for jump to end and fall back to idle. Height is still 2, so only the spent
    // trigger keeps the figure from jumping again.
    Run(3);
    animator->SetBool("Scared", true);
    Run(1);
    EXPECT_THAT(heard, ElementsAre("+idle", "-idle", "+jump", "-jump", "+idle", "-idle", "+hide"));
}

TEST_F(AnimatorTest, TheLastPlayWinsAtTheNextStep) {
    Make(Graph);
    animator->Play("hide");
    animator->Play("jump");
    EXPECT_TRUE(animator->IsIn("idle"));
    Run(0.25f);
    animator->PlayAt("jump", 0.7f);
    Run(0.25f);
    // A state is posed at the time asked for in the step that starts it: 0.7 * 10 = 7, without the
    // quarter second added. Restarting the current state is not heard as an exit and entry.
    EXPECT_NEAR(Lift(), 7, 0.001);
    animator->Play("detour");
    Run(0.25f);
    animator->Play("idle");
    Run(0.25f);
    EXPECT_THAT(heard, ElementsAre("+idle", "-idle", "+jump", "-jump", "+idle"));

    animator->Play("fly");
    EXPECT_THAT(Log::TakeFaults(), ElementsAre(HasSubstr("fly")));
}

TEST_F(AnimatorTest, BlendsFromThePoseItLeaves) {
    Make(R"(<clip name="low" length="1">all: ArmR.y=2</clip><clip name="high" length="1">all: ArmR.y=6</clip>
            <go to="high" when="Up" blend="1"/>)");
    animator->SetBool("Up", true);
    Run(0.75f);
    // The first step starts the blend and the next two carry it to 0.5, so the arm is midway
    // between 2 and 6.
    EXPECT_NEAR(Lift(), 4, 0.001);
}

TEST_F(AnimatorTest, OverridesAndRestPosesStayWithTheirOwnFigure) {
    Make(Graph);
    animator->PlayAt("jump", 0.5f);
    Run(0);
    heard.clear();
    animator->OverrideClip(animator->CurrentState(), "leap");
    Run(0);
    // The override keeps the normalized time: half of leap is 50. The state is neither left nor
    // entered again, so nothing is heard.
    EXPECT_NEAR(Lift(), 50, 0.001);
    EXPECT_TRUE(heard.empty());

    // Cloned while the arm is 50 up. The copy plays jump without the override, and dropping its
    // graph returns it to the rest height of 5, not to the height it was cloned at.
    figure = figure->Clone();
    figure->Get<Animator>()->PlayAt("jump", 0.5f);
    Run(0);
    EXPECT_NEAR(Lift(), 5, 0.001);
    figure->Get<Animator>()->SetGraph(nullptr);
    EXPECT_EQ(Lift(), 0);
}

TEST_F(AnimatorTest, HoldsStillWhenDisabledAndStartsOverWhenShownAgain) {
    Make(Graph);
    animator->PlayAt("jump", 0.5f);
    Run(0);
    animator->SetEnabled(false);
    Run(2);
    animator->SetEnabled(true);
    Run(0.25f);
    // The two seconds spent disabled do not count: 0.5 + 0.25 = 0.75 of the way to 10.
    EXPECT_NEAR(Lift(), 7.5, 0.001);
    figure->SetActive(false);
    EXPECT_EQ(heard.back(), "-jump");
    figure->SetActive(true);
    Run(0);
    EXPECT_TRUE(animator->IsIn("idle"));
}

// A scene left open for days keeps a loop in one state: its time there must still count each frame in full.
TEST_F(AnimatorTest, ALoopKeepsItsPaceAfterDaysInOneState) {
    Make(R"(<clip name="a" length="1" loop="true">0: ArmR.y=0; 1 linear: ArmR.y=10</clip>)");
    constexpr float ThreeDays = 3 * 24 * 3600;
    animator->PlayAt("a", ThreeDays);
    Run(0);
    // Near 259200 a float moves in steps of 1/64, so adding 1/30 to it would give only 2/64 each
    // time, 0.469 after 15 frames, which is outside the tolerance.
    for (int frame = 0; frame < 15; ++frame) Run(1.f / 30);
    EXPECT_NEAR(animator->CurrentState().NormalizedTime - ThreeDays, 0.5, 0.01);
    EXPECT_NEAR(Lift(), 5, 0.1);
}

TEST_F(AnimatorTest, TurnsTheHeadWhileAskedAndThenBack) {
    Make(Graph);
    animator->LookAt({1, 0, 1}, {});
    Run(0.25f);
    // The target lies 45 degrees to the side and one step covers half of that. A request holds for
    // one step, so the head turns back when it is not repeated.
    EXPECT_NEAR(figure->Find("Head")->LocalEuler().y, 22.5, 0.1);
    Run(0.25f);
    EXPECT_NEAR(figure->Find("Head")->LocalEuler().y, 0, 0.1);
}

TEST_F(AnimatorTest, MistakesNameTheirFile) {
    for (const char* graph :
         {R"(<clip name="a">1: ArmR.w=1</clip>)", R"(<clip name="a">1: smile</clip>)",
          R"(<clip name="a">2: y=1; 1: y=2</clip>)", R"(<clip name="a">all: y=1</clip>)", R"(<state name="a"/>)",
          R"(<state name="a" clip="" then="b"/>)", R"(<state name="a" clip="" behaviours="Nobody"/>)"}) {
        EXPECT_THAT([&] { Make(graph); }, testing::ThrowsMessage<ContentError>(HasSubstr("figure.xml"))) << graph;
    }
}

}  // namespace
}  // namespace engine
