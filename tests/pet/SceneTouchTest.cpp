/*
 * Plays simulated fingers on a scene and checks which game actions and touch phases come out. The
 * fixture puts one board before the camera, the tests hang gesture handlers on it, and a recorder
 * swapped in as the current game state collects the actions while a script runs. Tests that need
 * the raw touches register a layer at priority -9 and return true from it, which takes the touch.
 * They unregister that layer before they end, because its callback refers to their local
 * variables.
 */
#include "core/GameStateManager.h"
#include "core/Main.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "framework/Errors.h"
#include "pet/helpers/CameraHelpers.h"
#include "pet/helpers/ClickableObject.h"
#include "pet/touch/SceneTouchHandler.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using testing::ElementsAre;
using Gesture = SceneTouchController::TouchGesture;

class Recorder : public BaseGameState {
public:
    using BaseGameState::BaseGameState;
    const Level* LevelEnum() const override { return Level::Terrace; }
    void OnAction(GameAction action, const Value&) override { Actions.push_back(action); }

    std::vector<GameAction> Actions;
};

// A board in front of the camera takes every touch on the scene.
class SceneTouchTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NewGame();
        board = SceneObject::Create("Board");
        board->Layer = LayerNamed("Furniture");
        board->SetPosition({0, 1, 2});
        board->Add<BoxCollider>()->Size = {9, 9, 0.1f};
    }
    static SceneTouchController& Touches() { return *Main::Instance->SceneTouchController; }

    // Each call adds one more handler to the same board, so a test can set several gestures side
    // by side. The wait lets some frames run before the first touch arrives.
    void On(Gesture gesture, GameAction action) {
        const Ref<SceneTouchHandler> handler = board->Add<SceneTouchHandler>();
        handler->Gesture = gesture;
        handler->Action = action;
        Wait(0.1);
    }
    // Runs the script with a recorder as the current state and returns the actions it received.
    // The recorder lives on the stack, so the former state has to be back in place before the
    // function returns. The wait after the script lets the last touch be handled while the
    // recorder still listens.
    std::vector<GameAction> ActionsOf(std::string_view script) {
        GameStateManager& states = GameStateManager::Instance();
        Recorder recorder(&states);
        BaseGameState* const room = std::exchange(states.CurrentState, &recorder);
        Play(script);
        Wait(0.1);
        states.CurrentState = room;
        // A finger that moves on swipes again.
        recorder.Actions.erase(std::unique(recorder.Actions.begin(), recorder.Actions.end()), recorder.Actions.end());
        return recorder.Actions;
    }

    Ref<SceneObject> board;
};

TEST_F(SceneTouchTest, TellsPokesFromSwipesOfEachDirection) {
    using enum GameAction;
    On(Gesture::Poke, PokeBody);
    On(Gesture::HorizontalSwipe, Next);
    On(Gesture::VerticalSwipe, Previous);
    // The cases differ in length, direction and time. A slide of 30 still counts as a poke, 150
    // downwards in 0.4 is a vertical swipe and 280 sideways in 0.25 a horizontal one. The last
    // covers 150 in only 0.03 and must give no action, neither a swipe nor a poke.
    const std::pair<const char*, std::vector<GameAction>> cases[] = {
        {"tap 320,560", {PokeBody}},
        {"drag 320,560 350,560 0.3", {PokeBody}},
        {"drag 320,500 320,650 0.4", {Previous}},
        {"drag 180,560 460,560 0.25", {Next}},
        {"drag 250,560 400,560 0.03", {}},
    };
    for (const auto& [script, actions] : cases) EXPECT_EQ(ActionsOf(script), actions) << script;

    // One finger stays down over these three calls. With the 0.1 that ActionsOf adds, the first
    // covers about 0.5 of holding and sees nothing, the second covers the next 0.5 and sees the
    // poke, the third sees nothing more. So a held finger pokes before it is lifted, and the
    // release doesn't poke again.
    EXPECT_THAT(ActionsOf("press 320,560; wait 0.4"), ElementsAre());
    EXPECT_THAT(ActionsOf("wait 0.4"), ElementsAre(PokeBody));
    EXPECT_THAT(ActionsOf("wait 1; release"), ElementsAre());

    // The collider is fetched while the board is still active. Its handlers stay attached
    // afterwards, so the answer has to depend on the object being active.
    const Collider* collider = board->Get<Collider>().Get();
    board->SetActive(false);
    EXPECT_FALSE(Touches().HasActions(collider));
}

