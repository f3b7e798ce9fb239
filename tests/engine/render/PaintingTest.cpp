/*
 * Draws small pictures into textures, shows them on models before a flat camera and compares
 * single pixels of what is rendered. Painting goes round in a loop: a ray gives a texture
 * coordinate, the coordinate names a pixel, the pixel is written back, and the next rendering has
 * to show it under the same point. Ray hits are also followed across a skinned model whose bone
 * moves, and a colouring is laid under the lines of its page. The tests share one scene, which is
 * emptied after each.
 */
#include <gmock/gmock.h>

#include "engine/content/ObjectLoader.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"

namespace engine {
namespace {

constexpr Rgba Red{255, 0, 0, 255}, White{255, 255, 255, 255}, Black{0, 0, 0, 255}, Clear{0, 0, 0, 0};

Ref<SceneObject> Show(std::string_view xml, Ref<SceneObject> parent = nullptr) {
    return ObjectLoader::Build(ContentNode::Parse(xml, "test.xml"))->Clone(parent);
}

// Looks at the square from -1 to 1 of the plane z = 0 on a green ground.
Ref<Camera> FlatCamera() {
    return Show(R"(<camera at="0 0 -5" orthographic="true" background="#00ff00"/>)")->Get<Camera>();
}

// Straight into the view, as the camera casts them from a finger at (x, y).
Ray RayAt(Vec2 point) { return {{point, -5}, {0, 0, 1}}; }

// Of a picture of that square, with its point (x, y) given from -1 to 1.
Rgba SeenAt(const Texture& picture, Vec2 point) {
    // Pixel counts rows from the top, so y is turned over first. In a picture of 128 by 128, (0.3,
    // -0.2) becomes (83.2, 76.8) and so pixel (83, 76). A coordinate of x = 1 would land one past
    // the last column.
    const Vec2 pixel = (Vec2(point.x, -point.y) + 1.0f) / 2.0f * picture.Size();
    const Color color = picture.Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    return ToBytes(color);
}

// Each channel within a little of what was meant.
MATCHER_P(Near, expected, "") {
    for (int channel = 0; channel < 4; ++channel) {
        if (std::abs(arg[channel] - expected[channel]) > 3) return false;
    }
    return true;
}

std::shared_ptr<Texture> Filled(int width, int height, Rgba color) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->WriteColors(std::vector(std::size_t(width) * height, color));
    // Sharp sampling keeps neighbouring pixels from blending, so the tests can ask for exact
    // colours.
    texture->Filter = Texture::Sampling::Sharp;
    return texture;
}

// The material is the renderer's own, and it is returned so that a test can go on to set a mask or
// a float on it.
std::shared_ptr<Material> Showing(Ref<SceneObject> model, Material::Shading shading, std::shared_ptr<Texture> picture) {
    const std::shared_ptr<Material> material = model->Get<ModelRenderer>()->OwnMaterial();
    material->Shader = shading;
    material->SetTexture("_MainTex", std::move(picture));
    return material;
}

class Painting : public ::testing::Test {
    void TearDown() override { Frame::Clear(); }
};

TEST_F(Painting, ColoursAreReadAndWrittenRowByRowFromTheBottom) {
    Texture texture(2, 3);
    std::vector<Rgba> colors(6, Clear);
    colors[0] = Red;                 // bottom left
    colors[5] = {40, 80, 120, 128};  // top right, half see-through
    texture.WriteColors(colors);

    // WriteColors and ReadColors count rows from the bottom but Pixel counts them from the top, so
    // index 0 is Pixel(0, 2) in a texture three rows high.
    EXPECT_EQ(ToBytes(texture.Pixel(0, 2)), Red);
    EXPECT_EQ(ToBytes(texture.Pixel(0, 0)), Clear);
    const std::vector<Rgba> read = texture.ReadColors();
    EXPECT_EQ(read[0], Red);
    EXPECT_THAT(read[5], Near(colors[5]));
    EXPECT_EQ(read[1], Clear);

    const auto loaded = Texture::Decode(texture.EncodePng());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->ReadColors()[0], Red);
    EXPECT_THAT(loaded->ReadColors()[5], Near(colors[5]));

