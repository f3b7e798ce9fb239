/*
 * Turns boxes, rims, pictures and text into convex polygons in the widget's own space and sends
 * them to the canvas. Each shape ends in Convex, which cuts it to the fill regions, moves it into
 * the world, applies the alpha and makes triangles of it. Fill replaces those regions, so it must
 * come before the shapes it should cut.
 */
#include "engine/widgets/Painter.h"

#include "engine/text/TextQuads.h"

namespace engine {
namespace {

struct RimPoint {
    Vec2 Position;
    Vec2 Outwards;
};

// Goes round counterclockwise from the right end of the top right corner. The last point of a
// corner and the first of the next have the same direction, so the edge between them is a straight
// side. A 100 x 40 box with radius 30 gets radius 20 and a reach of (30, 0), which makes its ends
// half circles.
std::vector<RimPoint> RimOf(Rect area, float radius) {
    radius = std::max(0.f, std::min({radius, area.width / 2, area.height / 2}));
    // Larger arcs need more steps to look round: radius 20 takes 7, and from 40 on it is 12. Even
    // at radius 0 a corner has three points with different directions, from which Band can spread.
    const int steps = std::clamp(static_cast<int>(radius / 4) + 2, 2, 12);
    const Vec2 reach = area.Size() / 2.f - radius;
    const Vec2 corners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    std::vector<RimPoint> rim;
    for (int corner = 0; corner < 4; ++corner) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = (corner + static_cast<float>(step) / steps) * Pi / 2;
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            rim.push_back({area.Center() + reach * corners[corner] + outwards * radius, outwards});
        }
    }
    return rim;
}

CanvasVertex Plain(Vec2 position, Color color) { return {Vec3(position, 0), Vec2(0), color}; }

}  // namespace

Painter::Painter(Canvas& canvas, const PlacedWidget& placed)
    : m_canvas(canvas),
      m_brush{.Order = placed.Order, .Clip = placed.Clip, .Grey = placed.Greyed},
      m_toWorld(placed.Visual * placed.Target->Object().WorldMatrix()),
      m_alpha(placed.Alpha()) {}

void Painter::Fill(Rect area, FillMode mode, float amount, bool inverted) {
    // The initial region has no planes and cuts nothing, so a full picture needs no other.
    if (mode == FillMode::None || amount >= 1) return;
    m_regions.clear();
    // Without a region Convex draws nothing.
    if (amount <= 0) return;
    if (mode == FillMode::Radial) return FillRadially(area.Center(), amount, inverted);

    const Vec2 axis = mode == FillMode::Horizontal ? Vec2(1, 0) : Vec2(0, 1);
    // For x from -100 to 100 and an amount of 0.25, the edge is at -50 and what lies left of it
    // stays. Inverted, it is at 50 and what lies right of it stays.
    const Vec2 edge = area.Min() + area.Size() * (inverted ? 1 - amount : amount);
    m_regions.push_back({{edge, inverted ? axis : -axis}});
}

// Each wedge lies between two rays from the centre, and `onwards` is the direction in which a ray
// sweeps, starting to the right at the top. An amount of 0.75 gives the right half and then the
// lower left quarter. Inverting mirrors x, so the sweep runs counterclockwise.
void Painter::FillRadially(Vec2 center, float amount, bool inverted) {
    const auto onwards = [inverted](float turns) {
        return Vec2(std::cos(turns * 2 * Pi) * (inverted ? -1 : 1), -std::sin(turns * 2 * Pi));
    };
    // A wedge is convex up to half a turn.
    for (float from = 0; from < amount; from += 0.5f) {
        m_regions.push_back({{center, onwards(from)}, {center, -onwards(std::min(amount, from + 0.5f))}});
    }
}

void Painter::Quad(const Texture* picture, Rect area, Rect uv, Color tint) {
    const Vec2 low = area.Min();
    const Vec2 high = area.Max();
    Convex(picture, {{{low.x, high.y, 0}, uv.Min(), tint},
                     {{high, 0}, {uv.Max().x, uv.y}, tint},
                     {{high.x, low.y, 0}, uv.Max(), tint},
                     {{low, 0}, {uv.x, uv.Max().y}, tint}});
}

void Painter::RoundedBox(Rect area, float radius, Color color) {
    if (area.width <= 0 || area.height <= 0 || color.a <= 0) return;
    // Without rounding, four corners do instead of a rim of twelve points.
    if (radius <= 0) return Quad(nullptr, area, {}, color);
    Polygon polygon;
    for (const RimPoint& point : RimOf(area, radius)) polygon.push_back(Plain(point.Position, color));
    Convex(nullptr, polygon);
}

void Painter::Halo(Rect area, float radius, float width, Color color) {
    Band(area, radius, {0, width}, color, color.WithAlpha(0));
}

// The first band fades in from the box's edge and the second goes on from there in the full
// colour. The inside of the box stays open.
void Painter::Surround(Rect area, float radius, float width, Color color) {
    constexpr float BeyondAnyScreen = 8000;
    Band(area, radius, {0, width}, color.WithAlpha(0), color);
    Band(area, radius, {width, BeyondAnyScreen}, color, color);
}

