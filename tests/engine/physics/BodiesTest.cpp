/*
 * Checks how bodies and colliders behave in the physics step: overlap of shapes, forces, fixed
 * steps, contacts, swept moves and flat 2D bodies. The fixture's helpers place objects and run
 * steps, and the tests compare positions, speeds and the notices that colliders gave with numbers
 * worked out by hand. Those numbers rest on a step of 0.02 seconds and a gravity of -10, so a free
 * body gains 0.2 of downward speed a step. Objects, time scale and gravity are shared between
 * tests, so the fixture puts them back after each one.
 */
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/content/ObjectLoader.h"
#include "engine/physics/Body.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

class BodiesTest : public testing::Test {
protected:
    // Set before any step runs; the speeds and heights expected below hold for -10 only, not for
    // the usual -9.81.
    void SetUp() override { Physics::SetGravity({0, -10, 0}); }
    void TearDown() override {
        Frame::Clear();
        // The test of fixed steps ends with a scale of 0, which would freeze the bodies of
        // whatever test ran next.
        Clock::SetTimeScale(1);
        Physics::SetGravity({0, -9.81f, 0});
    }

    // Sets the position before adding the component, so a collider or body starts out where the
    // test wants it. With a parent, the object is created beneath it and moves along with it.
    template <class T>
    static Ref<T> Place(std::string_view name, Vec3 at, Ref<SceneObject> parent = nullptr) {
        const Ref<SceneObject> object = SceneObject::Create(name, parent);
        object->SetPosition(at);
        return object->Add<T>();
    }
    // Size is the full extent, not the half: a box at y -1 with a height of 2 has its top at 0.
    static Ref<BoxCollider> Box(std::string_view name, Vec3 at, Vec3 size, bool trigger = false) {
        const Ref<BoxCollider> box = Place<BoxCollider>(name, at);
        box->Size = size;
        box->IsTrigger = trigger;
        return box;
    }
    static Ref<RigidBody> Ball(Vec3 at, float radius = 1) {
        const Ref<RigidBody> body = Place<RigidBody>("Ball", at);
        body->Object().Add<SphereCollider>()->Radius = radius;
        return body;
    }
    // Each frame lasts exactly one fixed step, so a count is also a time: 50 steps are one second.
    static void Steps(int count) {
        for (int step = 0; step < count; ++step) Frame::Step(Clock::FixedStep);
    }
    // Each notice as "told<other:tag:layer".
    static void Listen(const Ref<Collider>& collider, std::vector<std::string>& heard) {
        // The list is held by reference and must outlive the collider's events. The teller's name
        // is taken now, the other's only when the notice comes.
        const auto note = [&heard, told = collider->Object().Name](Collider& other) {
            heard.push_back(
                Format("{}<{}:{}:{}", told, other.Object().Name, other.Object().Tag, LayerName(other.Object().Layer)));
        };
        // One handler hears both events, so a contact told through both of them, or told again
        // while it lasts, would show up as an extra entry.
        collider->Entered.Add(note);
        collider->Collided.Add(note);
    }
};