TEST_F(SceneTouchTest, AFreeSwipeAnswersEveryDirectionAndTheMouseIsFingerOne) {
    using enum GameAction;
    On(Gesture::Swipe, Next);
    // The third stroke is slanted, 220 across and 230 along, so it belongs to neither axis and
    // still has to count.
    for (const char* script : {"drag 320,500 320,650 0.4", "drag 180,560 460,560 0.25", "drag 200,450 420,680 0.3"}) {
        EXPECT_THAT(ActionsOf(script), ElementsAre(Next)) << script;
    }

    std::set<int> fingers;
    Touches().RegisterTouchLayer(-9, [&](const TouchData& touch) {
        fingers.insert(touch.FingerId);
        return true;
    });
    // The mouse is fed in as finger -1, and the layers must see it as finger 1.
    Input::PressFinger(-1, {320, 560});
    Wait(0.2);
    Input::ReleaseFinger(-1, {320, 560});
    Wait(0.1);
    Touches().UnregisterTouchLayer(-9);
    EXPECT_THAT(fingers, ElementsAre(1));
}

TEST_F(SceneTouchTest, TwoFingersHeldStillAreOnePokeAndAStrokeBesideARestingFingerCounts) {
    using enum GameAction;
    On(Gesture::Poke, PokeBody);
    On(Gesture::Swipe, Next);
    EXPECT_THAT(ActionsOf("hold 320,400 320,700; wait 0.2; release"), ElementsAre(PokeBody));

    // This finger is pressed outside the script, so it rests through the whole stroke, and it has
    // to be lifted by hand below.
    Input::PressFinger(5, {320, 700});
    EXPECT_THAT(ActionsOf("wait 0.1; drag 200,450 420,450 0.3"), ElementsAre(Next));
    Input::ReleaseFinger(5, {320, 700});
    Wait(0.1);
}

TEST_F(SceneTouchTest, LayersAreAskedInOrderUntilOneTakesTheTouch) {
    // A controller of the test's own has no layers but those registered here, so the order asked
    // can be compared exactly.
    SceneTouchController touches;
    std::vector<int> asked;
    // The priorities are registered out of order. Lower numbers are asked first, and 9 to 15 are
    // never reached because 7 takes the touch.
    for (const int priority : {7, -3, 2, 9, 10, 11, 12, 13, 14, 15}) {
        touches.RegisterTouchLayer(priority, [&, priority](const TouchData&) {
            asked.push_back(priority);
            // Layer 2 is removed while the touch is being handed round, first by layer -3, which
            // comes before it. The expected order shows that layer 2 is still asked in that round
            // and is gone in the next: -3, 2, 7, then -3, 7.
            touches.UnregisterTouchLayer(2);
            return priority == 7;
        });
    }
    EXPECT_THROW(touches.RegisterTouchLayer(7, nullptr), InvalidOperationError);
    // Priority 8 is free, unlike 7, so here the empty callback alone is the reason for the
    // refusal.
    EXPECT_THROW(touches.RegisterTouchLayer(8, nullptr), InvalidOperationError);
    touches.HandleTouch({});
    touches.HandleTouch({});
    EXPECT_THAT(asked, ElementsAre(-3, 2, 7, -3, 7));

    // A layer that is registered twice goes with its callback.
    struct Layer {
        bool Take(const TouchData&) { return ++taken > 0; }
        int taken = 0;
    } layer;
    SceneTouchController other;
    other.RegisterTouchLayer(1, {&layer, &Layer::Take});
    other.RegisterTouchLayer(2, {&layer, &Layer::Take});
    // The argument is a new callback object, so the layers are matched by object and method. Both
    // priorities must go, which leaves the counter at zero.
    other.UnregisterTouchLayer(SceneTouchController::TouchCallback{&layer, &Layer::Take});
    other.HandleTouch({});
    EXPECT_EQ(layer.taken, 0);
}

TEST_F(SceneTouchTest, NoFingerStaysDownAfterACrowdedFrame) {
    std::vector<TouchPhase> phases;
    Touches().RegisterTouchLayer(-9, [&](const TouchData& touch) {
        if (touch.FingerId == 9) phases.push_back(touch.Phase);
        return true;
    });
    const auto all = [](void (*feed)(int, Vec2), Vec2 at) {
        for (int finger = 0; finger < TouchRemapper::MaxNumOfFingers; ++finger) feed(finger, at);
    };
    all(Input::PressFinger, {320, 500});
    Wait(0.1);
    // Each finger slides as it leaves, which makes twice the records that a frame has room for.
    all(Input::ReleaseFinger, {320, 560});
    Wait(0.3);
    Touches().UnregisterTouchLayer(-9);
    EXPECT_THAT(phases, testing::Contains(TouchPhase::Stationary));
    EXPECT_EQ(phases.back(), TouchPhase::Ended);
}

