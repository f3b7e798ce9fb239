#include "engine/sprites/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "engine/content/ContentNode.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/sprites/Bitmap.h"
#include "engine/sprites/SpritePainter.h"

namespace engine {
namespace {

void AddSheet(std::string_view xml) { SpriteLibrary::AddSheet(ContentNode::Parse(xml, "sheet.xml")); }

// The colour at a place of a sprite, from (0, 0) at its top left to (1, 1).
Color ColourAt(const AtlasRegion& region, Vec2 place) {
    const Vec2 pixel = (region.Uv.Min() + region.Uv.Size() * place) * region.Page->Size();
    return region.Page->Pixel(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
}

TEST(SpriteLibrary, PrefersTheNamedAtlasAndReportsWhatIsMissing) {
    AddSheet(R"(<sprites atlas="one" size="10 10">
        <sprite name="fruit" glyph="🍎"/><sprite name="early" alias="late"/></sprites>)");
    AddSheet(R"(<sprites atlas="two" size="20 20">
        <sprite name="fruit" glyph="🍐"/><sprite name="late" size="30 40" border="1 2 3 4" glyph="🍐"/></sprites>)");

    EXPECT_EQ(SpriteLibrary::Find("fruit", "two")->Size.x, 20);
    EXPECT_EQ(SpriteLibrary::Find("fruit", "three")->Size.x, 10);
    EXPECT_EQ(SpriteLibrary::Find("early")->Size, Vec2(30, 40));
    EXPECT_EQ(SpriteLibrary::Find("early")->Border.Top, 4);
    EXPECT_TRUE(SpriteLibrary::Find("🥕"));

    Log::TakeFaults();
    EXPECT_FALSE(SpriteLibrary::Get(""));
    EXPECT_FALSE(SpriteLibrary::Get("胡萝卜"));
    EXPECT_EQ(Log::TakeFaults().size(), 1u);
}

TEST(SpriteLibrary, PaintsLayersInPlaceAtTheSizeDrawn) {
    AddSheet(R"(<sprites size="40 40">
        <sprite name="left"><svg><rect width="20" height="40" fill="#fff"/></svg></sprite>
        <sprite name="stack">
          <svg><rect width="40" height="40" fill="#00f"/></svg>
          <layer sprite="left" at="10 10" size="20 20" angle="90" tint="#ff0000"/>
        </sprite></sprites>)");
    const SpriteInfo& stack = *SpriteLibrary::Get("stack");

    const AtlasRegion& small = SpriteLibrary::Region(stack, {40, 40});
    const AtlasRegion& large = SpriteLibrary::Region(stack, {160, 160});
    EXPECT_FLOAT_EQ(large.Uv.width, small.Uv.width * 4);
    EXPECT_EQ(&SpriteLibrary::Region(stack, {38, 38}), &small);
    for (const AtlasRegion& region : {small, large}) {
        EXPECT_EQ(ColourAt(region, {0.75, 0.4}), Color::Hex(0xff0000));
        EXPECT_EQ(ColourAt(region, {0.75, 0.1}), Color::Hex(0x0000ff));
        EXPECT_EQ(ColourAt(region, {0.25, 0.4}), Color::Hex(0x0000ff));
    }
}

TEST(SpriteLibrary, ASpriteThatContainsItselfIsAnError) {
    AddSheet(R"(<sprites><sprite name="hen" alias="egg"/><sprite name="egg" alias="hen"/></sprites>)");
    EXPECT_THROW(PaintSprite(*SpriteLibrary::Get("hen"), 1), ContentError);
}

TEST(Bitmap, StretchesMirrorsAndShrinksAnUnturnedPicture) {
    const Bitmap::Pixel red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255}, white{255, 255, 255, 255};
    Bitmap stripes(4, 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 4; ++x) stripes.At(x, y) = std::array{red, green, blue, white}[x];
    }
    for (const float width : {8.f, -8.f}) {
        Bitmap wide(8, 2);
        wide.Draw(stripes, wide.Size() / 2.f, {width, 2});
        EXPECT_EQ(wide.At(0, 1), width > 0 ? red : white);
        EXPECT_EQ(wide.At(7, 0), width > 0 ? white : red);
    }
    Bitmap small(2, 1);
    small.Draw(stripes, small.Size() / 2.f, small.Size());
    EXPECT_EQ(small.At(0, 0), (Bitmap::Pixel{128, 128, 0, 255})) << "each pixel is the mean of those it covers";
    EXPECT_EQ(small.At(1, 0), (Bitmap::Pixel{128, 128, 255, 255}));
}

}  // namespace
}  // namespace engine
