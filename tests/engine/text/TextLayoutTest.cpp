/*
 * Checks how text is broken into lines, cut, shrunk and coloured, and which pictures it turns
 * into. LayoutText reads the markup and places glyphs, TextQuads turns that layout into coloured
 * rectangles, and PaintText tells whether anything had to be painted. The last test steps frames,
 * because whether a glyph is forgotten depends on the frame in which it was used.
 */
#include "engine/text/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/core/Strings.h"
#include "engine/scene/Frame.h"
#include "engine/sprites/Atlas.h"
#include "engine/text/TextQuads.h"

namespace engine {
namespace {

// The text with a bar at each line break.
std::string Lines(const TextLayout& layout) {
    std::u32string text;
    for (std::size_t i = 0; i < layout.Glyphs.size(); ++i) {
        // Heights grow upwards, so a glyph lower than the one before it starts a new line.
        if (i > 0 && layout.Glyphs[i].Origin.y < layout.Glyphs[i - 1].Origin.y) text += '|';
        text += layout.Glyphs[i].Characters;
    }
    return EncodeUtf8(text);
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // At size 20 a line of 80 holds four Chinese characters. In "获得了1000金币" the first three take
    // 60, and the number, too wide for the remaining 20, moves down whole. A run wider than a
    // line, such as the eights, is split where it must be. The space or newline at a break leaves
    // no glyph.
    const std::pair<const char*, const char*> cases[] = {
        {"一二三四五六", "一二三四|五六"}, {"一二三四，五", "一二三|四，五"},
        {"一二三（四）", "一二三|（四）"}, {"获得了1000金币", "获得了|1000金|币"},
        {"hello world", "hello|world"},    {"一\n二", "一|二"},
        {"88888888", "888888|88"},
    };
    for (const auto& [text, lines] : cases) {
        const TextLayout layout = LayoutText(text, {.FontSize = 20, .MaxWidth = 80});
        EXPECT_EQ(Lines(layout), lines);
        EXPECT_LE(layout.Size.x, 80.01f) << text;
    }
}

TEST(TextLayout, CutsOffOrShrinksWhatDoesNotFit) {
    // Five characters need 100. Cutting gives the fourth place to the ellipsis, while shrinking
    // arrives at 80 / 5 = 16; the height of 0 sets no limit.
    const TextStyle oneLine{.FontSize = 20, .MaxWidth = 80, .MaxLines = 1};
    EXPECT_EQ(Lines(LayoutText("一二三四五", oneLine)), "一二三…");

    const TextLayout shrunk = LayoutTextToFit("一二三四五", oneLine, {80, 0});
    EXPECT_EQ(Lines(shrunk), "一二三四五");
    EXPECT_EQ(shrunk.FontSize, 16);
}

TEST(TextLayout, NestsColoursAndLeavesOtherBracketsAlone) {
    // A [-] returns to the colour outside, so c is red again, and the surplus one vanishes without
    // effect.
    const TextLayout layout = LayoutText("[ff0000]a[00ff00]b[-]c[-][-]d[gg0000][1", {});
    EXPECT_EQ(Lines(layout), "abcd[gg0000][1");
    EXPECT_EQ(layout.Glyphs[1].Colour, Color::Hex(0x00ff00));
    EXPECT_EQ(layout.Glyphs[2].Colour, Color::Hex(0xff0000));
    EXPECT_FALSE(layout.Glyphs[3].Colour);
    EXPECT_EQ(StripMarkup("[ff0000]红[-]色"), "红色");
    // Removing a code can join its surroundings into a new one, so stripping has to go on:
    // "[[[b]b]b]x" becomes "[[b]b]x", then "[b]x", then "x".
    for (const auto& [typed, plain] : std::map<std::string, std::string>{
             {"[b] AB12 [/b]", " AB12 "},
             {"[i][u]礼[/u][s]包[/s][/i]", "礼包"},
             {"[sub]1[/sub][sup]2[/sup][c]3[/c]", "123"},
             {"[url=x]码[/url]", "码"},
             {"[bold]a[/]b[b", "[bold]a[/]b[b"},
             {"[[-]ff0000]红[[b]-]", "红"},  // codes hidden inside codes
             {"[[[b]b]b]x", "x"},
         }) {
        EXPECT_EQ(StripMarkup(typed), plain) << typed;
    }
    EXPECT_EQ(Lines(LayoutText("[-]", {.Markup = false})), "[-]");
}

TEST(TextQuads, OutlinesSurroundTheirCharactersAndEmojiKeepTheirColours) {
    const Color brown = Color::Hex(0x5a3d2b);
    const TextLayout layout = LayoutText("国 👩‍🍳", {.FontSize = 40});
    const std::vector<TextQuad> quads = TextQuads(layout, {brown, Color::Black(), 3});

    // One quad is the outline, which comes before its character, one the character and one the
    // joined emoji, which gets no outline. The space gives none.
    ASSERT_EQ(quads.size(), 3u);
    const Rect outline = quads[0].Area, character = quads[1].Area;
    EXPECT_NEAR(outline.width, character.width + 6, 1.5);
    EXPECT_NEAR(glm::distance(outline.Center(), character.Center()), 0, 0.5);
    EXPECT_NEAR(character.Center().y, layout.Size.y / 2, 2);
    EXPECT_EQ(quads[1].Colour, brown);
    EXPECT_EQ(quads[2].Colour, Color::White());
}

TEST(TextQuads, MarksWithoutAShapeOfTheirOwnDrawNothingAndTakeNoRoom) {
    // A joiner left after half a family, a lone selector, direction marks, a soft hyphen, a flag's tag alone.
    for (const char* text : {"好👨\u200d", "好\u200c", "好\ufe0f", "好\u200e\u202e", "好\u2060\ufeff", "好\u00ad",
                             "好\u034f", "好\U000e0067"}) {
        const TextLayout layout = LayoutText(text, {.FontSize = 40});
        std::vector<TextQuad> quads;
        ASSERT_NO_THROW(quads = TextQuads(layout, {})) << text;
        // The man before the dangling joiner is still a picture, so that text gives two quads and
        // the others one.
        const bool family = std::string_view(text).find("👨") != std::string_view::npos;
        EXPECT_EQ(quads.size(), family ? 2u : 1u) << text;
        EXPECT_FLOAT_EQ(layout.Size.x, LayoutText(family ? "好👨" : "好", {.FontSize = 40}).Size.x) << text;
    }
    // With its black flag, the tags make one picture.
    const TextLayout flag =
        LayoutText("好🏴\U000e0067\U000e0062\U000e0073\U000e0063\U000e0074\U000e007f", {.FontSize = 40});
    EXPECT_EQ(flag.Glyphs.size(), 2u);
    EXPECT_EQ(TextQuads(flag, {}).size(), 2u);
}

TEST(TextQuads, GlyphsThatTheFrameAfterAChangeOfSceneDoesNotDrawAreForgotten) {
    const TextLayout shown = LayoutText("早", {.FontSize = 40}), unshown = LayoutText("晚", {.FontSize = 40});
    EXPECT_TRUE(PaintText(shown, {}));
    EXPECT_TRUE(PaintText(unshown, {}));
    Frame::Step(1 / 30.f);
    Atlas::ForgetUnshown();
    Frame::Step(1 / 30.f);
    // Using the glyph in the frame after ForgetUnshown is what keeps it, so painting it later
    // finds nothing to do.
    TextQuads(shown, {});
    Frame::Step(1 / 30.f);
    EXPECT_FALSE(PaintText(shown, {}));
    EXPECT_TRUE(PaintText(unshown, {})) << "painted again";
}

}  // namespace
}  // namespace engine
