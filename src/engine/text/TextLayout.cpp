/*
 * Breaks text into lines and gives every glyph its place. `ReadParagraphs` turns decoded text into
 * glyphs with widths and colours, `Wrap` cuts each paragraph into lines, and `Place` sets the
 * origins last, once truncation has settled which lines remain. `LayoutTextToFit` repeats all of
 * this for each smaller font size, because the advances and so the breaks change with it. Heights
 * count upwards, so the last line lies at y = 0.
 */
#include "engine/text/TextLayout.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/core/FieldType.h"
#include "engine/core/Strings.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

// As shares of the font size.
constexpr float LineShare = 1.2f;
// From the bottom of a line up to its baseline: 6.72 of a line height of 33.6 at font size 28.
constexpr float BaselineShare = 0.24f;
constexpr float EmojiShare = 1.2f;

constexpr float MinFontSize = 8;
// Absorbs rounding in summed advances, so that text given its own measured width as the limit does
// not wrap.
constexpr float Slack = 0.01f;
// `CanBreakBetween` keeps these off the start of a line, but the forced cut in `LineEnd` may still
// put one there.
constexpr std::u32string_view NeverFirst = U"，。！？、；：）》」』】”’…～%,.!?;:)]~";
constexpr std::u32string_view NeverLast = U"（《「『【“‘([¥￥";

using Line = std::vector<PlacedGlyph>;

// Reads the tag at the start of `text` into the stack of colours and answers its length; 0 for plain text.
std::size_t ReadTag(std::u32string_view text, std::vector<Color>& colours) {
    if (text.starts_with(U"[-]")) {
        // Colours nest: in "[ff0000]a[00ff00]b[-]c" the c is red again. A "[-]" with no colour
        // open is still taken out of the text.
        if (!colours.empty()) colours.pop_back();
        return 3;
    }
    if (text.front() != '[') return 0;
    const std::size_t close = text.find(']');
    // A closing bracket at 7 leaves six digits and at 9 eight. A missing bracket gives npos and
    // fails here as well.
    if (close != 7 && close != 9) return 0;
    const std::u32string_view digits = text.substr(1, close - 1);
    // The test for c < 128 must come first, as `isxdigit` is undefined for values beyond an
    // unsigned char.
    if (!std::ranges::all_of(digits, [](char32_t c) { return c < 128 && std::isxdigit(static_cast<int>(c)); }))
        return 0;
    FromText("#" + EncodeUtf8(digits), colours.emplace_back());
    return close + 1;
}

// The length of a bold, italic, underline, strike, sub, sup, ignore-colour or link code at the start of `text`, opening
// or closing; 0 for anything else.
std::size_t StyleTagLength(std::u32string_view text) {
    static constexpr std::u32string_view Names[] = {U"b", U"i", U"u", U"s", U"sub", U"sup", U"c", U"url"};
    if (!text.starts_with(U'[')) return 0;
    const std::size_t close = text.find(']');
    if (close == std::u32string_view::npos) return 0;
    std::u32string_view name = text.substr(1, close - 1);
    // Only the part that tells codes apart is compared: "[/b]" counts as b, and "[url=...]" as url
    // whatever follows the equals sign.
    if (name.starts_with(U'/'))
        name.remove_prefix(1);
    else if (name.starts_with(U"url="))
        name = U"url";
    return std::ranges::find(Names, name) == std::end(Names) ? 0 : close + 1;
}

PlacedGlyph MakeGlyph(std::u32string_view text, float fontSize) {
    PlacedGlyph glyph;
    const std::size_t emoji = Fonts::EmojiLength(text);
    glyph.Emoji = emoji > 0;
    glyph.Characters = text.substr(0, std::max<std::size_t>(emoji, 1));
    // Replaced before the advance is measured, so a tab is as wide as a space and `IsSpace`
    // accepts it. The length stays 1, which is what `ReadParagraphs` then skips.
    if (text.front() == '\t') glyph.Characters = U" ";
    glyph.Advance = fontSize * (glyph.Emoji ? EmojiShare : Fonts::Advance(glyph.Characters.front()));
    return glyph;
}

std::vector<Line> ReadParagraphs(std::u32string_view text, const TextStyle& style) {
    // There is one paragraph from the start, so empty text still makes one empty line.
    std::vector<Line> paragraphs(1);
    std::vector<Color> colours;
    while (!text.empty()) {
        std::size_t length = 1;
        if (const std::size_t tag = style.Markup ? ReadTag(text, colours) : 0) {
            length = tag;
        } else if (text.front() == '\n') {
            paragraphs.emplace_back();
        } else if (text.front() >= ' ' || text.front() == '\t') {
            PlacedGlyph& glyph = paragraphs.back().emplace_back(MakeGlyph(text, style.FontSize));
            if (!colours.empty()) glyph.Colour = colours.back();
            length = glyph.Characters.size();
        }
        // Other control characters arrive here with length 1 and no glyph, so "\r\n" breaks the
        // line just once.
        text.remove_prefix(length);
    }
    return paragraphs;
}

bool IsSpace(const PlacedGlyph& glyph) { return glyph.Characters == U" "; }

bool CanBreakBetween(const PlacedGlyph& before, const PlacedGlyph& after) {
    // Characters from 0x2000 up, Chinese among them, stand alone and may be parted; those below
    // hold together as words until a space.
    const auto inWord = [](const PlacedGlyph& glyph) { return glyph.Characters.front() < 0x2000 && !IsSpace(glyph); };
    if (NeverFirst.find(after.Characters.front()) != NeverFirst.npos) return false;
    if (NeverLast.find(before.Characters.front()) != NeverLast.npos) return false;
    return !inWord(before) || !inWord(after);
}

