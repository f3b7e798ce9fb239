/*
 * Feeds raw finger, wheel and key events to Input and checks what a frame makes of them. Events
 * only queue up until BeginFrame turns them into touches, a pointer, a pinch and pressed keys,
 * which then hold for that frame. Most tests call it through Frame; the first uses Step, so that
 * behaviours get their ticks and releases as well. Input is static, so the fixture resets it
 * before and after each test.
 */
#include "engine/input/Input.h"

#include "engine/core/Device.h"
#include "engine/widgets/touch/TouchBehaviour.h"
#include "support/InterfaceFixture.h"

namespace engine {
namespace {

using testing::ElementsAre;

// Writes touches as "id:phase " in their order, so one string compares a whole frame. The names
// stand in the order of the enum, whose value is the index.
std::string PhasesOf(const std::vector<Touch>& touches) {
    static const char* const names[] = {"began", "moved", "still", "ended"};
    std::string phases;
    for (const Touch& touch : touches) phases += Format("{}:{} ", touch.Id, names[static_cast<int>(touch.Phase)]);
    return phases;
}

// Each frame's touches, as the behaviours' ticks and the release notices see them.
class PhaseRecorder : public TouchBehaviour {
public:
    std::vector<std::string> Ticks;
    std::string AtRelease;

    void OnPress(bool pressed) override {
        // Records the touches during the notice itself, to show that the finger that ended is
        // still listed then.
        if (!pressed) AtRelease = PhasesOf(Input::Touches());
    }

protected:
    void Tick() override { Ticks.push_back(PhasesOf(Input::Touches())); }
};

class InputTest : public InterfaceFixture {
protected:
    void SetUp() override {
        InterfaceFixture::SetUp();
        Input::Reset();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp, so the base fixture is still up while the input is
        // reset.
        Input::Reset();
        InterfaceFixture::TearDown();
    }

    // One frame of input alone, without routing.
    static void Frame() { Input::BeginFrame(); }

