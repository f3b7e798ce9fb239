#pragma once

#include <vector>

#include "engine/widgets/Sprite.h"
#include "engine/widgets/WidgetTree.h"

namespace engine {

struct TextLayout;
struct TextPaint;

// Draws for one widget in its own space, with its place in the order, its clip and its alpha.
class Painter {
public:
    Painter(Canvas& canvas, const PlacedWidget& placed);

    // Cuts all that follows down to the filled part of `area`.
    void Fill(Rect area, FillMode mode, float amount, bool inverted);

    // The top left corner of `area` shows (uv.x, uv.y).
    void Quad(const Texture* picture, Rect area, Rect uv, Color tint);
    void RoundedBox(Rect area, float radius, Color color);
    // A rim around such a box that fades outwards.
    void Halo(Rect area, float radius, float width, Color color);
    // Everything outside such a box, fading in over `width`.
    void Surround(Rect area, float radius, float width, Color color);
    void Text(const TextLayout& layout, Vec2 corner, TextPaint paint);

    // False when nothing of `area` can show: it lies outside the clip or out of the camera's view. What is not seen
    // need not be painted into the atlas yet.
    bool Sees(Rect area) const;

private:
    using Polygon = std::vector<CanvasVertex>;
    // The points p with dot(p - Point, Normal) >= 0.
    struct HalfPlane {
        Vec2 Point;
        Vec2 Normal;
    };
    using Region = std::vector<HalfPlane>;

    static Polygon Cut(const Polygon& polygon, HalfPlane plane);
    void FillRadially(Vec2 center, float amount, bool inverted);
    void Band(Rect area, float radius, Vec2 reach, Color inner, Color outer);
    void Convex(const Texture* picture, const Polygon& polygon);

    Canvas& m_canvas;
    Brush m_brush;
    Mat4 m_toWorld;
    float m_alpha;
    // What shows is the union of these.
    std::vector<Region> m_regions{Region()};
};

}  // namespace engine
