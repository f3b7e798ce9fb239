#include <gmock/gmock.h>
#include <malloc.h>

#include <filesystem>
#include <fstream>

#include "driver/TemporaryFolder.h"
#include "engine/content/ObjectLoader.h"
#include "engine/core/Device.h"
#include "engine/render/Camera.h"
#include "engine/render/Capture.h"
#include "engine/render/DynamicMesh.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

constexpr Rgba Red{255, 0, 0, 255}, Yellow{255, 255, 0, 255}, Blue{0, 0, 255, 255}, Green{0, 255, 0, 255};

Ref<Camera> FlatCamera() {
    const Ref<SceneObject> object =
        ObjectLoader::Build(
            ContentNode::Parse(R"(<camera at="0 0 -5" orthographic="true" background="#00ff00"/>)", "test.xml"))
            ->Clone(nullptr);
    return object->Get<Camera>();
}

Rgba SeenAt(const Texture& picture, Vec2 point) {
    const Vec2 pixel = (Vec2(point.x, -point.y) + 1.0f) / 2.0f * picture.Size();
    return ToBytes(picture.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y)));
}

std::shared_ptr<Material> Showing(std::vector<Rgba> rows) {
    auto picture = std::make_shared<Texture>(1, static_cast<int>(rows.size()));
    picture->WriteColors(rows);
    picture->Filter = Texture::Sampling::Sharp;
    auto material = std::make_shared<Material>();
    material->SetTexture("_MainTex", picture);
    return material;
}

// One cell from (-1, -1) to (1, 1), red below and yellow above on its front, and blue on its back.
Ref<DynamicMesh> Page() {
    const Ref<DynamicMesh> page = SceneObject::Create("Page")->Add<DynamicMesh>();
    page->Vertices = {{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}};
    page->TextureCoords = {{0, 0}, {1, 0}, {0, 1}, {1, 1}};
    page->Parts = {{0, 2, 1, 1, 2, 3}, {0, 1, 2, 1, 3, 2}};
    page->Materials = {Showing({Red, Yellow}), Showing({Blue})};
    return page;
}

class SheetsAndCaptures : public ::testing::Test {
    void TearDown() override { Frame::Clear(); }
};

TEST_F(SheetsAndCaptures, AMeshShowsEachPartOnItsOwnSideAndFollowsItsNewCorners) {
    const Ref<Camera> camera = FlatCamera();
    const Ref<DynamicMesh> page = Page();

    auto picture = camera->Render(32, 32);
    picture->SavePng(::testing::TempDir() + "sheet-front.png");
    EXPECT_EQ(SeenAt(*picture, {0.5f, -0.5f}), Red);
    EXPECT_EQ(SeenAt(*picture, {-0.5f, 0.5f}), Yellow);

    // Turned over, as a page at the end of its turn.
    page->Object().SetEuler({0, 180, 0});
    picture = camera->Render(32, 32);
    picture->SavePng(::testing::TempDir() + "sheet-back.png");
    EXPECT_EQ(SeenAt(*picture, {0.5f, -0.5f}), Blue);
    EXPECT_EQ(SeenAt(*picture, {-0.5f, 0.5f}), Blue);

    page->Object().SetEuler({0, 0, 0});
    page->Object().SetPosition({0, 0, 0});
    for (Vec3& corner : page->Vertices) corner.x = std::max(corner.x, 0.0f);
    picture = camera->Render(32, 32);
    EXPECT_EQ(SeenAt(*picture, {-0.5f, -0.5f}), Green);
    EXPECT_EQ(SeenAt(*picture, {0.5f, 0.5f}), Yellow);

    page->Parts[0].push_back(7);
    EXPECT_THROW(camera->Render(32, 32), std::out_of_range);
}

TEST_F(SheetsAndCaptures, ACameraDrawsIntoItsTargetAndPixelsAreReadFromTheActiveOne) {
    const Ref<Camera> camera = FlatCamera();
    Page();
    RenderTexture target(32, 32);
    camera->Render();
    EXPECT_FALSE(target.Drawn());
    camera->targetTexture = &target;
    camera->Render();
    ASSERT_TRUE(target.Drawn());
    EXPECT_EQ(target.Drawn()->Size(), Vec2(32, 32));

    RenderTexture::active = &target;
    // The lower right quarter, from the bottom left: red on the page's front.
    const auto part = RenderTexture::ReadPixels({16, 0, 16, 16});
    const auto outside = RenderTexture::ReadPixels({40, 40, 8, 8});
    const auto cut = RenderTexture::ReadPixels({24, 24, 100, 100});
    RenderTexture::active = nullptr;
    ASSERT_TRUE(part);
    EXPECT_EQ(part->Size(), Vec2(16, 16));
    EXPECT_EQ(SeenAt(*part, {0, 0}), Red);
    EXPECT_FALSE(outside);
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Size(), Vec2(8, 8));
    EXPECT_EQ(SeenAt(*cut, {0, 0}), Yellow);
}

// A capture into a passing target leaves the camera's own target and the active one as they were.
TEST_F(SheetsAndCaptures, ACaptureReadsFromItsTargetAndPutsBothTargetsBack) {
    const Ref<Camera> camera = FlatCamera();
    Page();
    RenderTexture own(8, 8), active(8, 8), passing(32, 32);
    camera->targetTexture = &own;
    RenderTexture::active = &active;
    const auto picture = camera->RenderInto(passing, [] { return RenderTexture::ReadPixels({16, 0, 16, 16}); });
    EXPECT_EQ(camera->targetTexture, &own);
    EXPECT_EQ(RenderTexture::active, &active);
    RenderTexture::active = nullptr;
    EXPECT_FALSE(own.Drawn());
    EXPECT_FALSE(passing.Drawn());
    ASSERT_TRUE(picture);
    EXPECT_EQ(SeenAt(*picture, {0, 0}), Red);
}