TEST_F(BodiesTest, ShapesOverlapByTheirTrueOutlines) {
    const auto ball = [](Vec3 at, float radius) { return Volume{.Center = at, .Radius = radius}; };
    // Turns the box about z by turning its three axes; a turn of 0 leaves them as they were.
    const auto box = [](Vec3 at, Vec3 half, float turn = 0) {
        Volume shape{.Center = at, .Half = half};
        const Quat turned = AngleAxis(turn, {0, 0, 1});
        for (int axis = 0; axis < 3; ++axis) shape.Axes[axis] = turned * shape.Axes[axis];
        return shape;
    };
    // An empty depth means that the shapes are apart. The normal points from B towards A, the way
    // A has to move to get free: a ball at 0 against one at 1.5 gives -x and a depth of 1 + 1 -
    // 1.5 = 0.5.
    struct Case {
        Volume A, B;
        std::optional<float> Depth;
        Vec3 Normal{0};
    };
    // The corner cases need more than upright bounds. The ball at 1.8, 1.8 is 1.13 from the corner
    // at 1, 1, more than its radius of 1. The box turned by 45 degrees at 2.3 reaches 1.414 to the
    // left, to 0.886, and so goes 0.114 deep. Where two boxes overlap along several axes, the
    // shallowest one counts: 0.1 along x, not 1.5 along y.
    const std::vector<Case> cases{
        {ball({0, 0, 0}, 1), ball({1.5f, 0, 0}, 1), 0.5f, {-1, 0, 0}},
        {ball({0, 0, 0}, 1), ball({2.1f, 0, 0}, 1), std::nullopt},
        {ball({0, 1.8f, 0}, 1), box({0, 0, 0}, {1, 1, 1}), 0.2f, {0, 1, 0}},
        {ball({1.8f, 1.8f, 0}, 1), box({0, 0, 0}, {1, 1, 1}), std::nullopt},  // beside the corner, in its box
        {ball({0, 0.5f, 0}, 1), box({0, 0, 0}, {2, 1, 2}), 1.5f, {0, 1, 0}},  // its centre inside
        {box({0, 0, 0}, {1, 1, 1}), ball({0, -1.5f, 0}, 1), 0.5f, {0, 1, 0}},
        {box({0, 0, 0}, {1, 1, 1}), box({1.9f, 0.5f, 0}, {1, 1, 1}), 0.1f, {-1, 0, 0}},
        {box({0, 0, 0}, {1, 1, 1}), box({2.2f, 2.2f, 0}, {1, 1, 1}, 45), std::nullopt},  // a corner to a corner
        {box({0, 0, 0}, {1, 1, 1}), box({2.3f, 0, 0}, {1, 1, 1}, 45), 0.114f, {-1, 0, 0}},
    };
    for (const Case& test : cases) {
        const std::optional<Overlap> overlap = Overlapping(test.A, test.B);
        ASSERT_EQ(overlap.has_value(), test.Depth.has_value()) << test.A.Center.x << " " << test.B.Center.x;
        // The assertion above made both sides agree, so past this line both depths hold a value.
        if (!overlap) continue;
        EXPECT_NEAR(overlap->Depth, *test.Depth, 0.001) << test.B.Center.x;
        EXPECT_LT(glm::distance(overlap->Normal, test.Normal), 0.001) << test.B.Center.x;
    }
}

TEST_F(BodiesTest, GravityForcesAndImpulsesChangeTheVelocityByMass) {
    const Ref<RigidBody> falling = Ball({0, 0, 0});
    falling->Mass = 5;
    Steps(50);
    EXPECT_NEAR(falling->Velocity.y, -10, 1e-3);
    // Speeds of 0.2, 0.4 and so on up to 10, each held for 0.02 seconds, add up to 0.004 * 1275 =
    // 5.1. Moving by the speed at the start of a step would give 4.9.
    EXPECT_NEAR(falling->Object().Position().y, -5.1, 1e-3);  // each step moves by the speed at its end

    struct Case {
        ForceKind Kind;
        float Change;
    };
    float x = 0;
    // For a push of 4 on a mass of 2: a force gives 4 / 2 * 0.02 = 0.04, an acceleration ignores
    // the mass and gives 4 * 0.02 = 0.08, an impulse gives 4 / 2 = 2 and a velocity change the
    // full 4.
    for (const auto& [kind, change] : {Case{ForceKind::Force, 0.04f}, Case{ForceKind::Acceleration, 0.08f},
                                       Case{ForceKind::Impulse, 2}, Case{ForceKind::VelocityChange, 4}}) {
        // Keeps the balls, each 2 wide, from touching those of earlier rounds, which are still in
        // the scene.
        x += 10;
        const Ref<RigidBody> body = Ball({x, 0, 0});
        body->Mass = 2;
        body->UseGravity = false;
        body->Velocity = {1, 0, 0};
        body->AddForce({0, 4, 0}, kind);
        Steps(2);  // a force lasts one step
        EXPECT_NEAR(body->Velocity.y, change, 1e-5) << static_cast<int>(kind);
        EXPECT_NEAR(body->Object().Position().x, x + 0.04, 1e-5);
    }
}

TEST_F(BodiesTest, KinematicBodiesMoveOnlyByCodeAndKeepTheirVelocity) {
    const Ref<RigidBody> body = Ball({0, 0, 0});
    body->Velocity = {0, 3, 0};
    body->IsKinematic = true;
    Steps(10);
    // While kinematic, the body takes its place from this call alone; the speed of 3 set above
    // neither moves it nor is worn down by gravity.
    body->MoveTo({1, 0, 0});
    Steps(10);
    EXPECT_EQ(body->Object().Position(), Vec3(1, 0, 0));
    EXPECT_EQ(body->Velocity, Vec3(0, 3, 0));
    body->IsKinematic = false;
    // The kept speed acts again once the body is free: one step of gravity makes it 2.8, which
    // moves the body by 2.8 * 0.02 = 0.056. The locked axis swallows the sideways push.
    body->LockX = true;
    body->AddForce({5, 0, 0}, ForceKind::VelocityChange);
    Steps(1);
    EXPECT_NEAR(body->Velocity.y, 2.8, 1e-5);
    EXPECT_EQ(body->Velocity.x, 0);
    EXPECT_NEAR(body->Object().Position().y, 0.056, 1e-5);
}

