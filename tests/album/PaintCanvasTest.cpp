#include <gtest/gtest.h>

#include "album/paint/PaintCanvas.h"

namespace tuvo {
namespace {

using Rgba = PaintCanvas::Rgba;
constexpr Rgba Solid{0, 0, 0, 255}, Light{255, 255, 255, 255}, Hole{0, 0, 0, 0};
constexpr int Purple = 1, Yellow = 3;

PaintCanvas Canvas(int width, int height, Rgba art = Solid) {
    return PaintCanvas(width, height, std::vector<Rgba>(std::size_t(width) * height, art));
}

// A brush whose pixel (x, y) has alpha 10 + x + 20 * y, so each stamped pixel tells which brush pixel made it.
std::vector<Rgba> Graded(int width, int height) {
    std::vector<Rgba> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) pixels.push_back({0, 0, 0, std::uint8_t(10 + x + 20 * y)});
    }
    return pixels;
}

int Painted(const PaintCanvas& canvas) {
    return static_cast<int>(
        std::count_if(canvas.Layer().begin(), canvas.Layer().end(), [](const Rgba& pixel) { return pixel[3] != 0; }));
}

TEST(PaintCanvas, AStampAtTheCornerTakesTheBrushFromItsClampedCornerAndSkipsHoles) {
    PaintCanvas canvas = Canvas(10, 10);
    canvas.SetBrush(4, 4, Graded(4, 4));
    canvas.SetPen(Yellow);
    canvas.DrawBrush(0, 0);

    // Columns 0 and 1, rows 0 and 1, from the brush's first rows and columns.
    EXPECT_EQ(Painted(canvas), 4);
    EXPECT_EQ(canvas.Layer()[0], (Rgba{255, 238, 91, 10}));
    EXPECT_EQ(canvas.Layer()[1][3], 11);
    EXPECT_EQ(canvas.Layer()[10][3], 30);
    EXPECT_EQ(canvas.Layer()[11][3], 31);

    // At the far corner the stamp stops at the edge (3 by 3); where the line art is clear nothing takes colour.
    std::vector<Rgba> art(100, Solid);
    art[99] = Hole;
    PaintCanvas holed(10, 10, art);
    holed.SetBrush(4, 4, Graded(4, 4));
    holed.SetPen(Yellow);
    holed.DrawBrush(9, 9);
    EXPECT_EQ(Painted(holed), 8);
    EXPECT_EQ(holed.Layer()[99], Hole);
    EXPECT_EQ(holed.Layer()[77][3], 10);
    EXPECT_EQ(holed.Layer()[88][3], 31);
}

TEST(PaintCanvas, PensMixIntoOtherColoursAndErasersTakeThemAway) {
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
        {"eraser, solid", Purple, 0, 255, 255, {0, 0, 0, 0}},
        {"eraser, faint", Purple, 0, 255, 20, {197, 104, 254, 255}},
    };
    for (const Case& c : cases) {
        PaintCanvas canvas = Canvas(2, 2);
        canvas.SetBrush(2, 2, std::vector<Rgba>(4, Rgba{0, 0, 0, 255}));
        canvas.SetPen(c.before);
        canvas.DrawBrush(1, 1);
        for (Rgba& pixel : canvas.Layer()) pixel[3] = c.before_alpha;
        canvas.SetBrush(2, 2, std::vector<Rgba>(4, Rgba{0, 0, 0, c.brush}));
        canvas.SetPen(c.pen);
        canvas.DrawBrush(1, 1);
        EXPECT_EQ(canvas.Layer()[0], c.expected) << c.what;
    }
}

TEST(PaintCanvas, TheFillInWhitensOnlyTheLightInsideAndPalesThinColour) {
    std::vector<Rgba> art{Light, Light, Light, Solid};
    PaintCanvas canvas(2, 2, art);
    canvas.Layer() = {Rgba{255, 0, 0, 5}, Rgba{0, 0, 255, 128}, Rgba{0, 0, 255, 250}, Rgba{0, 0, 0, 0}};
    canvas.FillIn();
    EXPECT_EQ(canvas.Layer()[0], Light);
    EXPECT_EQ(canvas.Layer()[1], (Rgba{127, 127, 255, 191}));
    EXPECT_EQ(canvas.Layer()[2], (Rgba{0, 0, 255, 250}));
    EXPECT_EQ(canvas.Layer()[3], Hole);  // the lines themselves are not filled
}

TEST(PaintCanvas, CoverageCountsCellsHoldingColourAndNoCellsPassNothing) {
    PaintCanvas canvas = Canvas(100, 10);
    canvas.SetBrush(2, 2, std::vector<Rgba>(4, Rgba{0, 0, 0, 255}));
    canvas.SetPen(Purple);
    std::vector<PaintCanvas::Cell> cells;
    for (int i = 0; i < 10; ++i) cells.push_back({i * 10.0f + 2.5f, 2, 5, 5});
    for (int i = 0; i < 6; ++i) canvas.DrawBrush(i * 10 + 5, 5);

    const float six = canvas.Coverage(cells);
    EXPECT_FLOAT_EQ(six, 0.6f);
    EXPECT_GT(six, PaintCanvas::CanDoNextPer);
    for (int i = 6; i < 9; ++i) canvas.DrawBrush(i * 10 + 5, 5);
    EXPECT_LT(canvas.Coverage(cells), PaintCanvas::AutoNextPer);  // nine of ten is not enough to go on alone
    canvas.DrawBrush(95, 5);
    EXPECT_GT(canvas.Coverage(cells), PaintCanvas::AutoNextPer);
    EXPECT_FALSE(canvas.Coverage({}) > PaintCanvas::CanDoNextPer);

    // A cell that reaches past the picture is cut to it and still counts what lies inside.
    const PaintCanvas::Cell outside{98, 8, 50, 50};
    EXPECT_FLOAT_EQ(canvas.Coverage(std::span(&outside, 1)), 0);
    canvas.Layer()[99 + 9 * 100][3] = 1;
    EXPECT_FLOAT_EQ(canvas.Coverage(std::span(&outside, 1)), 1);
}

TEST(PaintCanvas, FarApartSamplesAreJoinedByStampsAtEveryFewPoints) {
    PaintCanvas canvas = Canvas(200, 40);
    canvas.SetBrush(64, 2, std::vector<Rgba>(128, Rgba{0, 0, 0, 255}));
    canvas.SetPen(Yellow);
    EXPECT_TRUE(canvas.NeedsLine(10, 20, 50, 20));  // 40 > 21.12
    EXPECT_FALSE(canvas.NeedsLine(10, 20, 30, 20));

    // Points 0 to 40: stamps at the 17th and 34th, on x 16 and 33, each 64 wide around its point.
    canvas.DrawLine(0, 20, 40, 20);
    const auto& layer = canvas.Layer();
    EXPECT_EQ(layer[19 * 200 + 64][3], 255);
    EXPECT_EQ(layer[19 * 200 + 65][3], 0);
    EXPECT_EQ(layer[21 * 200 + 0][3], 0);  // a stamp 2 high covers the row of its point and the one below
    EXPECT_EQ(layer[19 * 200 + 0][3], 255);
}

}  // namespace
}  // namespace tuvo
