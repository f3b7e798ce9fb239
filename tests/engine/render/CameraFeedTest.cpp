/*
 * Checks the simulated camera: it stays black when refused, shows an upright room on a turned
 * quad, and changes only while it plays. Permission comes from a setting and time from a simulated
 * clock, so no real device or waiting is needed. The setting outlasts a test and is put back
 * afterwards.
 */
#include <gmock/gmock.h>

#include "engine/content/ObjectLoader.h"
#include "engine/core/Clock.h"
#include "engine/core/Settings.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFeed.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

Ref<SceneObject> Show(std::string_view xml) {
    return ObjectLoader::Build(ContentNode::Parse(xml, "test.xml"))->Clone(nullptr);
}

float Brightness(Color color) { return (color.r + color.g + color.b) / 3; }

class CameraFeedTest : public ::testing::Test {
protected:
    void SetUp() override { Clock::Simulate(DateTime::From(2026, 12, 1, 10)); }
    void TearDown() override {
        Settings::Set("camera.allowed", "true");
        Frame::Clear();
    }

    static void Allow(bool allowed) {
        // The setting holds the answer that the request then receives, so it has to be written
        // first. The result is dropped because tests look at the feed instead.
        Settings::Set("camera.allowed", allowed ? "true" : "false");
        (void)CameraFeed::RequestPermission();
    }
};

TEST_F(CameraFeedTest, ARefusedCameraShowsNothing) {
    Allow(false);
    EXPECT_FALSE(CameraFeed::HasPermission());
    CameraFeed feed(CameraFeed::Devices().front(), 96, 54);
    EXPECT_FALSE(feed.Play());
    EXPECT_FALSE(feed.IsPlaying());
    // The picture exists even though playing failed, and its middle is plain black.
    EXPECT_EQ(feed.Picture()->Pixel(48, 27), Color::Black());
}

// Shown as a photo window shows it: on a landscape quad turned upright.
TEST_F(CameraFeedTest, TheStandInRoomStandsUprightOnceTurnedAndMovesWhilePlaying) {
    Allow(true);
    ASSERT_GE(CameraFeed::Devices().size(), 2u);
    CameraFeed back(CameraFeed::Devices()[0], 192, 108), front(CameraFeed::Devices()[1], 192, 108);
    ASSERT_TRUE(back.Play());
    ASSERT_TRUE(front.Play());
    // Green has no red in it, so a quad that missed the floor pixel would fail the check for wood.
    const Ref<Camera> camera = Show(R"(<camera at="0 0 -5" orthographic="true" background="#00ff00"/>)")->Get<Camera>();
    const Ref<SceneObject> quad = Show(R"(<model><quad size="2 1.125"/></model>)");
    // Puts the feed on the quad, turns it and renders an upright picture, 9 to 16 like the turned
    // quad.
    const auto seen = [&](const CameraFeed& feed, float turn) {
        const std::shared_ptr<Material> material = quad->Get<ModelRenderer>()->OwnMaterial();
        material->Shader = Material::Shading::Flat;
        material->SetTexture("_MainTex", feed.Picture());
        quad->SetEuler({0, 0, turn});
        return camera->Render(270, 480);
    };

    // The two cameras need opposite quarter turns. Wrongly turned, wall and floor would not lie at
    // the ends sampled here.
    for (const auto& [feed, turn] : {std::pair(&back, 270.0f), std::pair(&front, 90.0f)}) {
        const auto picture = seen(*feed, turn);
        // Named by the turn, so the second picture does not overwrite the first.
        picture->SavePng(::testing::TempDir() + "feed-" + std::to_string(int(turn)) + ".png");
        const Color wall = picture->Pixel(135, 40), floor = picture->Pixel(250, 470);
        EXPECT_GT(Brightness(wall), Brightness(floor) + 0.1f) << turn;
        EXPECT_GT(floor.r, floor.b + 0.15f) << turn;  // wood
    }

    const std::vector<Rgba> before = back.Picture()->ReadColors();
    // The clock and the frame are moved on by the same time before the picture is read again.
    Clock::Skip(TimeSpan::FromSeconds(0.7));
    Frame::Step(0.7f);
    const std::vector<Rgba> moved = back.Picture()->ReadColors();
    EXPECT_NE(moved, before);
    back.Pause();
    Clock::Skip(TimeSpan::FromSeconds(0.7));
    Frame::Step(0.7f);
    // The same 0.7 seconds changed the picture before, so equal pixels show that the pause holds
    // it.
    EXPECT_EQ(back.Picture()->ReadColors(), moved);
}

}  // namespace
}  // namespace engine