TEST_F(SheetsAndCaptures, ARectangleOfTheScreenIsCutToItAndSavedBesideOlderPictures) {
    FlatCamera();
    const Ref<DynamicMesh> page = Page();
    page->Object().SetLocalScale({2, 1, 1});
    page->Object().SetPosition({-2, 0, 0});  // red in the bottom left quarter of the screen

    const auto corner = Capture::Screen({0, 0, 100, 50});
    ASSERT_TRUE(corner);
    EXPECT_EQ(corner->Size(), Vec2(100, 50));
    EXPECT_EQ(ToBytes(corner->Pixel(0, 0)), Red);
    EXPECT_EQ(ToBytes(corner->Pixel(99, 49)), Red);
    const auto cut = Capture::Screen({Device::ScreenWidth - 40.0f, Device::ScreenHeight - 36.0f, 100, 100});
    ASSERT_TRUE(cut);
    EXPECT_EQ(cut->Size(), Vec2(40, 36));
    EXPECT_EQ(ToBytes(cut->Pixel(39, 0)), Green);
    EXPECT_FALSE(Capture::Screen({-50, 0, 50, 50}));

    // A folder of its own: another run of the tests at the same time must not clear it under this one.
    const tuvo::driver::TemporaryFolder gallery;
    const std::string folder = gallery.Path() / "gallery";
    const std::string first = Capture::SavePng(*corner, folder, "image2024153.png");
    const std::string second = Capture::SavePng(*cut, folder, "image2024153.png");
    EXPECT_EQ(first, folder + "/image2024153.png");
    EXPECT_EQ(second, folder + "/image2024153-2.png");
    // A picture being written is in the folder only once it is whole, so a game that ends meanwhile leaves none cut
    // short; its name stays taken all the same.
    const Texture large(2000, 2000);
    const std::string third = Capture::SavePng(large, folder, "image2024154.png");
    EXPECT_FALSE(std::filesystem::exists(third));
    EXPECT_EQ(Capture::SavePng(large, folder, "image2024154.png"), folder + "/image2024154-2.png");
    Capture::FinishSaving();
    EXPECT_EQ(Texture::LoadFile(third)->Size(), Vec2(2000, 2000));
    EXPECT_EQ(Texture::LoadFile(first)->Size(), Vec2(100, 50));
    EXPECT_EQ(Texture::LoadFile(second)->Size(), Vec2(40, 36));
    EXPECT_EQ(Capture::SavePng(*corner, "/proc/no-such-folder", "a.png"), "");
}

// What the process holds, after the allocator gave back what it keeps free.
long ResidentKilobytes() {
    malloc_trim(0);
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stol(line.substr(6));
    }
    return 0;
}

// The answer of each picture written is kept, for the window that waits to say whether it was; its pixels are not.
TEST_F(SheetsAndCaptures, APictureWrittenLetsItsPixelsGo) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers' allocators hold freed memory back, so what the process holds tells nothing";
#endif
    const tuvo::driver::TemporaryFolder kept;
    const std::string folder = kept.Path() / "kept";
    const Texture large(2000, 2000);  // 16 MB of pixels
    Capture::SavePng(large, folder, "first.png");
    Capture::FinishSaving();
    const long before = ResidentKilobytes();
    std::vector<std::string> paths;
    for (int photo = 0; photo < 8; ++photo) paths.push_back(Capture::SavePng(large, folder, "photo.png"));
    Capture::FinishSaving();
    EXPECT_LT(ResidentKilobytes() - before, 3 * 16 * 1024);
    for (const std::string& path : paths) EXPECT_EQ(Capture::Saved(path), true);
}

// The window's picture is drawn again only where it changed; what moved or went leaves nothing behind.
TEST_F(SheetsAndCaptures, AFrameDrawnWhereItChangedLooksAsOneDrawnWhole) {
    FlatCamera();
    const Ref<DynamicMesh> page = Page();
    page->Object().SetLocalScale(0.2f);
    const Ref<SceneObject> ball =
        ObjectLoader::Build(ContentNode::Parse(R"(<model><ball size="0.3" color="#ff6040"/></model>)", "test.xml"))
            ->Clone(nullptr);
    const auto expectAsWhole = [](const std::string& step) {
        const auto quick = Graphics::Screenshot();
        Graphics::DrawWholeFrames(true);
        const auto whole = Graphics::Screenshot();
        Graphics::DrawWholeFrames(false);
        EXPECT_TRUE(std::ranges::equal(quick->Pixels(), whole->Pixels())) << step;
    };

    expectAsWhole("first");
    for (int step = 0; step < 4; ++step) {
        ball->SetPosition({0.1f * step, -0.3f * step, 0});
        page->Object().SetPosition({-0.2f * step, 0.25f * step, 0});
        expectAsWhole("moved " + std::to_string(step));
    }
    expectAsWhole("still");
    page->Object().DestroyNow();
    expectAsWhole("gone");
    ball->SetActive(false);
    expectAsWhole("hidden");
}

}  // namespace
}  // namespace engine
