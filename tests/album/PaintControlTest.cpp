#include <regex>

#include "album/paint/PaintControl.h"
#include "core/Main.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Camera.h"
#include "framework/FileLogger.h"
#include "pet/touch/SceneTouchController.h"
#include "support/GameFixture.h"

namespace tuvo {
namespace {

using TouchData = TouchRemapper::TouchData;

std::shared_ptr<Texture> Filled(int width, int height, Rgba color) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->WriteColors(std::vector(std::size_t(width) * height, color));
    return texture;
}

class PaintControlTest : public GameFixture {
protected:
    // A page square in front of the room's camera, filling the middle of the screen, with the brush test on it.
    Ref<PaintControl> Make() {
        const Ref<Camera> camera = Camera::Main();
        const Ref<SceneObject> page =
            ObjectLoader::Build(
                ContentNode::Parse(
                    R"(<model name="Page"><box size="0.1 0.1 0.01" picture-area="-0.05 -0.05 0.1 0.1" outline="0"/></model>)",
                    "test.xml"))
                ->Clone();
        const Ray ray = camera->ScreenRay(Spot());
        page->SetPosition(ray.PointAt(0.6f));
        page->SetRotation(camera->Object().Rotation());
        page->Add<MeshCollider>();
        const Ref<SceneObject> holder = SceneObject::Create("Brushes");
        holder->SetActive(false);
        const Ref<PaintControl> control = holder->Add<PaintControl>();
        control->PaintMesh = page;
        control->TargetTex = Filled(32, 32, {255, 255, 255, 255});
        std::vector<Rgba> brush(16, Rgba{255, 255, 255, 255});
        brush[0] = {255, 255, 255, 0};
        control->BrushTex = std::make_shared<Texture>(4, 4);
        control->BrushTex->WriteColors(brush);
        holder->SetActive(true);
        Wait(0.1);
        return control;
    }
    // Over the wall, away from the pet, whose pokes the scene's own layer would take first.
    static Vec2 Spot() { return Device::ScreenSize() / 2.0f + Vec2(-200, 360); }
    static void Touch(TouchPhase phase, Vec2 offset = Vec2(0)) {
        Main::Instance->SceneTouchController->HandleTouch({Vec3(Spot() + offset, 0), 0, phase});
    }
};

TEST_F(PaintControlTest, ADragOnThePageStampsTheBrushInBlueAndLogsWhere) {
    NewGame();
    // Whatever held the colouring's layer gives it up.
    bool before = false;
    Main::Instance->SceneTouchController->UnregisterTouchLayer(PaintControl::TouchLayer);
    Main::Instance->SceneTouchController->RegisterTouchLayer(
        PaintControl::TouchLayer, {this, [&before](const TouchData&) { return before = true; }});
    const Ref<PaintControl> control = Make();
    FileLogger::Clear();

    // A touch that begins beside the page starts nothing; one on it starts a stroke that the next move stamps.
    Touch(TouchPhase::Began, {0, -300});
    Touch(TouchPhase::Moved);
    Touch(TouchPhase::Began);
    EXPECT_THAT(control->DrawingPixels(), testing::Each(Rgba{0, 0, 0, 0}));
    Touch(TouchPhase::Moved, {3, 3});
    EXPECT_FALSE(before);

    // Where the finger was on the page, as the log tells it.
    const auto log = engine::Files::Read(FileLogger::LogPath());
    ASSERT_TRUE(log);
    std::smatch stamp;
    ASSERT_TRUE(std::regex_search(*log, stamp, std::regex("DrawBrush:(\\d+)___(\\d+)"))) << *log;
    const int x = std::stoi(stamp[1]), y = std::stoi(stamp[2]);
    EXPECT_NEAR(x, 16, 2);
    EXPECT_NEAR(y, 16, 2);
    const std::vector<Rgba>& drawn = control->DrawingPixels();
    const auto at = [&](int dx, int dy) { return drawn[std::size_t(y + dy) * 32 + x + dx]; };
    EXPECT_EQ(at(0, 0), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(1, 1), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(-2, -2), (Rgba{0, 0, 0, 0})) << "the brush's clear corner";
    EXPECT_EQ(at(-1, -2), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(at(2, 2), (Rgba{0, 0, 0, 0})) << "beyond the brush";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), Rgba{0, 0, 255, 255}), 15);
    EXPECT_EQ(control->DrawingTexture()->ReadColors(), drawn);
}

}  // namespace
}  // namespace tuvo
