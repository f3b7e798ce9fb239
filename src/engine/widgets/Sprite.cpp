/*
 * Finds a picture by its name, works out how large it shows, and draws it as up to nine cells of
 * its atlas region. Size answers for the widget's rectangle, DrawnSize for the picture within it,
 * and PaintedSize for the atlas. PaintAhead and PaintPicture ask for the same painted size, so
 * what the first prepares serves the second.
 */
#include "engine/widgets/Sprite.h"

#include "engine/content/ObjectLoader.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/widgets/Painter.h"

namespace engine {
namespace {

// Where a sprite is cut along one axis: from its low side to its high side.
struct Cuts {
    std::array<float, 4> Places;
    std::array<float, 4> Fractions;  // of the picture
};

// Borders that do not fit are squeezed in place but keep their fractions: two of 15 on a length of
// 20 become 10 each, with no middle. When flipped, the low side shows the picture's high border,
// so the borders swap and the fractions run from 1 down to 0.
Cuts CutsAlong(float from, float length, float natural, float lowBorder, float highBorder, bool flipped) {
    if (flipped) std::swap(lowBorder, highBorder);
    const float squeeze = std::min(1.f, length / std::max(lowBorder + highBorder, 0.001f));
    Cuts cuts{{from, from + lowBorder * squeeze, from + length - highBorder * squeeze, from + length},
              {0, lowBorder / natural, 1 - highBorder / natural, 1}};
    if (flipped) {
        for (float& fraction : cuts.Fractions) fraction = 1 - fraction;
    }
    return cuts;
}

float ScaleToFit(Vec2 size, Vec2 box) { return std::min(box.x / size.x, box.y / size.y); }

}  // namespace

REGISTER_BEHAVIOUR(Sprite);
static const bool registered = ObjectLoader::AddObjectElement("sprite", {"Sprite"});

void Sprite::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("Sprite", m_spriteName).Add("Atlas", Atlas).Add("Fit", Fit).Add("MaxSize", MaxSize);
    fields.Add("Fill", Fill).Add("FillAmount", FillAmount).Add("InvertFill", InvertFill);
    fields.Add("FlipX", FlipX).Add("FlipY", FlipY);
}

void Sprite::OnLoaded() {
    SpriteLibrary::Get(m_spriteName, Atlas);
    Widget::OnLoaded();
}

void Sprite::SetSpriteName(std::string_view name) {
    m_spriteName = name;
    SpriteLibrary::Get(name, Atlas);
}

Vec2 Sprite::NaturalSize() const {
    const SpriteInfo* info = Info();
    if (!info) return Vec2(0);
    // Only shrinks: with a MaxSize of 100 x 100, a picture of 200 x 100 becomes 100 x 50, and one
    // of 50 x 50 stays.
    return MaxSize == Vec2(0) ? info->Size : info->Size * std::min(1.f, ScaleToFit(info->Size, MaxSize));
}

Vec2 Sprite::Size() const {
    const Vec2 given = GivenSize();
    if (given.x > 0 && given.y > 0) return given;
    const Vec2 natural = NaturalSize();
    // Without a picture there are no proportions to divide by.
    if (natural == Vec2(0)) return given;
    // One given side sets the other: a 200 x 100 picture at width 50 is 25 high.
    if (given.x > 0) return natural * (given.x / natural.x);
    return given.y > 0 ? natural * (given.y / natural.y) : natural;
}

void Sprite::Paint(Painter& painter) const {
    // The amount counts along the widget's rectangle, even where Fit leaves the picture smaller.
    painter.Fill(LocalRect(), Fill, FillAmount, InvertFill);
    PaintPicture(painter);
}

const SpriteInfo* Sprite::Info() const {
    return m_spriteName.empty() ? nullptr : SpriteLibrary::Find(m_spriteName, Atlas);
}

Vec2 Sprite::DrawnSize(const SpriteInfo& info) const {
    return Fit ? info.Size * ScaleToFit(info.Size, Size()) : Size();
}

bool Sprite::IsSliced(const SpriteInfo& info) {
    const SliceBorder border = info.Border;
    return border.Left + border.Right + border.Bottom + border.Top > 0;
}

// A sliced picture is painted at its own size, since its cells are stretched separately; others
// are painted at the size they show.
Vec2 Sprite::PaintedSize(const SpriteInfo& info) const { return IsSliced(info) ? info.Size : DrawnSize(info); }

// True only when it painted something just now, which tells the caller that this frame's work is
// done.
bool Sprite::PaintAhead() const {
    const SpriteInfo* info = Info();
    if (!info || SpriteLibrary::IsPainted(*info, PaintedSize(*info))) return false;
    SpriteLibrary::Region(*info, PaintedSize(*info));
    return true;
}

void Sprite::PaintPicture(Painter& painter) const {
    const SpriteInfo* info = Info();
    if (!info) return;
    const Vec2 size = DrawnSize(*info);
    const Vec2 corner = LocalRect().Center() - size / 2.f;
    const SliceBorder border = info->Border;
    // Asked before Region, so that a picture out of sight is not painted into the atlas.
    if (!painter.Sees({corner.x, corner.y, size.x, size.y})) return;
    const AtlasRegion& region = SpriteLibrary::Region(*info, PaintedSize(*info));

    const Cuts x = CutsAlong(corner.x, size.x, info->Size.x, border.Left, border.Right, FlipX);
    const Cuts y = CutsAlong(corner.y, size.y, info->Size.y, border.Bottom, border.Top, FlipY);
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect area{x.Places[column], y.Places[row], x.Places[column + 1] - x.Places[column],
                            y.Places[row + 1] - y.Places[row]};
            // Without borders only the middle cell has an area.
            if (area.width <= 0 || area.height <= 0) continue;
            // Rows count upwards but the picture's v runs downwards, hence the 1 minus. A flipped
            // axis gives a negative extent, which mirrors the cell.
            const Rect uv{region.Uv.x + region.Uv.width * x.Fractions[column],
                          region.Uv.y + region.Uv.height * (1 - y.Fractions[row + 1]),
                          region.Uv.width * (x.Fractions[column + 1] - x.Fractions[column]),
                          region.Uv.height * (y.Fractions[row + 1] - y.Fractions[row])};
            painter.Quad(region.Page.get(), area, uv, Tint.WithAlpha(1));
        }
    }
}

}  // namespace engine