TEST_F(BodiesTest, StepsAreFixedAndFollowTheTimeScale) {
    const Ref<RigidBody> body = Ball({0, 0, 0});
    // Counts steps by the speed lost, 0.2 for each, so the ball must have nothing to land on.
    // Rounding takes out the float error of the sum.
    const auto stepsAfter = [&](int frames, float seconds) {
        const float before = body->Velocity.y;
        for (int frame = 0; frame < frames; ++frame) Frame::Step(seconds);
        return static_cast<int>(std::lround((before - body->Velocity.y) / 0.2f));
    };
    // 31 frames are 1.033 seconds or 51.67 steps: 51 run and the rest is carried over. That rest
    // also keeps the later counts well away from a whole step, where rounding could tip them.
    EXPECT_EQ(stepsAfter(31, 1.f / 30), 51);
    EXPECT_EQ(stepsAfter(60, 1.f / 60), 50);  // some frames hold no step
    Clock::SetTimeScale(0.5f);
    // Half speed turns one second of frames into 0.5 seconds of steps, hence 25.
    EXPECT_EQ(stepsAfter(30, 1.f / 30), 25);
    Clock::SetTimeScale(0);
    const Vec3 still = body->Object().Position();
    EXPECT_EQ(stepsAfter(30, 1.f / 30), 0);
    EXPECT_EQ(body->Object().Position(), still);
}

TEST_F(BodiesTest, SolidsStopBallsAndBoxesAndTellBothOnceAsTheyMeet) {
    std::vector<std::string> heard;
    const Ref<BoxCollider> floor = Box("GuideCube", {0, -1, 0}, {10, 2, 10});
    floor->Object().Tag = "Support";
    Listen(floor, heard);
    const Ref<RigidBody> ball = Ball({0, 3, 0}, 0.5f);
    const Ref<RigidBody> crate = Place<RigidBody>("Crate", {3, 2, 0});
    crate->Object().Add<BoxCollider>()->Size = {1, 1, 1};
    crate->Object().SetEuler({0, 30, 0});
    Steps(100);
    EXPECT_NEAR(ball->Object().Position().y, 0.5, 0.01);
    EXPECT_NEAR(crate->Object().Position().y, 0.5, 0.01);
    // A resting body may still carry one step of gravity, 0.2, when it is looked at.
    EXPECT_NEAR(ball->Velocity.y, 0, 0.21);
    // The crate has 1.5 to fall and the ball 2.5, so the crate is heard first. Neither is told
    // again while it lies there.
    EXPECT_EQ(heard, (std::vector<std::string>{"GuideCube<Crate::Default", "GuideCube<Ball::Default"}));

    heard.clear();
    ball->AddForce({0, 8, 0}, ForceKind::Impulse);  // a hop, and it lands again
    Steps(100);
    EXPECT_EQ(heard, std::vector<std::string>{"GuideCube<Ball::Default"});
    EXPECT_NEAR(ball->Object().Position().y, 0.5, 0.01);

    // A moving body shares its speed with a free one that it runs into.
    const Ref<RigidBody> runner = Ball({20, 5, 0}, 0.5f);
    const Ref<RigidBody> standing = Place<RigidBody>("Standing", {22, 5, 0});
    standing->Object().Add<BoxCollider>();
    runner->UseGravity = standing->UseGravity = false;
    runner->Velocity = {4, 0, 0};
    Steps(50);
    // Both have the default mass, so the speed of 4 is split evenly and they go on together at 2.
    EXPECT_NEAR(runner->Velocity.x, 2, 0.01);
    EXPECT_NEAR(standing->Velocity.x, 2, 0.01);
}

