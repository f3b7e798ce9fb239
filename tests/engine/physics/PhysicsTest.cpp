/*
 * Checks rays against solid colliders, and an agent that walks through a trigger. Rays need no
 * frame to have run, while the agent moves and gives its notices only as frames are stepped.
 * Distances are worked out from sizes, scales and turns.
 */
#include "engine/physics/Physics.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/physics/SteeringAgent.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

class PhysicsTest : public testing::Test {
protected:
    template <class T>
    static Ref<T> Place(Vec3 at) {
        const Ref<SceneObject> object = SceneObject::Create("Solid");
        object->SetPosition(at);
        return object->Add<T>();
    }
    void TearDown() override { Frame::Clear(); }
};

TEST_F(PhysicsTest, RaysFindTheNearestColliderOfTheirLayers) {
    // The ball behind the start and the box around the start must both stay out of the hits.
    const Ray ray{{0, 0, 0}, {0, 0, 1}};
    const auto box = Place<BoxCollider>({0, 0, 10});
    box->Size = {2, 1, 1};
    box->Object().SetEuler({0, 90, 0});
    box->Object().SetLocalScale(2);
    box->Object().Layer = LayerNamed("Furniture");
    const auto ball = Place<SphereCollider>({0.3f, 0, 5});
    Place<SphereCollider>({0, 0, -5});
    Place<BoxCollider>({0, 0, 0});

    const std::vector<RayHit> hits = Physics::RaycastAll(ray);
    ASSERT_EQ(hits.size(), 2u);
    // The ray passes 0.3 beside the centre of a ball of radius 0.5, so it enters 0.4 before 5.
    EXPECT_NEAR(hits[0].Distance, 4.6, 0.001);
    EXPECT_LT(glm::distance(hits[0].Normal, {-0.6f, 0, -0.8f}), 0.001);
    // Turned by 90 degrees, the box has its length of 2, doubled by the scale, along the ray: 10 -
    // 2 = 8.
    EXPECT_NEAR(hits[1].Point.z, 8, 0.001);
    EXPECT_LT(glm::distance(hits[1].Normal, {0, 0, -1}), 0.001);

    EXPECT_EQ(Physics::Raycast(ray)->Target, ball);
    EXPECT_EQ(Physics::Raycast(ray, 100, LayerMask::Of({"Furniture"}))->Target, box);
    EXPECT_FALSE(Physics::Raycast(ray, 4.5f));
    ball->SetEnabled(false);
    // The box is 2 high once scaled, so its underside is now at 0.1, just above the ray.
    box->Object().SetPosition({0, 1.1f, 10});
    EXPECT_FALSE(Physics::Raycast(ray));
}

TEST_F(PhysicsTest, AnAgentWalksThroughATriggerOnceAndStopsOnItsMark) {
    const auto gate = Place<BoxCollider>({2, 0, 2});
    gate->Size = {0.2f, 2, 8};
    gate->IsTrigger = true;
    const auto agent = Place<SteeringAgent>({0, 0, 0});
    agent->Object().Add<BoxCollider>();
    std::vector<float> entries;
    gate->Entered.Add([&](Collider& other) { entries.push_back(other.Object().Position().x); });

    agent->SetDestination({4, 0, 0});
    for (int frame = 0; frame < 150; ++frame) Frame::Step(0.02f);
    // Three seconds at a speed of 1 leave 1 of the 4 units.
    EXPECT_NEAR(agent->RemainingDistance(), 1, 0.01);
    for (int frame = 0; frame < 60; ++frame) Frame::Step(0.02f);
    EXPECT_EQ(agent->RemainingDistance(), 0);
    EXPECT_EQ(agent->Object().Position(), Vec3(4, 0, 0));
    EXPECT_NEAR(agent->Object().Euler().y, 90, 0.01);
    ASSERT_EQ(entries.size(), 1u);
    // The gate's near face is at 1.9 and the agent's box reaches 0.5 ahead of it.
    EXPECT_NEAR(entries[0], 1.4, 0.05);
}

}  // namespace
}  // namespace engine