    // The pinch of each frame summed up.
    static Pinch PinchOver(int frames) {
        Pinch sum;
        for (int frame = 0; frame < frames; ++frame) {
            Frame();
            const std::optional<Pinch> pinch = Input::Pinching();
            // A frame without a pinch adds nothing, so the sum can run over more frames than the
            // gesture lasts. Spread and turn add up, while the centre is that of the last pinch.
            if (!pinch) continue;
            sum.Centre = pinch->Centre;
            sum.Spread += pinch->Spread;
            sum.Turn += pinch->Turn;
        }
        return sum;
    }
};

TEST_F(InputTest, EveryoneInAFrameSeesTheFirstFingerEnd) {
    PhaseRecorder& recorder = *Show(R"(<widget size="300 300"/>)")->Add<PhaseRecorder>();
    // Showing the widget may already have ticked the recorder; only the frames from here on are
    // compared.
    recorder.Ticks.clear();
    Input::PressFinger(0, OnScreen({0, 0}));
    Step(2);
    // This lies outside the widget, which reaches 150 from its middle, so the second finger does
    // not press it and appears only in the list of touches.
    Input::PressFinger(1, OnScreen({400, 400}));
    Input::MoveFinger(0, OnScreen({10, 0}));
    Step();
    Input::ReleaseFinger(0, OnScreen({10, 0}));
    Step(2);
    EXPECT_THAT(recorder.Ticks,
                ElementsAre("0:began ", "0:still ", "0:moved 1:began ", "0:ended 1:still ", "1:still "));
    EXPECT_EQ(recorder.AtRelease, "0:ended 1:still ");
}

TEST_F(InputTest, TheFirstFingerIsThePointer) {
    Input::PressFinger(0, {100, 100});
    Frame();
    EXPECT_TRUE(Input::PointerPressed());
    Input::MoveFinger(0, {130, 90});
    Input::MoveFinger(0, {140, 80});
    Frame();
    // From (100, 100) to (140, 80), measured from the last frame and not from the last event.
    EXPECT_EQ(Input::PointerDelta(), Vec2(40, -20)) << "moves fed within one frame add up";
    EXPECT_EQ(Input::PointerPosition(), Vec2(140, 80));
    Frame();
    EXPECT_EQ(Input::PointerDelta(), Vec2(0));
    EXPECT_TRUE(Input::PointerHeld());
    Input::ReleaseFinger(0, {140, 80});
    Frame();
    EXPECT_TRUE(Input::PointerReleased());
    Frame();
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(InputTest, TwoFingersPinchAndTurn) {
    Input::PressFinger(0, {200, 500});
    Input::PressFinger(1, {300, 500});
    Frame();
    EXPECT_EQ(Input::Pinching(), std::nullopt) << "fingers that have just come down have not moved";
    // Four moves of 25 widen the gap from 100 to 200, a spread of 100. The second frame has no
    // movement left and adds nothing.
    for (int step = 1; step <= 4; ++step) Input::MoveFinger(1, {300 + 25.f * step, 500});
    const Pinch spread = PinchOver(2);
    EXPECT_FLOAT_EQ(spread.Spread, 100);
    EXPECT_FLOAT_EQ(spread.Turn, 0);

    // A quarter turn about the first finger, anticlockwise, a frame for each third of it.
    Pinch turn;
    for (int step = 1; step <= 3; ++step) {
        const float angle = glm::radians(30.f * step);
        Input::MoveFinger(1, Vec2(200, 500) + 200.f * Vec2(std::cos(angle), std::sin(angle)));
        const Pinch part = PinchOver(1);
        // PinchOver starts from zero at each call, so the parts are added here; three turns of 30
        // degrees make 90.
        turn = {part.Centre, turn.Spread + part.Spread, turn.Turn + part.Turn};
    }
    EXPECT_NEAR(turn.Turn, 90, 0.01);
    EXPECT_NEAR(turn.Spread, 0, 0.01);
    EXPECT_NEAR(turn.Centre.x, 200, 0.01);
    // The moving finger ends at (200, 700) and the other stays at (200, 500), so the centre is
    // halfway, at 600.
    EXPECT_NEAR(turn.Centre.y, 600, 0.01);

    Frame();
    EXPECT_EQ(Input::Pinching(), std::nullopt) << "fingers that stay still do not pinch";
}

TEST_F(InputTest, TheWheelSpreadsTwoFingersWhereItIs) {
    Input::TurnWheel({50, 60}, 2);
    Frame();
    ASSERT_TRUE(Input::Pinching());
    EXPECT_EQ(Input::Pinching()->Centre, Vec2(50, 60));
    // The wheel stands in for two fingers: the notches become a spread in pixels around the mouse,
    // and they are gone a frame later.
    EXPECT_FLOAT_EQ(Input::Pinching()->Spread, 2 * Input::PixelsPerNotch);
    EXPECT_FLOAT_EQ(Input::Wheel(), 2);
    Frame();
    EXPECT_EQ(Input::Pinching(), std::nullopt);
}

TEST_F(InputTest, ThePinchKeyMirrorsTheMouseAboutTheMiddle) {
    const Vec2 middle = Device::ScreenSize() / 2.f;
    const auto positions = [] {
        std::vector<Vec2> positions;
        for (const Touch& touch : Input::Touches()) positions.push_back(touch.Position);
        return positions;
    };

    Input::HoldPinchKey(true);
    Input::PressFinger(0, middle + Vec2(100, 0));
    Frame();
    EXPECT_THAT(positions(), ElementsAre(middle + Vec2(100, 0), middle - Vec2(100, 0)));
    EXPECT_EQ(Input::Touches()[1].Id, Input::MirroredFinger);

    Input::MoveFinger(0, middle + Vec2(0, 150));
    const Pinch pinch = PinchOver(2);
    // The pair was 200 apart and is now 300, and it has swung from level to upright, which gives
    // the 100 and the 90. Its centre cannot move, as the second finger mirrors the first.
    EXPECT_NEAR(pinch.Spread, 100, 0.01);
    EXPECT_NEAR(pinch.Turn, 90, 0.01);
    EXPECT_NEAR(glm::distance(pinch.Centre, middle), 0, 0.01);

    // Letting the key go lifts the mirror and leaves the mouse down; holding it again brings the mirror back.
    Input::HoldPinchKey(false);
    Frame();
    EXPECT_EQ(PhasesOf(Input::Touches()), "0:still 1:ended ");
    Frame();
    EXPECT_EQ(PhasesOf(Input::Touches()), "0:still ");
    Input::HoldPinchKey(true);
    // Key and release fall into the same frame. The mirror still begins in it, because the mouse
    // is listed as ended there, and it ends one frame later, so no touch is left hanging.
    Input::ReleaseFinger(0, middle + Vec2(0, 150));
    Frame();
    EXPECT_EQ(PhasesOf(Input::Touches()), "0:ended 1:began ");
    Frame();
    EXPECT_EQ(PhasesOf(Input::Touches()), "1:ended ");
    Frame();
    EXPECT_THAT(Input::Touches(), testing::IsEmpty());
}

TEST_F(InputTest, KeysLastAFrame) {
    Input::PressKey(Letter('R'));
    Input::PressKey(Key::SecondaryButton);
    Frame();
    EXPECT_TRUE(Input::KeyPressed(Key::R));
    // Taking a key uses it up, so whoever asks later in the same frame finds it no longer pressed.
    EXPECT_TRUE(Input::TakeKey(Key::SecondaryButton));
    EXPECT_FALSE(Input::KeyPressed(Key::SecondaryButton));
    EXPECT_FALSE(Input::KeyPressed(Key::P));
    Frame();
    EXPECT_FALSE(Input::KeyPressed(Key::R));
}

}  // namespace
}  // namespace engine