TEST_F(BodiesTest, APileOfBodiesRestsOnAThinFloor) {
    Box("Floor", {0, -0.5f, 0}, {4, 1, 4});
    // The walls' inner faces stand at 1 and -1, which leaves a shaft 2 wide, just room for two
    // balls side by side.
    for (const auto& [x, z] : {std::pair{-1.5f, 0.f}, {1.5f, 0}, {0, -1.5f}, {0, 1.5f}}) {
        Box("Side", {x, 2, z}, x != 0 ? Vec3(1, 6, 4) : Vec3(4, 6, 1));
    }
    std::vector<Ref<RigidBody>> pile;
    for (int index = 0; index < 12; ++index) {
        // Three layers of four: index 7 gives x 0.6, height 1.6 and z 0.6. Balls at 0.6 start 0.1
        // inside a wall, so the solver has to push them out while the pile settles.
        pile.push_back(Ball({index % 2 * 1.1f - 0.5f, 0.5f + index / 4 * 1.1f, index / 2 % 2 * 1.1f - 0.5f}, 0.5f));
    }
    Steps(300);
    // A ball on the floor has its centre at 0.5; sinking by up to 0.05 under the weight above is
    // allowed.
    for (const Ref<RigidBody>& body : pile) EXPECT_GT(body->Object().Position().y, 0.45f);
}

TEST_F(BodiesTest, SweptMovesMeetThinCollidersAndJumpsDoNot) {
    struct Case {
        float PerFrame;
        int FramesPerSecond;
    };
    for (const auto& [perFrame, rate] : {Case{70, 30}, Case{33, 60}, Case{67, 30}}) {
        std::vector<std::string> heard;
        const Ref<RigidBody> car = Place<RigidBody>("Car", {0, 0, 0});
        car->IsKinematic = true;
        car->Object().Add<BoxCollider>()->Size = {20, 40, 1};
        const Ref<BoxCollider> gate = Box("Gate", {0, 1000, 0}, {200, 5, 1}, true);
        gate->Object().Tag = "Road";
        gate->Object().Layer = LayerNamed("Race");
        Listen(gate, heard);
        // Car and gate overlap while their centres are less than 22.5 apart. At 70 a frame the car
        // stands at 980 and then at 1050, so the second sweep begins inside the gate and must not
        // bring a second notice.
        for (int frame = 0; frame < 2000 / perFrame; ++frame) {
            car->MoveTo(car->Object().Position() + Vec3(0, perFrame, 0));
            Frame::Step(1.f / static_cast<float>(rate));
        }
        EXPECT_EQ(heard, std::vector<std::string>{"Gate<Car::Default"}) << perFrame;
        car->Object().SetPosition({0, 0, 0});  // a reset jumps back over the gate
        Steps(3);
        EXPECT_EQ(heard.size(), 1u) << perFrame;
        // The gate's handler refers to this round's list, and the next round puts a new car and
        // gate in the same places.
        Frame::Clear();
    }

    // A falling body that would pass a thin floor in one step lands on it.
    const Ref<RigidBody> fast = Ball({0, 100, 0});
    fast->UseGravity = false;
    // This is 70 a step: from 100 to 30, then to -40, with the floor between the two ends. The
    // ball must stop at the floor's top, 2.5, plus its radius of 1.
    fast->Velocity = {0, -3500, 0};
    const Ref<BoxCollider> floor = Box("Floor", {0, 0, 0}, {10, 5, 10});
    std::vector<std::string> heard;
    Listen(floor, heard);
    Steps(3);
    EXPECT_NEAR(fast->Object().Position().y, 3.5, 0.01);
    EXPECT_EQ(fast->Velocity, Vec3(0));
    EXPECT_EQ(heard, std::vector<std::string>{"Floor<Ball::Default"});
}

TEST_F(BodiesTest, JumpsAndSweptMovesOfOneFrameKeepApart) {
    std::vector<std::string> heard;
    const Ref<RigidBody> car = Place<RigidBody>("Car", {-70, 0, 0});
    car->IsKinematic = true;
    car->Object().Add<BoxCollider>()->Size = {20, 40, 1};
    Listen(Box("LeftBox", {-70, 100, 0}, {40, 40, 1}, true), heard);
    Listen(Box("RightBox", {85, 300, 0}, {40, 40, 1}, true), heard);
    // Passes the left box, yet the jump that follows discards this part. Sweeping starts again
    // where the jump lands, so only the way from 200 to 400 on the right counts.
    car->MoveTo({-70, 200, 0});
    car->Object().SetPosition({85, 200, 0});  // a lane change in the same frame is not swept
    car->MoveTo({85, 400, 0});
    Frame::Step(1.f / 30);
    EXPECT_EQ(heard, std::vector<std::string>{"RightBox<Car::Default"});
}