float WidthOf(const Line& line) {
    float width = 0;
    for (const PlacedGlyph& glyph : line) width += glyph.Advance;
    return width;
}

// Where the line that begins at `begin` ends. A word wider than the line is cut where the line is full.
std::size_t LineEnd(const Line& paragraph, std::size_t begin, float maxWidth) {
    float width = 0;
    std::size_t lastBreak = begin;
    for (std::size_t i = begin; i < paragraph.size(); ++i) {
        if (i > begin && CanBreakBetween(paragraph[i - 1], paragraph[i])) lastBreak = i;
        width += paragraph[i].Advance;
        // The first glyph is accepted however wide it is, so each call moves forward and `Wrap`
        // comes to an end. With advances of 10 and a width of 30, "abc de" overflows at the space,
        // where the last break also lies, and the line is "abc".
        if (maxWidth > 0 && width > maxWidth + Slack && i > begin) return lastBreak > begin ? lastBreak : i;
    }
    return paragraph.size();
}

void Wrap(const Line& paragraph, float maxWidth, std::vector<Line>& lines) {
    std::size_t begin = 0;
    // The body runs at least once, which gives an empty paragraph its blank line.
    do {
        const std::size_t end = LineEnd(paragraph, begin, maxWidth);
        Line& line = lines.emplace_back(paragraph.begin() + begin, paragraph.begin() + end);
        // The spaces at a break belong to neither line.
        while (end < paragraph.size() && !line.empty() && IsSpace(line.back())) line.pop_back();
        for (begin = end; begin < paragraph.size() && IsSpace(paragraph[begin]);) ++begin;
    } while (begin < paragraph.size());
}

void EndWithEllipsis(Line& line, const TextStyle& style) {
    const PlacedGlyph ellipsis = MakeGlyph(U"…", style.FontSize);
    // When even the ellipsis is too wide, the line is emptied and holds the ellipsis alone.
    while (style.MaxWidth > 0 && !line.empty() && WidthOf(line) + ellipsis.Advance > style.MaxWidth + Slack) {
        line.pop_back();
    }
    line.push_back(ellipsis);
}

void Place(std::vector<Line>& lines, const TextStyle& style, TextLayout& layout) {
    const float pitch = LineHeight(style.FontSize) + style.LineSpacing;
    layout.LineCount = static_cast<int>(lines.size());
    // Spacing lies only between lines: two lines at size 10 with spacing 2 have a pitch of 14 and
    // a height of 26.
    layout.Size.y = layout.LineCount * pitch - style.LineSpacing;
    for (const Line& line : lines) layout.Size.x = std::max(layout.Size.x, WidthOf(line));

    // The share of the free width that goes to the left of a line. The box is the widest line, not
    // `MaxWidth`: a centred line of 100 in a box of 160 starts at 30.
    const float indentShare = style.Align == TextAlign::Left ? 0 : style.Align == TextAlign::Center ? 0.5f : 1;
    for (int row = 0; row < layout.LineCount; ++row) {
        Vec2 pen((layout.Size.x - WidthOf(lines[row])) * indentShare, (layout.LineCount - 1 - row) * pitch);
        for (PlacedGlyph& glyph : lines[row]) {
            glyph.Origin = pen + Vec2(0, style.FontSize * BaselineShare);
            pen.x += glyph.Advance;
            layout.Glyphs.push_back(std::move(glyph));
        }
        // Overwritten for each row, so the last one stays. It is set for an empty line too, which
        // puts the caret on a fresh line after a final newline.
        layout.End = pen;
    }
}

}  // namespace

TextLayout LayoutText(std::string_view text, const TextStyle& style) {
    std::vector<Line> lines;
    for (const Line& paragraph : ReadParagraphs(DecodeUtf8(text), style)) Wrap(paragraph, style.MaxWidth, lines);

    TextLayout layout;
    layout.FontSize = style.FontSize;
    layout.Truncated = style.MaxLines > 0 && std::ssize(lines) > style.MaxLines;
    if (layout.Truncated) {
        lines.resize(style.MaxLines);
        EndWithEllipsis(lines.back(), style);
    }
    Place(lines, style, layout);
    return layout;
}

TextLayout LayoutTextToFit(std::string_view text, TextStyle style, Vec2 box) {
    while (true) {
        TextLayout layout = LayoutText(text, style);
        const bool tooWide = box.x > 0 && layout.Size.x > box.x + Slack;
        const bool tooHigh = box.y > 0 && layout.Size.y > box.y + Slack;
        // At or below the smallest size the layout is returned even if it does not fit. The box
        // does not wrap the text; only `style.MaxWidth` does, and it stays the same as the font
        // shrinks.
        if (!(tooWide || tooHigh || layout.Truncated) || style.FontSize <= MinFontSize) return layout;
        style.FontSize -= 1;
    }
}

float LineHeight(float fontSize) { return fontSize * LineShare; }

std::string StripMarkup(std::string_view text) {
    std::u32string plain = DecodeUtf8(text);
    // A code taken out of the middle of another, as in "[[-]ff0000]", leaves that other whole: until none is left.
    for (std::size_t before = plain.size() + 1; plain.size() < before;) {
        // Starting from size + 1 lets the first pass run; another follows only if the last one
        // shortened the text.
        before = plain.size();
        const std::u32string characters = std::exchange(plain, {});
        std::vector<Color> colours;
        for (std::u32string_view rest = characters; !rest.empty();) {
            // At most one of the two finds a code. `LayoutText` reads only colour codes, so style
            // codes given to it unstripped appear as text.
            const std::size_t tag = std::max(ReadTag(rest, colours), StyleTagLength(rest));
            if (!tag) plain += rest.front();
            rest.remove_prefix(std::max<std::size_t>(tag, 1));
        }
    }
    return EncodeUtf8(plain);
}

}  // namespace engine
