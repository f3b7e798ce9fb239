/*
 * Shows a text as a widget. ApplyStyle fills in what the label itself left unset, from a named
 * style; Layout then arranges the text on demand and keeps the result, on which measuring,
 * painting and painting ahead all draw.
 */
#include "engine/widgets/Label.h"

#include "engine/content/ObjectLoader.h"
#include "engine/content/Resources.h"
#include "engine/text/TextQuads.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Painter.h"

namespace engine {
namespace {

// Marks a colour that the style has yet to fill in.
constexpr float Unstyled = -1;

struct LabelStyle {
    std::string Name;
    float FontSize = 28;
    Color Fill;
    Color Outline = Color::Clear();
    float OutlineWidth = 0;

    void Describe(Fields& fields) {
        fields.Add("Name", Name).Add("FontSize", FontSize).Add("Color", Fill);
        fields.Add("Outline", Outline).Add("OutlineWidth", OutlineWidth);
    }
};

// The styles are read at the first call and kept, so the returned reference stays valid. An
// unknown name throws.
const LabelStyle& StyleNamed(const std::string& name) {
    static const std::vector<LabelStyle> styles = [] {
        std::vector<LabelStyle> read;
        for (const ContentNode& node : Resources::Read("kit/TextStyles").Children) node.Read(read.emplace_back());
        return read;
    }();
    const auto style = std::ranges::find(styles, name, &LabelStyle::Name);
    if (style == styles.end()) throw ContentError("kit/TextStyles has no style \"" + name + "\"");
    return *style;
}

}  // namespace

// Inputs holds all that the layout depends on. Anything new that Layout reads must join it and the
// comparison there, or a stale layout would be shown.
struct Label::Cache {
    std::tuple<std::string, float, Vec2, int, Pivot, bool> Inputs;
    TextLayout Layout;
};

REGISTER_BEHAVIOUR(Label);
static const bool registered = ObjectLoader::AddObjectElement("label", {"Label"});

Label::Label() { Tint.r = Unstyled; }

void Label::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("Text", m_text).Add("Key", m_key).Add("Style", m_style).Add("FontSize", FontSize);
    fields.Add("Outline", Outline).Add("OutlineWidth", OutlineWidth).Add("Lines", MaxLines).Add("Markup", Markup);
}

// A key wins over a text given beside it.
void Label::OnLoaded() {
    ApplyStyle();
    if (!m_key.empty()) m_text = Localization::Get(m_key);
    Widget::OnLoaded();
}

void Label::OnCreate() { ApplyStyle(); }

// Touches only what is still unset, so values from content or code win over the style.
void Label::ApplyStyle() {
    const LabelStyle& style = StyleNamed(m_style);
    if (FontSize == 0) FontSize = style.FontSize;
    // Alpha is kept, so content can fade a label without choosing its colour.
    if (Tint.r == Unstyled) Tint = style.Fill.WithAlpha(Tint.a);
    // Must come before the outline is filled in, while Outline still tells whether the label has
    // its own. One that does gets a width of 3 if its style has none.
    if (!OutlineWidth) OutlineWidth = Outline && style.OutlineWidth == 0 ? 3 : style.OutlineWidth;
    if (!Outline) Outline = style.Outline;
}

const TextLayout& Label::Layout() const {
    const Vec2 box = GivenSize();
    const Pivot pivot = GetPivot();
    if (m_cache && m_cache->Inputs == std::tie(m_text, FontSize, box, MaxLines, pivot, Markup)) return m_cache->Layout;

    // Relies on pivots being numbered in rows of three, in the column order of TextAlign: pivot 5
    // gives 5 % 3 = 2.
    const auto align = static_cast<TextAlign>(static_cast<int>(pivot) % 3);
    // A single line keeps its shape and gives way in size.
    const TextStyle style{.FontSize = FontSize,
                          .MaxWidth = MaxLines == 1 ? 0 : box.x,
                          .MaxLines = MaxLines,
                          .Align = align,
                          .Markup = Markup};
    // Replaces the old cache, so a reference from an earlier call may not outlive a change of the
    // inputs.
    m_cache = std::make_shared<Cache>(
        Cache{{m_text, FontSize, box, MaxLines, pivot, Markup}, LayoutTextToFit(m_text, style, box)});
    return m_cache->Layout;
}

Vec2 Label::TextSize() const { return Layout().Size; }
std::string Label::PlainText() const { return Markup ? StripMarkup(m_text) : m_text; }

// Each side falls back on its own: a given size of 200 by 0 keeps the width and takes the height
// of the text.
Vec2 Label::Size() const {
    const Vec2 given = GivenSize();
    return {given.x > 0 ? given.x : TextSize().x, given.y > 0 ? given.y : TextSize().y};
}

// The fill is opaque whatever the alpha of Tint, so fading does not alter the paint.
TextPaint Label::Colours() const {
    return {Tint.WithAlpha(1), Outline.value_or(Color::Clear()), OutlineWidth.value_or(0)};
}

// Shifts the text so that its pivot lies at the origin: with fractions of 0.5, a text of 100 by 20
// starts at (-50, -10).
void Label::Paint(Painter& painter) const { painter.Text(Layout(), -FractionOf(GetPivot()) * TextSize(), Colours()); }

// An empty text returns false before any layout is made.
bool Label::PaintAhead() const { return !m_text.empty() && PaintText(Layout(), Colours()); }

}  // namespace engine