TEST_F(BodiesTest, TriggersMeetTriggersAndHandlersMayRecycleWhatTheyMeet) {
    const Ref<RigidBody> car = Place<RigidBody>("Car", {0, 0, 0});
    car->IsKinematic = true;
    // A child of the car, without a body of its own: the car's move sweeps it from -200 to 200,
    // across both coins at 100.
    const Ref<BoxCollider> recycler = Place<BoxCollider>("BoxAndCoinTrigger", {0, -200, 0}, car->Object());
    recycler->Size = {400, 10, 1};
    recycler->IsTrigger = true;
    std::vector<Ref<BoxCollider>> coins{Box("Coin1", {-70, 100, 0}, {30, 30, 1}, true),
                                        Box("Coin2", {85, 100, 0}, {30, 30, 1}, true)};
    int draws = 0;
    for (const Ref<BoxCollider>& coin : coins) {
        // Moves the coins while contacts are still being told. A contact must therefore be checked
        // again just before its turn, or the second coin would draw once more.
        coin->Entered.Add([&](Collider& other) {
            if (other.Object().Name != "BoxAndCoinTrigger") return;
            ++draws;  // the first coin's handler redraws both
            for (const Ref<BoxCollider>& each : coins)
                each->Object().SetPosition(each->Object().Position() + Vec3(0, 4000, 0));
        });
    }
    std::vector<std::string> heard;
    Listen(recycler, heard);
    car->MoveTo({0, 400, 0});
    Steps(1);
    EXPECT_EQ(draws, 1);
    // The second coin had moved on before its contact came to be told.
    EXPECT_EQ(heard, std::vector<std::string>{"BoxAndCoinTrigger<Coin1::Default"});

    // A handler may hide one collider and destroy another in the middle of the telling.
    const Ref<BoxCollider> left = Box("Left", {-70, 1000, 0}, {30, 30, 1}, true);
    const Ref<BoxCollider> right = Box("Right", {85, 1000, 0}, {30, 30, 1}, true);
    // Added after the listener, so the left box is noted before it is hidden. The right one is
    // gone by its turn, and references to it then read as empty.
    recycler->Entered.Add([&](Collider&) {
        left->Object().SetActive(false);
        right->Object().DestroyNow();
    });
    car->MoveTo({0, 1400, 0});
    Steps(1);
    EXPECT_EQ(heard.back(), "BoxAndCoinTrigger<Left::Default");
    EXPECT_FALSE(right);
    left->Object().SetActive(true);
    // The recycler now stands at 1200, far past the left box, so showing that box again brings no
    // notice.
    Steps(1);
    EXPECT_EQ(heard.size(), 2u);
}

TEST_F(BodiesTest, FlatBodiesMoveByTheirVelocityAndHaltWhereTheyTouch) {
    const Ref<SceneObject> board = SceneObject::Create("Board");
    board->SetPosition({0, 0, 50});
    // Children of the board at differing depths; flat colliders are to meet by x and y alone.
    const auto bubble = [&](std::string_view name, Vec3 at) {
        const Ref<RigidBody2D> body = Place<RigidBody2D>(name, at, board);
        body->Object().Tag = "Bubble";
        body->Object().Layer = LayerNamed("BubbleUI");
        const Ref<CircleCollider2D> circle = body->Object().Add<CircleCollider2D>();
        circle->Radius = 15;
        circle->IsTrigger = true;
        return body;
    };
    const Ref<RigidBody2D> shot = bubble("Shot", {0, 0, -100});
    const Ref<RigidBody2D> target = bubble("Target", {0, 300, 0});
    std::vector<std::string> heard;
    std::vector<float> apart;
    Listen(target->Object().Get<Collider>(), heard);
    shot->Object().Get<Collider>()->Entered.Add([&](Collider& other) {
        // The distance leaves out z, since the two lie 100 apart in depth.
        apart.push_back(glm::distance(Vec2(shot->Object().Position()), Vec2(other.Object().Position())));
        shot->Velocity = {0, 0};
    });
    shot->Velocity = {0, 38 * 30};  // 38 a frame at 30 frames a second
    for (int frame = 0; frame < 30; ++frame) Frame::Step(1.f / 30);
    EXPECT_EQ(heard, std::vector<std::string>{"Target<Shot:Bubble:BubbleUI"});
    ASSERT_EQ(apart.size(), 1u);
    // At 22.8 a step the shot would go from 250.8 to 273.6, only 26.4 from the target. It is set
    // back to the point of touch, two radii away, before the handler runs.
    EXPECT_NEAR(apart[0], 30, 0.01);
    EXPECT_EQ(shot->Object().Position().z, -100);
    // A swept move that also changes the depth stays in the plane.
    const Ref<RigidBody2D> diver = bubble("Diver", {300, 0, -400});
    Listen(bubble("Below", {300, 100, 0})->Object().Get<Collider>(), heard);
    diver->MoveTo({300, 200, 0});
    Steps(1);
    EXPECT_EQ(heard.back(), "Below<Diver:Bubble:BubbleUI");

    // Between two thin walls a shot bounces and stays inside.
    const auto wall = [&](std::string_view name, float x) {
        const Ref<BoxCollider2D> side = Place<BoxCollider2D>(name, {x, 0, 0}, board);
        side->Size = {2, 2000};
        side->Object().Tag = "Bound";
        return side;
    };
    wall("LeftWall", -200);
    wall("RightWall", 200);
    const Ref<RigidBody2D> bouncer = bubble("Bouncer", {0, -500, 0});
    bouncer->Object().Get<CircleCollider2D>()->Radius = 10;
    int bounces = 0;
    bouncer->Object().Get<Collider>()->Entered.Add([&](Collider& other) {
        if (other.Object().Tag != "Bound") return;
        ++bounces;
        // Only the sideways speed is turned; without this the bouncer would stay at the wall.
        bouncer->Velocity.x = -bouncer->Velocity.x;
    });
    bouncer->Velocity = {1150, 10};  // 23 a step
    float widest = 0;
    for (int step = 0; step < 100; ++step) {
        Steps(1);
        widest = std::max(widest, std::abs(bouncer->Object().Position().x));
    }
    // The centre can reach 189, which is 200 less half a wall and the radius. The first bounce
    // comes after 189 units and the sixth after 189 + 5 * 378 = 2079, which leaves room for the
    // bit of way lost at each halt.
    EXPECT_EQ(bounces, 6);  // 2,300 units of way over a width of 380 between the walls
    EXPECT_LE(widest, 189.01f);
}