    // Five colours do not fill six pixels. The second write has the right number and is refused
    // because the texture is write-only.
    EXPECT_THROW(texture.WriteColors(std::vector<Rgba>(5)), std::invalid_argument);
    EXPECT_THROW(Texture::WriteOnly(2, 3)->WriteColors(colors), std::logic_error);
}

// What a finger does on a colouring page: the ray hit names the pixel, which then shows where the finger is.
TEST_F(Painting, APixelPaintedWhereARayHitsAModelShowsThere) {
    const Ref<Camera> camera = FlatCamera();
    const Ref<SceneObject> page = Show(R"(<model rot="0 0 20" scale="1 1.2 1">
        <box size="1.6 1.2 0.1" picture-area="-0.8 -0.6 1.6 1.2" outline="0"/></model>)");
    page->Add<MeshCollider>();
    const auto layer = Filled(32, 32, White);
    Showing(page, Material::Shading::Flat, layer);

    for (const Vec2& finger : {Vec2(0.3f, -0.2f), Vec2(-0.4f, 0.35f)}) {
        const auto hit = Physics::Raycast(RayAt(finger));
        ASSERT_TRUE(hit);
        EXPECT_EQ(hit->Target->Object().Name, page->Name);
        std::vector<Rgba> colors = layer->ReadColors();
        // The coordinate runs from 0 to 1 from the bottom left, as ReadColors does, so no turning
        // over is needed: 0.75 of 32 is pixel 24.
        const glm::ivec2 pixel(hit->TextureCoord * layer->Size());
        // Paints three by three pixels, which needs the hit to lie at least one pixel inside the
        // border; otherwise x would run into the neighbouring row. One pixel of the layer covers
        // about three of the rendering, so the patch surely covers the point looked at.
        for (int y = pixel.y - 1; y <= pixel.y + 1; ++y) {
            for (int x = pixel.x - 1; x <= pixel.x + 1; ++x) colors[y * 32 + x] = Red;
        }
        // Written back within the loop, so the second finger reads a layer that already holds the
        // first one's paint.
        layer->WriteColors(colors);
    }

    const auto picture = camera->Render(128, 128);
    picture->SavePng(::testing::TempDir() + "painted.png");
    EXPECT_EQ(SeenAt(*picture, {0.3f, -0.2f}), Red);
    EXPECT_EQ(SeenAt(*picture, {-0.4f, 0.35f}), Red);
    EXPECT_EQ(SeenAt(*picture, {0, 0}), White);
    // The scaled box reaches at most about 1.08 from the centre, at its corners, and this point is
    // 1.34 away, so the ground shows.
    EXPECT_EQ(SeenAt(*picture, {0.95f, 0.95f}), (Rgba{0, 255, 0, 255}));
}

TEST_F(Painting, AColliderFollowsTheBonesOfASkinnedModelAndMissesBesideIt) {
    const Ref<SceneObject> body = Show(R"(<object><bone name="Arm" at="0 0 0"/>
        <model name="Sleeve"><box bone="Arm" size="0.4 0.4 0.4" picture-area="-0.2 -0.2 0.4 0.4"/></model></object>)");
    const Ref<SceneObject> sleeve = body->Find("Sleeve");
    sleeve->Add<MeshCollider>();

    const auto hit = Physics::Raycast(RayAt({0.1f, -0.1f}));
    ASSERT_TRUE(hit);
    // The ray starts at z = -5 and the front of the box lies at -0.2.
    EXPECT_NEAR(hit->Distance, 4.8f, 1e-3f);
    EXPECT_EQ(hit->Target, sleeve->Get<MeshCollider>());
    EXPECT_LT(glm::distance(hit->Normal, {0, 0, -1}), 1e-3f);
    // The picture area starts at -0.2 and is 0.4 wide: (0.1 + 0.2) / 0.4 = 0.75 and (-0.1 + 0.2) /
    // 0.4 = 0.25.
    EXPECT_LT(glm::distance(hit->TextureCoord, {0.75f, 0.25f}), 1e-3f);

    // The box now spans x from 0.4 to 0.8. The old ray passes beside it, and one moved by the same
    // 0.6 meets the same point of the picture.
    body->Find("Arm")->SetLocalPosition({0.6f, 0, 0});
    EXPECT_FALSE(Physics::Raycast(RayAt({0.1f, -0.1f})));
    const auto moved = Physics::Raycast(RayAt({0.7f, -0.1f}));
    ASSERT_TRUE(moved);
    EXPECT_LT(glm::distance(moved->TextureCoord, {0.75f, 0.25f}), 1e-3f);

    // From behind, the far side of the box is hit first, where the picture lies mirrored.
    const auto behind = Physics::Raycast({{0.7f, -0.1f, 5}, {0, 0, -1}});
    ASSERT_TRUE(behind);
    EXPECT_NEAR(behind->Point.z, 0.2f, 1e-3f);
    EXPECT_LT(glm::distance(behind->TextureCoord, {0.75f, 0.25f}), 1e-3f);
}

TEST_F(Painting, ColouringShowsTheColoursUnderTheLinesOfItsPicture) {
    const Ref<Camera> camera = FlatCamera();
    const Ref<SceneObject> page = Show(R"(<model><quad size="2 2"/></model>)");
    // A white page with a black line down its left column, coloured red in its lower half.
    std::vector<Rgba> lines(16, White), colours(16, Clear);
    for (int row = 0; row < 4; ++row) lines[row * 4] = Black;
    // Rows start at the bottom, so the first eight of sixteen pixels are the lower two rows.
    for (int pixel = 0; pixel < 8; ++pixel) colours[pixel] = Red;
    const auto art = Filled(4, 4, White), colouring = Filled(4, 4, Clear);
    art->WriteColors(lines);
    colouring->WriteColors(colours);
    const std::shared_ptr<Material> material = Showing(page, Material::Shading::Colouring, art);
    material->SetTexture("_MaskTex", colouring);

    auto picture = camera->Render(64, 64);
    picture->SavePng(::testing::TempDir() + "colouring.png");
    EXPECT_EQ(SeenAt(*picture, {0.5f, 0.5f}), White);
    EXPECT_EQ(SeenAt(*picture, {0.5f, -0.5f}), Red);
    // The line stays black where colour lies under it, and in the upper half where the colouring
    // is clear.
    EXPECT_EQ(SeenAt(*picture, {-0.8f, -0.5f}), Black);
    EXPECT_EQ(SeenAt(*picture, {-0.8f, 0.5f}), Black);

    material->SetFloat("_Alpha", 0.5f);
    // At half alpha the red page mixes evenly with the green ground: 255 / 2 is about 128 in both
    // channels.
    EXPECT_THAT(SeenAt(*camera->Render(64, 64), {0.5f, -0.5f}), Near(Rgba{128, 128, 0, 255}));
}

}  // namespace
}  // namespace engine
