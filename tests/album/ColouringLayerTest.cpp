/*
 * Checks a colouring layer on one small drawn part: strokes, the fill-in, the eraser and starting
 * over. The fixture rasterises the drawing and resets the layer to it, then each test sets a brush
 * and pen before stamping. Results are read in two places, the pixel layer that stamps change at
 * once and the texture that follows later.
 */
#include <gmock/gmock.h>

#include "album/paint/ColouringLayer.h"
#include "album/paint/PaintAssetManager.h"

namespace tuvo {
namespace {

using testing::Each;
using Rgba = ColouringLayer::Color32;
constexpr Rgba Yellow{255, 238, 91, 255}, Purple{197, 104, 254, 255}, White{255, 255, 255, 255}, Clear{0, 0, 0, 0};

// A white square in a dark frame, 2 pixels wide, on the left of a clear 32 by 16 page.
constexpr std::string_view Drawing = R"(<svg width="32" height="16">
  <g id="Box"><rect x="1" y="1" width="14" height="14" fill="#ffffff" stroke="#000000" stroke-width="2"/></g>
</svg>)";

class ColouringLayerTest : public testing::Test {
protected:
    void SetUp() override {
        box = PaintAssetManager::FromSvg(500700, Drawing, "box.svg").Textures.at(0);
        layer.Reset(box);
    }
    // Pixels lie row after row, 32 to a row, so (8, 8) is index 8 * 32 + 8 = 264. Once the layer
    // is emptied, at() throws.
    Rgba At(int x, int y) const { return layer.DrawingPixels().at(std::size_t(y) * 32 + x); }
    bool Painted(int x, int y) const { return At(x, y)[3] != 0; }
    // A texture keeps the colour of a soft pixel only so closely.
    static std::vector<std::uint8_t> Alphas(const std::vector<Rgba>& pixels) {
        std::vector<std::uint8_t> alphas;
        for (const Rgba& pixel : pixels) alphas.push_back(pixel[3]);
        return alphas;
    }
    static std::shared_ptr<Texture> Solid(int size) {
        auto brush = std::make_shared<Texture>(size, size);
        // The brush is black, yet the tests expect the pen's colour: only the brush's alpha
        // matters to them.
        brush->WriteColors(std::vector(std::size_t(size) * size, Rgba{0, 0, 0, 255}));
        return brush;
    }

    std::shared_ptr<Texture> box;
    ColouringLayer layer;
};

TEST_F(ColouringLayerTest, AStrokeLaysThePenOnThePartAloneAndReachesTheTextureWhenApplied) {
    // The brush is set before any pen, so this first stroke has a shape but no colour to lay.
    layer.SetBrush(*ColouringLayer::RoundBrush(4));
    layer.StampLine({4, 8}, {12, 8});
    EXPECT_THAT(layer.DrawingPixels(), Each(Clear)) << "no pen, no colour";

    layer.SetPen(Yellow, false);
    // From inside the square out past its frame onto the clear page.
    layer.Stamp(4, 8);
    layer.StampLine({4, 8}, {26, 8});
    for (int x = 4; x <= 12; ++x) EXPECT_TRUE(Painted(x, 8)) << "a gap at " << x;
    // The frame's stroke ends at x = 16, so these pixels are off the part although the stroke runs
    // on to 26.
    for (int x = 17; x < 32; ++x) EXPECT_FALSE(Painted(x, 8)) << "colour off the part at " << x;
    for (const Rgba& pixel : layer.DrawingPixels()) {
        if (pixel[3]) {
            // Soft edges have a lower alpha, so it is replaced by 255 to compare the colour alone.
            EXPECT_EQ((Rgba{pixel[0], pixel[1], pixel[2], 255}), Yellow);
        }
    }

    // The strokes so far changed only the pixel layer; the texture stays clear until Apply.
    EXPECT_THAT(layer.DrawingTex()->ReadColors(), Each(Clear));
    layer.Apply();
    EXPECT_EQ(Alphas(layer.DrawingTex()->ReadColors()), Alphas(layer.DrawingPixels()));
}

TEST_F(ColouringLayerTest, TheFillInWhitensTheInsideUpToItsLinesAndKeepsWhatWasPainted) {
    layer.SetBrush(*Solid(2));
    layer.SetPen(Purple, false);
    layer.Stamp(8, 8);
    layer.FillIn();

    EXPECT_EQ(At(8, 8), Purple);
    EXPECT_EQ(At(4, 4), White);
    EXPECT_EQ(At(11, 12), White);
    // The stroke, 2 wide around x = 1, covers 0 to 2, so x = 1 is on the line and the inside
    // starts at 2.
    EXPECT_EQ(At(1, 8), Clear) << "the frame's line";
    EXPECT_EQ(At(20, 8), Clear) << "the page around the part";
    // There is no Apply before this, so FillIn has to update the texture itself.
    EXPECT_EQ(layer.DrawingTex()->ReadColors(), layer.DrawingPixels());
}

TEST_F(ColouringLayerTest, AStepColouredAgainStartsBlankWithTheSamePenAndBrush) {
    layer.SetBrush(*Solid(2));
    layer.SetPen(Purple, false);
    layer.Stamp(8, 8);
    layer.Apply();
    // Taken before Reset to show that the layer gets a new texture rather than a wiped old one.
    const auto before = layer.DrawingTex();

    layer.Reset(box);
    EXPECT_THAT(layer.DrawingPixels(), Each(Clear));
    EXPECT_NE(layer.DrawingTex(), before);
    EXPECT_THAT(layer.DrawingTex()->ReadColors(), Each(Clear));
    // Neither brush nor pen is set again after Reset, so a purple pixel proves that both were
    // kept.
    layer.Stamp(8, 8);
    EXPECT_EQ(At(8, 8), Purple);

    // The eraser takes it away again.
    layer.SetPen(Clear, true);
    layer.Stamp(8, 8);
    EXPECT_THAT(layer.DrawingPixels(), Each(Clear));

    layer.Clear();
    // A stamp on an emptied layer must do nothing: no pixels and no texture come back.
    layer.Stamp(8, 8);
    EXPECT_TRUE(layer.DrawingPixels().empty());
    EXPECT_EQ(layer.DrawingTex(), nullptr);
}

}  // namespace
}  // namespace tuvo
