/*
 * Checks how sprites described in XML sheets are found by name, painted into atlas pages at the
 * size asked for, and let go again. Asking the shared library for a region paints the sprite or
 * hands back a painting it has. Comparing the addresses of regions tells the one from the other,
 * and colours are read back from the page. The bitmap and the atlas beneath are also tried by
 * themselves.
 */
#include "engine/sprites/SpriteLibrary.h"

#include <gtest/gtest.h>

#include "engine/content/ContentNode.h"
#include "engine/core/Log.h"
#include "engine/render/Texture.h"
#include "engine/scene/Frame.h"
#include "engine/sprites/Atlas.h"
#include "engine/sprites/Bitmap.h"
#include "engine/sprites/SpritePainter.h"

namespace engine {
namespace {

void AddSheet(std::string_view xml) { SpriteLibrary::AddSheet(ContentNode::Parse(xml, "sheet.xml")); }

// The colour at a place of a sprite, from (0, 0) at its top left to (1, 1).
Color ColourAt(const AtlasRegion& region, Vec2 place) {
    // Uv is in fractions of the page, so the place is scaled by the region first and by the page
    // afterwards: for a region that starts at 0.5 and is 0.25 wide on a page of 1024 pixels, place
    // 0.5 is pixel 640.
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
    // The alias names a sprite that comes in a later sheet, and takes that sprite's size and
    // border, not the 10 by 10 of its own sheet.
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
        <sprite name="wide" size="200 200"><svg><rect width="40" height="40" fill="#fff"/></svg></sprite>
        <sprite name="stack">
          <svg><rect width="40" height="40" fill="#00f"/></svg>
          <layer sprite="left" at="10 10" size="20 20" angle="90" tint="#ff0000"/>
        </sprite></sprites>)");
    const SpriteInfo& stack = *SpriteLibrary::Get("stack");