TEST_F(SceneTouchTest, AFingerThatLeftWhileTheCatcherWasHiddenIsLifted) {
    std::optional<TouchPhase> last;
    Touches().RegisterTouchLayer(-9, [&](const TouchData& touch) {
        last = touch.Phase;
        return true;
    });
    // The release is played while the object that holds the TouchRemapper is inactive. Once it is
    // active again it has to notice the missing finger and report it as ended, or the finger would
    // stay down for the layers.
    SceneObject& catcher = Scenes::FindAll<TouchRemapper>().front()->Object();
    Play("press 320,560");
    catcher.SetActive(false);
    Play("release");
    catcher.SetActive(true);
    Wait(0.2);
    Touches().UnregisterTouchLayer(-9);
    EXPECT_EQ(last, TouchPhase::Ended);
}

TEST_F(SceneTouchTest, AClickableObjectIgnoresDrags) {
    struct Counter : ClickableObject {
        void OnClick() override { ++clicks; }
        int clicks = 0;
    };
    const Ref<Counter> counter = board->Add<Counter>();
    // One click is expected from three gestures. The limit between click and drag lies between 19
    // and 21, so the first drag still clicks and the second doesn't, and the tap lands on a button
    // instead of the board.
    Play("drag 320,560 339,560 0.2; drag 320,560 341,560 0.2; tap TerraceBtn");
    EXPECT_EQ(counter->clicks, 1);
}

TEST_F(SceneTouchTest, AHighlightPulsesOnceAndPutsTheMaterialBack) {
    Resources::AddFile("test/Lamp", R"(<model materials="Characters/Materials/900002"><ball size="1"/>
        <ObjectHighlightGlobalData PulseCurve="0 0, 2 1"/><ObjectHighlightController RendererToAnim="."/></model>)");
    const Ref<ModelRenderer> lamp = Resources::Instantiate("test/Lamp")->Get<ModelRenderer>();
    const auto original = lamp->Materials[0];
    Wait(1.5);
    EXPECT_NEAR(lamp->Materials[0]->GetFloat("_Pulse"), 0.5, 0.05);
    // The pulse is written to another material than the original, so whatever else uses the
    // original doesn't change.
    EXPECT_FALSE(original->Has("_Pulse"));
    Wait(1.2);
    EXPECT_EQ(lamp->Materials[0], original);
}

TEST_F(SceneTouchTest, CameraHelpersPanFollowAndNoticeBorders) {
    board->Add<CameraController>();
    Play("drag 320,600 380,600 0.3");
    // The finger moves 60 to the right and the board moves the other way: -60 * 2 / 30 = -4,
    // counted from its start at x = 0.
    EXPECT_NEAR(board->Position().x, -60 * 2 / 30.0, 0.01);

    const Ref<MyLookAtTarget> follower = SceneObject::Create("Follower")->Add<MyLookAtTarget>();
    follower->target = board;
    Wait(3);
    // The board's position serves as the direction to it, which holds while the follower stands at
    // the origin.
    EXPECT_LT(AngleBetween(follower->Object().Forward(), board->Position()), 1);

    Resources::AddFile("test/Gyro", R"(<object><camera><CameraGyroLookAt/></camera><object name="Border">
        <object name="CubeLeft" at="-1 0 9"/><object name="CubeRight" at="9 0 1"/>
        <object name="CubeTop" at="0 9 1"/><object name="CubeDown" at="0 -1 9"/></object></object>)");
    const Ref<CameraGyroLookAt> gyro = Resources::Instantiate("test/Gyro")->GetInChildren<CameraGyroLookAt>();
    Wait(0.1);
    // The left and lower cubes lie close to straight ahead, the right and upper ones far out. The
    // same -1 on both axes must therefore pass the horizontal border and stay within the vertical
    // one.
    gyro->CurrentAngle = {-1, -1, 0};
    EXPECT_TRUE(gyro->IsExBorderHorizontal());
    EXPECT_FALSE(gyro->IsExBorderVertical());
}

}  // namespace
}  // namespace tuvo
