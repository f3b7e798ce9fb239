#include "album/PaintWindow.h"
#include "album/paint/PaintAssetManager.h"
#include "engine/render/Texture.h"
#include "support/GameFixture.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

using Rgba = PaintWindow::Color32;
constexpr Rgba Solid{0, 0, 0, 255}, Light{255, 255, 255, 255}, Hole{0, 0, 0, 0};
constexpr int Eraser = 0, Purple = 1, Yellow = 3;

std::shared_ptr<Texture> Picture(int width, int height, const std::vector<Rgba>& pixels) {
    auto texture = std::make_shared<Texture>(width, height);
    texture->WriteColors(pixels);
    return texture;
}

// A brush whose pixel (x, y) has alpha 10 + x + 20 * y, so each stamped pixel tells which brush pixel made it.
std::vector<Rgba> Graded(int width, int height) {
    std::vector<Rgba> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back({0, 0, 0, std::uint8_t(10 + x + 20 * y)});
    }
    return pixels;
}

// The brush of the colouring window on pictures of our own, with the window's own pens and brush textures.
class PaintBrushTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        NewGame();
        Play("tap PaintBtnRef; until window 3912; wait 0.5");
        window = WindowManager::GetWindow(WindowType::DrawingWindow).As<PaintWindow>();
    }

    void Canvas(int width, int height, std::vector<Rgba> art) { window->SetTargetTexture(Picture(width, height, art)); }
    void Canvas(int width, int height) { Canvas(width, height, std::vector<Rgba>(std::size_t(width) * height, Solid)); }
    void Brush(int width, int height, std::vector<Rgba> pixels) {
        const auto brush = Picture(width, height, pixels);
        window->BrushTex.assign(3, brush);
        // A brush is read again only when it changes.
        window->ChangeBrush(BrushType::Big);
        window->ChangeBrush(BrushType::Middle);
    }
    void Pen(int pen) { window->PenSelected(window->Pens.at(pen), false); }
    int Painted() const {
        const auto& layer = window->DrawingPixels();
        return static_cast<int>(std::count_if(layer.begin(), layer.end(), [](const Rgba& pixel) { return pixel[3]; }));
    }

    Ref<PaintWindow> window;
};

TEST_F(PaintBrushTest, AStampAtTheCornerTakesTheBrushFromItsClampedCornerAndSkipsHoles) {
    std::vector<Rgba> art(100, Solid);
    art[1] = Hole;
    Canvas(10, 10, art);
    Brush(4, 4, Graded(4, 4));
    Pen(Yellow);
    window->DrawBrush(0, 0);

    // Columns 0 and 1 of the first row from the brush's first row, then its second row from one pixel on; where the
    // line art is clear nothing takes colour.
    const auto& layer = window->DrawingPixels();
    EXPECT_EQ(Painted(), 3);
    EXPECT_EQ(layer[0], (Rgba{255, 238, 91, 10}));
    EXPECT_EQ(layer[1], Hole);
    EXPECT_EQ(layer[11][3], 30);
    EXPECT_EQ(layer[12][3], 31);

    // At the far corner the stamp stops at the edge (3 by 3), and its rows stay inside the picture.
    Canvas(10, 10);
    window->DrawBrush(9, 9);
    EXPECT_EQ(Painted(), 7);
    EXPECT_EQ(window->DrawingPixels()[77][3], 10);
    EXPECT_EQ(window->DrawingPixels()[99], Hole);
}

TEST_F(PaintBrushTest, PensMixIntoOtherColoursAndErasersTakeThemAway) {
    struct Case {
        const char* what;
        int before, pen;
        std::uint8_t before_alpha, brush;
        Rgba expected;
    };
    const Case cases[] = {
        {"yellow over purple, soft", Purple, Yellow, 255, 200, {242, 209, 126, 255}},
        {"yellow over purple, solid", Purple, Yellow, 255, 251, {255, 238, 91, 255}},
        {"yellow over thin yellow", Yellow, Yellow, 120, 60, {255, 238, 91, 120}},
        {"yellow over yellow, firmer", Yellow, Yellow, 120, 200, {255, 238, 91, 200}},
        {"eraser, solid", Purple, Eraser, 255, 255, {0, 0, 0, 0}},
        {"eraser, faint", Purple, Eraser, 255, 20, {197, 104, 254, 255}},
    };
    for (const Case& c : cases) {
        Canvas(2, 2);
        Brush(2, 2, std::vector<Rgba>(4, Rgba{0, 0, 0, 255}));
        Pen(c.before);
        window->DrawBrush(1, 1);
        for (Rgba& pixel : window->DrawingPixels()) pixel[3] = c.before_alpha;
        Brush(2, 2, std::vector<Rgba>(4, Rgba{0, 0, 0, c.brush}));
        Pen(c.pen);
        window->DrawBrush(1, 1);
        EXPECT_EQ(window->DrawingPixels()[0], c.expected) << c.what;
    }
}

TEST_F(PaintBrushTest, TheFillInWhitensOnlyTheLightInsideAndPalesThinColour) {
    Canvas(2, 2, {Light, Light, Light, Solid});
    window->DrawingPixels() = {Rgba{255, 0, 0, 5}, Rgba{0, 0, 255, 128}, Rgba{0, 0, 255, 250}, Rgba{0, 0, 0, 0}};
    window->EndToFillingPixels();
    const auto& layer = window->DrawingPixels();
    EXPECT_EQ(layer[0], Light);
    EXPECT_EQ(layer[1], (Rgba{127, 127, 255, 191}));
    EXPECT_EQ(layer[2], (Rgba{0, 0, 255, 250}));
    EXPECT_EQ(layer[3], Hole);  // the lines themselves are not filled
}

TEST_F(PaintBrushTest, ACellCountsAtItsFirstColouredPixelAndOneReachingPastTheLayerIsCutToIt) {
    Canvas(100, 10);
    Brush(2, 2, std::vector<Rgba>(4, Rgba{0, 0, 0, 255}));
    Pen(Purple);
    window->DrawBrush(15, 5);
    EXPECT_TRUE(window->CheckPiexls(12, 2, 5, 5));
    EXPECT_FALSE(window->CheckPiexls(22, 2, 5, 5));
    EXPECT_FALSE(window->CheckPiexls(98, 8, 50, 50));
    window->DrawingPixels()[99 + 8 * 100][3] = 1;
    EXPECT_TRUE(window->CheckPiexls(98, 8, 50, 50));
}

TEST_F(PaintBrushTest, FarApartSamplesAreJoinedByStampsAtEveryFewPoints) {
    Canvas(200, 40);
    Brush(64, 2, std::vector<Rgba>(128, Rgba{0, 0, 0, 255}));
    Pen(Yellow);
    // Points 0 to 40: stamps at the 17th and 34th, on x 16 and 33, each 64 wide around its point.
    window->DrawLineWithBrush({0, 20}, {40, 20});
    const auto& layer = window->DrawingPixels();
    EXPECT_EQ(layer[19 * 200 + 64][3], 255);
    EXPECT_EQ(layer[19 * 200 + 65][3], 0);
    EXPECT_EQ(layer[21 * 200 + 0][3], 0);  // a stamp 2 high covers the row of its point and the one below
    EXPECT_EQ(layer[19 * 200 + 0][3], 255);
}

}  // namespace
}  // namespace tuvo
