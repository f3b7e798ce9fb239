/*
 * Plays fingers and keys into Input and checks what the widgets under them are told. Input is
 * queued by the calls and handled when a frame is stepped, so the placing of Step decides what
 * arrives together. Recorder and Marker write each notice as a word into Notices, and the tests
 * compare that string and empty it with std::exchange before the next gesture. The later tests use
 * real controls and check their state instead.
 */
#include "engine/widgets/touch/TouchRouter.h"

#include "engine/widgets/controls/Button.h"
#include "engine/widgets/controls/DebugControls.h"
#include "engine/widgets/controls/Slider.h"
#include "engine/widgets/controls/TextInput.h"
#include "engine/widgets/controls/Toggle.h"
#include "support/InterfaceFixture.h"

namespace engine {
namespace {

// Writes down the notices that a widget gets, in order, and can run a callback from within one.
// The callbacks are called without a check, so this relies on an empty Callback doing nothing.
class Recorder : public TouchBehaviour {
public:
    std::string Notices;
    Callback WhenPressed;
    Callback WhenLifted;
    Callback WhenClicked;

    void OnPress(bool pressed) override {
        // The word is written before the callback runs. A callback that ends the press brings
        // about "up" while "down" is still being handled, and the order must still read "down up".
        Notices += pressed ? "down " : "up ";
        pressed ? WhenPressed() : WhenLifted();
    }
    void OnClick() override {
        Notices += "click ";
        WhenClicked();
    }
    void OnDragStart() override { Notices += "start "; }
    void OnDragEnd() override { Notices += "end "; }
};

// One that also tells which notices come from a finger cut short, and its drags.
class Marker : public Recorder {
public:
    void OnPress(bool pressed) override {
        Recorder::OnPress(pressed);
        // Reads the flag from the touch being handled, after the base has noted the press or lift,
        // so the word follows "up" when the touch was cut short.
        if (TouchRouter::Current()->Canceled) Notices += "canceled ";
    }
    // Drags are noted here and not in Recorder, so the strings expected from a plain Recorder hold
    // no "drag".
    void OnDrag(Vec2) override { Notices += "drag "; }
};

class TouchRouterTest : public InterfaceFixture {
protected:
    static std::string HitAt(Vec2 point) {
        // Gives the name of the widget that a finger at this point would touch, or an empty string
        // where there is none.
        const Ref<Widget> hit = TouchRouter::HitTest(OnScreen(point));
        return hit ? hit->Object().Name : "";
    }
};

TEST_F(TouchRouterTest, HitsTheTopmostTouchableWidget) {
    Show(R"(<object>
        <panel depth="1"><widget name="High" at="0 300" size="100 100" touch="true"/></panel>
        <widget name="Wide" size="200 800" touch="true"/>
        <widget name="Later" size="100 100" touch="true"/>
        <widget name="Ornament" size="100 100"/>
        <widget alpha="0"><widget name="Faded" size="100 100" touch="true"/></widget>
        <panel at="200 0" size="100 100" clip="true"><widget name="Clipped" size="100 400" touch="true"/></panel>
        <widget name="Catcher" stretch="Both" backdrop="true"/>
    </object>)");
    // Wide, Later, Ornament and Faded all lie here. Ornament takes no touches, Faded is invisible
    // through its parent, and Later comes after Wide.
    EXPECT_EQ(HitAt({0, 0}), "Later");
    EXPECT_EQ(HitAt({80, 0}), "Wide");
    // Wide reaches up to 400 and so lies here as well, but the panel's greater depth wins.
    EXPECT_EQ(HitAt({0, 300}), "High");
    EXPECT_EQ(HitAt({200, 0}), "Clipped");
    // The clipped widget reaches 200 up, but its panel ends at 50, so the touch falls through. The
    // catcher comes last in the markup and still lies beneath everything else, being a backdrop.
    EXPECT_EQ(HitAt({200, 100}), "Catcher");
}

TEST_F(TouchRouterTest, TellsATapFromADrag) {
    Recorder& recorder = *Show(R"(<widget size="300 300"/>)")->Add<Recorder>();
    // Both halves of a tap may arrive within one frame.
    Input::PressFinger(0, OnScreen({0, 0}));
    Input::ReleaseFinger(0, OnScreen({0, 0}));
    Step(2);
    EXPECT_EQ(std::exchange(recorder.Notices, {}), "down up click ");
    // Moving by 10 does start a drag, yet the finger has stayed near enough for a click. Moving by
    // 100 below has not.
    Drag({0, 0}, {10, 0}, 2);
    EXPECT_EQ(std::exchange(recorder.Notices, {}), "down start end up click ") << "a shaky finger still clicks";
    Drag({0, 0}, {100, 0}, 2);
    EXPECT_EQ(recorder.Notices, "down start end up ");
}

TEST_F(TouchRouterTest, APressThatIsCutShortIsReleasedOnceAndNeverClicks) {
    const Ref<SceneObject> object = Show(R"(<widget size="300 300"/>)");
    Recorder& recorder = *object->Add<Recorder>();
    // The press is ended from within its own notice, once by the router and once by hiding the
    // widget. Hiding has to come last, since the object stays hidden and could not be pressed
    // again.
    for (const Callback& cutShort :
         {Callback(&TouchRouter::ReleaseTouches), Callback([&] { object->SetActive(false); })}) {
        recorder.WhenPressed = cutShort;
        // The tap still sends its lift afterwards, which must add neither a second "up" nor a
        // click.
        Tap({0, 0});
        EXPECT_EQ(std::exchange(recorder.Notices, {}), "down up ");
    }
}

TEST_F(TouchRouterTest, AWidgetThatAnotherFingerCoveredMeanwhileDoesNotClick) {
    Show(R"(<object>
        <widget name="Open" at="-100 0" size="100 100"/>
        <widget name="Buy" at="100 0" size="100 100"/>
        <widget name="Shade" stretch="Both" touch="true" active="false"/>
    </object>)");
    Recorder& open = *Root->FindDescendant("Open")->Add<Recorder>();
    Recorder& buy = *Root->FindDescendant("Buy")->Add<Recorder>();
    const Ref<SceneObject> shade = Root->FindDescendant("Shade");
    // The click of the first finger covers the whole screen while the second finger is still down
    // on Buy.
    open.WhenClicked = [&] { shade->SetActive(true); };
    // Lifted in the same frame, and one frame after the other.
    for (const int framesBetween : {0, 1}) {
        SCOPED_TRACE(framesBetween);
        Input::PressFinger(0, OnScreen({-100, 0}));
        Input::PressFinger(1, OnScreen({100, 0}));
        Step();
        Input::ReleaseFinger(0, OnScreen({-100, 0}));
        // With 0 both lifts are handled in one frame, the first finger's before the second's, so
        // the shade must count as soon as it is up. With 1 it has already been there for a frame.
        Step(framesBetween);
        Input::ReleaseFinger(1, OnScreen({100, 0}));
        Step();
        EXPECT_EQ(std::exchange(open.Notices, {}), "down up click ");
        EXPECT_EQ(std::exchange(buy.Notices, {}), "down up ");
        // The shade must be gone before the next round, or its presses would land on the shade.
        shade->SetActive(false);
    }
    // Uncovered, the same widget clicks again, so the lost click left nothing behind.
    Tap({100, 0});
    EXPECT_EQ(buy.Notices, "down up click ");
}

TEST_F(TouchRouterTest, AFingerThatAWindowComesOverEndsThereAndDoesNothingMore) {
    Show(R"(<object>
        <widget name="Window" size="400 400">
            <widget name="Field" size="400 400"/>
            <widget name="Fruit" size="100 100" touch="true" active="false"/>
        </widget>
        <widget name="Question" size="200 200" touch="true" active="false"/>
    </object>)");
    // Field has no touch attribute in the markup; it is the added behaviour that receives the
    // finger.
    Marker& field = *Root->FindDescendant("Field")->Add<Marker>();
    const Ref<SceneObject> fruit = Root->FindDescendant("Fruit");
    const Ref<SceneObject> question = Root->FindDescendant("Question");

    // What the field's own window brings up under the finger leaves it be.
    Input::PressFinger(0, OnScreen({0, 0}));
    Step();
    // Fruit belongs to the same window as the field, so covering the finger with it does not end
    // the press. Question is a window beside it and does.
    fruit->SetActive(true);
    Input::MoveFinger(0, OnScreen({10, 0}));
    Step();
    Input::ReleaseFinger(0, OnScreen({0, 0}));
    Step();
    // One drag comes from the move to 10 and one from the lift back at 0. The finger ends where it
    // began, so it clicks.
    EXPECT_EQ(std::exchange(field.Notices, {}), "down start drag drag end up click ");
    fruit->SetActive(false);

    // Another window ends it at once, and its moves and lift, under the window or once it has gone, do nothing.
    for (const bool goneFirst : {false, true}) {
        SCOPED_TRACE(goneFirst);
        Input::PressFinger(0, OnScreen({0, 0}));
        Step();
        Input::MoveFinger(0, OnScreen({30, 0}));
        Step();
        question->SetActive(true);
        Step();
        EXPECT_EQ(std::exchange(field.Notices, {}), "down start drag end up canceled ");
        // Hiding the window first puts the field back under the finger. The press has ended all
        // the same, and the old finger must not take hold of the field again.
        if (goneFirst) question->SetActive(false);
        Input::MoveFinger(0, OnScreen({0, 0}));
        Step();
        Input::ReleaseFinger(0, OnScreen({0, 0}));
        Step();
        EXPECT_EQ(field.Notices, "");
        question->SetActive(false);
        // A new press on the same spot works as usual, so only the finger that was cut short is
        // ignored.
        Tap({0, 0});
        EXPECT_EQ(std::exchange(field.Notices, {}), "down up click ");
    }
}

// Whatever the widget, a plain button as much as a field: the player can no longer see what the finger touched.
TEST_F(TouchRouterTest, AFingerThatAWindowCameOverClicksNothing) {
    Show(R"(<object>
        <widget name="Below" at="-100 0" size="150 150" touch="true" active="false"/>
        <widget name="Window" size="400 400">
            <widget name="Button" at="-100 0" size="100 100"/>
            <widget name="Other" at="100 0" size="100 100"/>
            <widget name="Own" at="-100 0" size="100 100" touch="true" active="false"/>
        </widget>
        <widget name="Tip" at="-100 0" size="150 150" touch="true" active="false"/>
    </object>)");
    // The order in the markup matters to the cases: Below lies under the window, Tip over it, and
    // Own is part of the window itself. Tip and Below cover -175 to -25, so they reach the button
    // at -100 but not the other at 100.
    Marker& button = *Root->FindDescendant("Button")->Add<Marker>();
    Marker& other = *Root->FindDescendant("Other")->Add<Marker>();
    const Ref<SceneObject> tip = Root->FindDescendant("Tip");
    const Ref<SceneObject> own = Root->FindDescendant("Own");
    const Ref<SceneObject> below = Root->FindDescendant("Below");
    // Returns an action to run later. It holds its own copies of the reference and the flag,
    // because the arguments are gone by the time a notice runs it.
    const auto show = [](Ref<SceneObject> object, bool shown) { return [=] { object->SetActive(shown); }; };
    const auto press = [](int finger, float x) { Input::PressFinger(finger, OnScreen({x, 0})); };
    const auto move = [](int finger, float x) { Input::MoveFinger(finger, OnScreen({x, 0})); };
    const auto lift = [](int finger, float x) { Input::ReleaseFinger(finger, OnScreen({x, 0})); };

    // Each case has the gesture to play and the notices expected from the two buttons; where the
    // second is left out, the other button must hear nothing.
    const struct {
        const char* Name;
        std::function<void()> Play;
        const char* Button;
        const char* Other = "";
    } cases[] = {
        {"a window opens by itself over a held button",
         [&] {
             // The step between opening and lifting gives the router a frame in which to end the
             // press by itself.
             press(0, -100);
             Step();
             tip->SetActive(true);
             Step();
             lift(0, -100);
             Step();
         },
         "down up canceled "},
        {"it closes again before the finger lifts",
         [&] {
             // At the lift the button is on top again, so looking only at what lies under the
             // finger then would wrongly click. The press must already have ended while the window
             // was open.
             press(0, -100);
             Step();
             tip->SetActive(true);
             Step();
             tip->SetActive(false);
             lift(0, -100);
             Step();
         },
         "down up canceled "},
        {"it comes in the frame of the lift",
         [&] {
             // No frame passes between opening and lifting, so the lift itself has to find that
             // the finger is covered.
             press(0, -100);
             Step();
             tip->SetActive(true);
             lift(0, -100);
             Step();
         },
         "down up canceled "},
        {"over a drag, which moves nothing more once it has gone",
         [&] {
             // The move to -60 gives the one "drag". The move to -20 comes after the window has
             // closed again and must not give another.
             press(0, -100);
             Step();
             move(0, -60);
             Step();
             tip->SetActive(true);
             Step();
             tip->SetActive(false);
             move(0, -20);
             Step();
             lift(0, -20);
             Step();
         },
         "down start drag end up canceled "},
        {"two fingers, a window over one of them",
         [&] {
             // The window covers the finger at -100 and not the one at 100, so each finger is
             // judged by itself and the second still clicks.
             press(0, -100);
             press(1, 100);
             Step();
             tip->SetActive(true);
             Step();
             lift(0, -100);
             lift(1, 100);
             Step();
         },
         "down up canceled ", "down up click "},
        {"opened by the press itself",
         [&] {
             // The window opens while the button is being told of the press, so the router has
             // already chosen the button when the cover appears.
             button.WhenPressed = show(tip, true);
             press(0, -100);
             Step();
             Step();
             lift(0, -100);
             Step();
         },
         "down up canceled "},
        {"opened by the press, both halves of the tap arriving at once",
         [&] {
             // Press and lift are both waiting when the frame begins. The window opened by the
             // first must stop the second from clicking, although the finger never rested under it
             // for a frame.
             button.WhenPressed = show(tip, true);
             press(0, -100);
             lift(0, -100);
             Step(2);
         },
         "down up canceled "},
        {"opened by another finger's click in the frame of the lift",
         [&] {
             // The finger on the other button lifts first, and its click opens the window before
             // the lift on this button is handled. Swapping the two lifts would let both click.
             other.WhenClicked = show(tip, true);
             press(0, 100);
             press(1, -100);
             Step();
             lift(0, 100);
             lift(1, -100);
             Step();
         },
         "down up canceled ", "down up click "},
        {"opened as another finger, dragged, lifts in the frame of the lift",
         [&] {
             // Moved by 100, the first finger does not click when it lifts, so the window is
             // opened from its "up" instead. That has to count for the next lift just as a click
             // does.
             other.WhenLifted = show(tip, true);
             press(0, 100);
             press(1, -100);
             Step();
             move(0, 200);
             Step();
             lift(0, 200);
             lift(1, -100);
             Step();
         },
         "down up canceled ", "down start drag end up "},
        {"what the button's own window brings up over it",
         [&] {
             // Own covers the button exactly, but it is part of the same window, so the press goes
             // on and clicks.
             press(0, -100);
             Step();
             own->SetActive(true);
             Step();
             lift(0, -100);
             Step();
         },
         "down up click "},
        {"a window that comes up behind it",
         [&] {
             // Below is beside the window, not part of it, but it lies underneath and hides
             // nothing from the player.
             press(0, -100);
             Step();
             below->SetActive(true);
             Step();
             lift(0, -100);
             Step();
         },
         "down up click "},
        {"a window that does not lie where the finger came down",
         [&] {
             // The window covers the left button and this finger is on the right one, so an open
             // window alone ends nothing.
             press(0, 100);
             Step();
             tip->SetActive(true);
             Step();
             lift(0, 100);
             Step();
         },
         "", "down up click "},
        {"cut short by the code",
         [&] {
             // A release asked for by code is marked as canceled too, and the lift that follows
             // adds nothing.
             press(0, -100);
             Step();
             TouchRouter::ReleaseTouches();
             lift(0, -100);
             Step();
         },
         "down up canceled "},
    };
    for (const auto& one : cases) {
        SCOPED_TRACE(one.Name);
        one.Play();
        EXPECT_EQ(std::exchange(button.Notices, {}), one.Button);
        EXPECT_EQ(std::exchange(other.Notices, {}), one.Other);
        // The widgets are shared by all cases. A callback or window left over would cover the tap
        // below and change the next case, so both are cleared before it.
        button.WhenPressed = {};
        other.WhenClicked = other.WhenLifted = {};
        tip->SetActive(false);
        own->SetActive(false);
        below->SetActive(false);
        Tap({-100, 0});
        EXPECT_EQ(std::exchange(button.Notices, {}), "down up click ") << "the next tap clicks";
    }
}

TEST_F(TouchRouterTest, ControlsFollowTheFinger) {
    Show(R"(<object>
        <tab name="A" at="-100 200" on="true"><Toggle Group="1" IsOn="true"/></tab>
        <tab name="B" at="100 200"><Toggle Group="1"/></tab>
        <bar name="Volume" size="206 40"><Slider/></bar>
        <button name="Buy" at="0 -200"/>
    </object>)");
    // The first tap turns B on and A off, as they share a group. The second must leave B on, since
    // a tap does not turn off the chosen one of a group.
    Tap({100, 200});
    Tap({100, 200});
    EXPECT_FALSE(Named<Toggle>("A").IsOn());
    EXPECT_TRUE(Root->FindDescendant("B/On")->ActiveSelf());

    // The finger ends 50 right of the middle, (103 + 50) / 206, or about three quarters of the
    // bar. It also ends 90 above a bar only 40 high, so the slider must go on following a finger
    // that has left it.
    Drag({0, 0}, {50, 90}, 3);
    EXPECT_NEAR(Named<Sprite>("Foreground").FillAmount, 0.75f, 0.01f);

    int clicks = 0;
    Named<Button>("Buy").Clicked.Add([&] { ++clicks; });
    Tap({0, -200});
    // The button stays in place but takes no more clicks, so the second tap is not counted.
    Named<Button>("Buy").SetInteractable(false);
    Tap({0, -200});
    EXPECT_EQ(clicks, 1);
}

TEST_F(TouchRouterTest, AHeldButtonTintsItsPictureUntilItIsLetGo) {
    Show(R"(<object>
        <widget name="Tab" size="200 80"><Button PressedColor="#e5cc99" Target="Back"/>
            <sprite name="Back" size="200 80"/></widget>
        <button name="Plain" at="0 -200"/>
    </object>)");
    Sprite& back = Named<Sprite>("Back");
    back.SetAlpha(0.5f);
    Input::PressFinger(0, OnScreen({0, 0}));
    Step();
    // The press replaces the picture's colour and leaves its alpha of 0.5.
    EXPECT_EQ(back.Tint, Color::Hex(0xe5cc99, 0.5f)) << "the press keeps the picture's alpha";
    back.SetAlpha(0.25f);
    Input::ReleaseFinger(0, OnScreen({0, 0}));
    Step();
    // Letting go restores the colour alone. Restoring the whole tint from before the press would
    // bring back 0.5 and undo the fade to 0.25.
    EXPECT_EQ(back.Tint, Color::White().WithAlpha(0.25f)) << "a fade during the press is kept";

    Input::PressFinger(0, OnScreen({0, 0}));
    Step();
    Root->FindDescendant("Tab")->SetActive(false);
    // There is no step before this check: hiding the button restores the colour at once.
    EXPECT_EQ(back.Tint, Color::White().WithAlpha(0.25f)) << "a press cut short lets go of the tint too";

    const Color plain = Named<Widget>("Plain").Tint;
    Tap({0, -200});
    EXPECT_EQ(Named<Widget>("Plain").Tint, plain) << "without a pressed colour nothing is tinted";
}

TEST_F(TouchRouterTest, ATextInputTakesWholeCharactersWhileItHasTheFocus) {
    TextInput& input = *Show(R"(<input limit="3"/>)")->Get<TextInput>();
    std::string submitted;
    input.Submitted.Add([&] { submitted = input.Text(); });
    // Typed before the field has the focus, this must not turn up in the text later.
    Input::TypeText("lost");
    Tap({0, 0});
    EXPECT_TRUE(Input::WantsText());

    // These wait for one frame and are handled in order. The limit of 3 cuts the text to "小河马",
    // the backspace leaves "小河", and the composition is shown after it without being part of the
    // text.
    Input::TypeText("小河马儿");
    Input::PressKey(Key::Backspace);
    Input::SetComposition("ma");
    Step();
    EXPECT_EQ(Named<Label>("Label").Text(), "小河ma");
    // The finished character takes the place of the composition, so "ma" does not remain in what
    // is submitted.
    Input::TypeText("妈");
    Input::PressKey(Key::Enter);
    Step();
    EXPECT_EQ(submitted, "小河妈");

    // The field is selected again first, because the tap beside it would prove nothing if Enter
    // had already taken the focus away.
    Tap({0, 0});
    Tap({0, 300});
    EXPECT_FALSE(input.IsSelected());
    EXPECT_FALSE(Input::WantsText());
}

TEST_F(TouchRouterTest, ATextInputNeverKeepsPartOfWhatIsSeenAsOneCharacterNorAControl) {
    TextInput& input = *Show(R"(<input limit="5"/>)")->Get<TextInput>();
    Tap({0, 0});
    // The limit counts code points, but cuts only between whole characters. A flag is two, so 3 +
    // 2 = 5 fits and 4 + 2 = 6 does not; a family of three is five with its joiners. The text with
    // control characters is written in pieces because a hex escape would otherwise take the
    // following b as one of its digits.
    const struct {
        const char* Had;
        const char* Typed;
        int Backspaces;
        const char* Kept;
    } cases[] = {
        {"", "一二三👨‍👩‍👧", 0, "一二三"},  // the family would pass the limit
        {"", "一二三🇨🇳", 0, "一二三🇨🇳"},                   // the flag just fits
        {"", "一二三四🇨🇳", 0, "一二三四"},
        {"", "abcde\u0301", 0, "abcd"},                 // a letter with its accent
        {"abcdef", "g", 0, "abcdef"},                   // a longer text that was set stays
        {"一👨‍👩‍👧‍👦", "", 1, "一"},  // backspace takes the whole family
        {"🇨🇳🇯🇵", "", 1, "🇨🇳"},
        {"",
         "a\x7f"
         "b\u0085c\u2028d\te",
         0, "abcde"},
        {"", "一二三四五六", 1, "一二三四"},  // cut at the limit before the backspace
    };
    for (const auto& [had, typed, backspaces, kept] : cases) {
        // Setting a text is not held to the limit, which is how a case can begin with six
        // characters. It also clears what the case before left behind.
        input.SetText(had);
        Input::TypeText(typed);
        // The typed text and the keys wait for the same frame, so the cut at the limit has to come
        // first: six characters become five, and the backspace leaves four.
        for (int i = 0; i < backspaces; ++i) Input::PressKey(Key::Backspace);
        Step();
        EXPECT_EQ(input.Text(), kept) << had << " + " << typed;
    }
}

// A postal address longer than its field stays big enough to read: the field shows the end that is being typed, and
// the beginning once the player has left it, while it keeps the whole text.
TEST_F(TouchRouterTest, ATextLongerThanItsFieldStaysReadable) {
    TextInput& input = *Show(R"(<input size="300 68"/>)")->Get<TextInput>();
    const Label& label = Named<Label>("Label");
    // 3 + 30 + 1 = 34 characters need 680 at size 20, far more than the field's 300, so shrinking
    // to fit would make them too small.
    std::string address = "北京市";
    for (int i = 0; i < 3; ++i) address += "一二三四五六七八九十";
    address += "号";
    Tap({0, 0});
    Input::TypeText(address);
    Step();
    // The shown text must fit the label's width and still be at least as high as a line of size
    // 20. Half a unit allows for rounding.
    const auto readable = [&] {
        EXPECT_LE(label.TextSize().x, label.Width() + 0.5f) << label.Text();
        EXPECT_GE(label.TextSize().y, LineHeight(20) - 0.5f) << label.Text();
    };
    readable();
    EXPECT_TRUE(label.Text().ends_with("十号") && !label.Text().starts_with("北")) << label.Text();
    // A tap outside takes the focus away, and the view turns from the end of the text to its
    // beginning.
    Tap({0, 300});
    readable();
    EXPECT_TRUE(label.Text().starts_with("北京市") && label.Text().ends_with("…")) << label.Text();
    EXPECT_EQ(input.Text(), address);
}

TEST_F(TouchRouterTest, DebugControlsAnswerTouches) {
    // These controls keep no value: they are given the current one on each call and return the new
    // one, so the result has to be stored for the next call.
    struct Tuner : Behaviour {
        bool On = false;
        float Gain = 0;
        void OnDebugPanel() override {
            On = DebugControls::Switch({0, 0, 100, 20}, On, "ON/OFF");
            Gain = DebugControls::VerticalSlider({0, 100, 20, 100}, Gain, 2, 0);
        }
    };
    const Tuner& tuner = *Root->Add<Tuner>();
    // The panel measures from the upper left corner with y downwards, so this point is -300 + 320
    // = 20 across and 568 - 560 = 8 down, within the switch.
    Tap({-300, 560});
    // The finger takes hold at 10, 168, within the slider, and ends at a height of 568 - 443 =
    // 125, a quarter of the way down. From 2 at the top to 0 at the bottom that is 1.5. It ends
    // far to the side, and the slider still follows.
    Drag({-310, 400}, {0, 443}, 2);
    EXPECT_TRUE(tuner.On);
    EXPECT_NEAR(tuner.Gain, 1.5f, 0.01f);
}

}  // namespace
}  // namespace engine