    const AtlasRegion& small = SpriteLibrary::Region(stack, {40, 40});
    const AtlasRegion& large = SpriteLibrary::Region(stack, {160, 160});
    EXPECT_FLOAT_EQ(large.Uv.width, small.Uv.width * 4);
    EXPECT_EQ(&SpriteLibrary::Region(stack, {38, 38}), &small);
    const SpriteInfo& wide = *SpriteLibrary::Get("wide");
    const AtlasRegion& largest = SpriteLibrary::Region(wide, {600, 600});
    EXPECT_FLOAT_EQ(largest.Uv.width * largest.Page->Width(), 512) << "enlarged no further";
    EXPECT_EQ(&SpriteLibrary::Region(wide, {1200, 1200}), &largest) << "and so painted only once";
    for (const AtlasRegion& region : {small, large}) {
        // The layer's offset counts from the middle with y upwards, so in a picture of 40 by 40 it
        // is centred at (30, 10) and covers x 20 to 40 and y 0 to 20. The quarter turn brings its
        // white left half to the bottom, y 10 to 20, where the tint makes it red. Place (0.75,
        // 0.4) is pixel (30, 16) and hits it; (0.75, 0.1) is (30, 4) and shows the blue below.
        EXPECT_EQ(ColourAt(region, {0.75, 0.4}), Color::Hex(0xff0000));
        EXPECT_EQ(ColourAt(region, {0.75, 0.1}), Color::Hex(0x0000ff));
        EXPECT_EQ(ColourAt(region, {0.25, 0.4}), Color::Hex(0x0000ff));
    }
}

TEST(SpriteLibrary, ASpriteThatContainsItselfIsAnError) {
    AddSheet(R"(<sprites><sprite name="hen" alias="egg"/><sprite name="egg" alias="hen"/></sprites>)");
    // Each name is an alias of the other, so following them never reaches a picture; this has to
    // end in an error, not in endless recursion.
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
    // A small pixel covers two columns and both rows: red and green average to 127.5 in two
    // channels, rounded to 128. Blue and white do the same, with blue staying at 255.
    EXPECT_EQ(small.At(0, 0), (Bitmap::Pixel{128, 128, 0, 255})) << "each pixel is the mean of those it covers";
    EXPECT_EQ(small.At(1, 0), (Bitmap::Pixel{128, 128, 255, 255}));
}

TEST(SpriteLibrary, ForgetsOnlyWhatTheFrameAfterwardsDidNotShow) {
    AddSheet(R"(<sprites size="40 40">
        <sprite name="shown"><svg><rect width="40" height="40" fill="#00f"/></svg></sprite>
        <sprite name="unshown"><svg><rect width="40" height="40" fill="#0f0"/></svg></sprite>
        <sprite name="backdrop" size="1000 1000"><svg><rect width="40" height="40" fill="#f00"/></svg></sprite>
    </sprites>)");
    const SpriteInfo &shown = *SpriteLibrary::Get("shown"), &unshown = *SpriteLibrary::Get("unshown");
    const AtlasRegion& kept = SpriteLibrary::Region(shown, {40, 40});
    const Color green = ColourAt(SpriteLibrary::Region(unshown, {40, 40}), {0.5, 0.5});
    // The weak pointer watches the page without keeping it alive; a shared one would itself stop
    // the memory from being let go.
    const std::weak_ptr<Texture> ownPage = SpriteLibrary::Region(*SpriteLibrary::Get("backdrop"), {1000, 1000}).Page;
    Frame::Step(1 / 30.f);

    Atlas::ForgetUnshown();
    Frame::Step(1 / 30.f);
    // Asking for the region counts as showing it; without this call the sprite would be forgotten
    // along with the unshown one.
    SpriteLibrary::Region(shown, {40, 40});
    EXPECT_TRUE(SpriteLibrary::IsPainted(unshown, {40, 40})) << "not before a whole frame has been drawn";
    Frame::Step(1 / 30.f);
    EXPECT_TRUE(ownPage.expired()) << "its memory is let go";
    EXPECT_FALSE(SpriteLibrary::IsPainted(unshown, {40, 40}));
    EXPECT_EQ(&SpriteLibrary::Region(shown, {40, 40}), &kept) << "what is drawn stays";
    EXPECT_EQ(ColourAt(kept, {0.5, 0.5}), Color::Hex(0x0000ff));
    EXPECT_EQ(ColourAt(SpriteLibrary::Region(unshown, {40, 40}), {0.5, 0.5}), green) << "painted again when drawn";
}

TEST(Atlas, GivesBackPagesThatHoldNothingAndPaintsOnlyOverWhatNoRegionHolds) {
    Atlas atlas;
    // Two to a shelf and four shelves to a page.
    const auto add = [&](std::uint8_t red) {
        Bitmap picture(500, 100);
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 500; ++x) picture.At(x, y) = {red, 0, 0, 255};
        }
        return atlas.Add(picture);
    };
    std::vector<AtlasRegion> first, second;
    for (int i = 0; i < 8; ++i) first.push_back(add(10));
    for (int i = 0; i < 8; ++i) second.push_back(add(20));
    // A page is 1024 by 512 pixels of 4 bytes and takes eight of these pictures, so sixteen fill
    // two pages.
    EXPECT_EQ(atlas.PageBytes(), 2u * 1024 * 512 * 4);

    first.clear();
    atlas.Trim();
    EXPECT_EQ(atlas.PageBytes(), 1024u * 512 * 4);

    // One of each shelf but the first stays; only that shelf takes pictures again.
    second.erase(second.begin(), second.begin() + 3);
    atlas.Trim();
    for (int i = 0; i < 2; ++i) {
        const AtlasRegion region = add(30);
        EXPECT_EQ(region.Page, second.front().Page);
        // The front is now the fourth picture, on the second shelf. A smaller y means that the new
        // ones went to the shelf above it, although its own shelf has a gap too.
        EXPECT_LT(region.Uv.y, second.front().Uv.y);
    }
    EXPECT_EQ(atlas.PageBytes(), 1024u * 512 * 4);
    for (const AtlasRegion& held : second) EXPECT_EQ(ColourAt(held, {0.5, 0.5}).r, 20 / 255.f);
}

}  // namespace
}  // namespace engine