// Lays one quad between each two neighbouring rim points, from reach.x to reach.y outside the rim.
// The colours run from inner to outer across it.
void Painter::Band(Rect area, float radius, Vec2 reach, Color inner, Color outer) {
    const std::vector<RimPoint> rim = RimOf(area, radius);
    const auto at = [](const RimPoint& point, float distance) { return point.Position + point.Outwards * distance; };
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const RimPoint& a = rim[i];
        // The last point joins the first, which closes the ring.
        const RimPoint& b = rim[(i + 1) % rim.size()];
        Convex(nullptr, {Plain(at(a, reach.x), inner), Plain(at(b, reach.x), inner), Plain(at(b, reach.y), outer),
                         Plain(at(a, reach.y), outer)});
    }
}

// The visibility check comes before TextQuads, so text out of sight costs no quads. `paint` is a
// copy, so fading the outline does not reach the caller.
void Painter::Text(const TextLayout& layout, Vec2 corner, TextPaint paint) {
    // Glyphs and outlines may reach somewhat beyond the layout's box.
    const float margin = layout.FontSize + paint.OutlineWidth;
    if (!Sees({corner.x - margin, corner.y - margin, layout.Size.x + 2 * margin, layout.Size.y + 2 * margin})) return;
    // Outlines overlap each other and lie under the letters, so they must fade faster or they would show through.
    paint.Outline.a *= m_alpha * m_alpha * m_alpha;
    for (const TextQuad& quad : TextQuads(layout, paint)) {
        const Rect area{quad.Area.x + corner.x, quad.Area.y + corner.y, quad.Area.width, quad.Area.height};
        Quad(quad.Region->Page.get(), area, quad.Region->Uv, quad.Colour);
    }
}

// Tests the clip with a box around the four corners in the world and the camera with a sphere
// around them. Both can be larger than a turned area, so true means only that something may show.
bool Painter::Sees(Rect area) const {
    const auto toWorld = [&](Vec2 point) { return Vec3(m_toWorld * Vec4(point, 0, 1)); };
    const Vec3 center = toWorld(area.Center());
    Vec2 low(center), high(center);
    float radius = 0;
    for (const Vec2& corner : {area.Min(), area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)}) {
        const Vec3 point = toWorld(corner);
        low = glm::min(low, Vec2(point));
        high = glm::max(high, Vec2(point));
        radius = std::max(radius, glm::distance(point, center));
    }
    if (m_brush.Clip) {
        const Rect shown = Intersection(*m_brush.Clip, {low.x, low.y, high.x - low.x, high.y - low.y});
        if (shown.width <= 0 || shown.height <= 0) return false;
    }
    return m_canvas.Sees(center, radius);
}

// Walks round the edges, keeping the corners on the inner side and adding a point wherever an edge
// crosses the line. A convex polygon stays convex, so the result can be cut again by the next
// plane.
Painter::Polygon Painter::Cut(const Polygon& polygon, HalfPlane plane) {
    const auto height = [&](const CanvasVertex& vertex) {
        return glm::dot(Vec2(vertex.Position) - plane.Point, plane.Normal);
    };
    Polygon kept;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const CanvasVertex& a = polygon[i];
        const CanvasVertex& b = polygon[(i + 1) % polygon.size()];
        if (height(a) >= 0) kept.push_back(a);
        if ((height(a) >= 0) == (height(b) >= 0)) continue;
        // The two heights lie on different sides here, so the divisor is not zero. Heights of 3
        // and -1 give 0.75 of the way from a to b.
        const float t = height(a) / (height(a) - height(b));
        kept.push_back({Lerp(a.Position, b.Position, t), Lerp(a.Uv, b.Uv, t), Lerp(a.Tint, b.Tint, t)});
    }
    return kept;
}

void Painter::Convex(const Texture* picture, const Polygon& polygon) {
    m_brush.Picture = picture;
    // Each region draws its own piece, so regions must not overlap, or translucent colours would
    // count twice there.
    for (const Region& region : m_regions) {
        Polygon shown = polygon;
        for (const HalfPlane& plane : region) shown = Cut(shown, plane);
        if (shown.size() < 3) continue;
        for (CanvasVertex& vertex : shown) {
            // Only after cutting, because the planes are in the widget's own space.
            vertex.Position = Vec3(m_toWorld * Vec4(vertex.Position, 1));
            vertex.Tint.a *= m_alpha;
        }
        std::vector<std::uint16_t> fan;
        // Four corners give the triangles 0 1 2 and 0 2 3. Such a fan fits only a convex polygon.
        for (std::uint16_t i = 2; i < shown.size(); ++i)
            fan.insert(fan.end(), {0, static_cast<std::uint16_t>(i - 1), i});
        m_canvas.Triangles(m_brush, shown, fan);
    }
}

}  // namespace engine