TEST_F(BodiesTest, FlatCollidersFollowTheTurnOfTheirObject) {
    const Ref<BoxCollider2D> diamond = Place<BoxCollider2D>("Diamond", {0, 0, 0});
    diamond->Size = {20, 20};
    diamond->IsTrigger = true;
    diamond->Object().SetEuler({0, 0, 45});
    const Ref<CircleCollider2D> near = Place<CircleCollider2D>("Near", {11, 11, 0});
    near->Radius = 2;
    // The circle is 1.4 from the upright square's corner, within its radius of 2, but 5.6 from the
    // turned square's edge.
    EXPECT_FALSE(diamond->Touches(*near));  // inside the unturned square, outside the turned one
    near->Object().SetPosition({15, 0, 400});
    // The turned corner reaches 14.14 along x, so the circle at 15 touches it, whatever its depth.
    EXPECT_TRUE(diamond->Touches(*near));
    // Flat and solid colliders never touch, even where their outlines would.
    EXPECT_FALSE(diamond->Touches(*Place<SphereCollider>("Ball", {15, 0, 0})));
}

TEST_F(BodiesTest, ContentDeclaresBodiesAndTheirColliders) {
    const ContentNode node = ContentNode::Parse(R"(
        <object name="Board">
          <object name="Bird" at="0 5 0">
            <RigidBody Mass="2" UseGravity="false" Velocity="0 -50 0" LockZ="true"/>
            <object name="Wing"><SphereCollider Radius="0.5"/></object>
          </object>
          <object name="Floor"><BoxCollider Size="10 1 10"/></object>
          <object name="Shot" at="0 0 -100"><RigidBody2D Velocity="10 0"/><CircleCollider2D Radius="15" IsTrigger="true"/></object>
        </object>)",
                                                "Board.xml");
    const Ref<SceneObject> board = ObjectLoader::Build(node)->Clone();
    const Ref<RigidBody> bird = board->Find("Bird")->Get<RigidBody>();
    EXPECT_EQ(bird->Mass, 2);
    EXPECT_TRUE(bird->LockZ);
    // A collider without a body on its own object belongs to the body above it.
    EXPECT_EQ(board->Find("Bird/Wing")->Get<Collider>()->AttachedBody(), bird);
    Steps(10);
    // The floor's top is at 0.5 and the wing's radius is 0.5. At 1 a step the bird is there after
    // four of the ten steps.
    EXPECT_NEAR(bird->Object().Position().y, 1, 1e-4);  // the wing rests on the floor
    EXPECT_NEAR(board->Find("Shot")->Position().x, 2, 1e-4);
}

}  // namespace
}  // namespace engine
