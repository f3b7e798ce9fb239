/*
 * Paints a sprite by laying its layers over each other on a canvas of the wanted pixel size. Each
 * layer first becomes a bitmap, from an emoji, a vector drawing, a model's portrait or another
 * sprite, and is then drawn onto the canvas at its place, angle and tint. Another sprite is
 * painted by a nested painter with a canvas of its own, and a depth count passed down stops
 * sprites that contain each other.
 */
#include "engine/sprites/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "engine/content/ContentNode.h"
#include "engine/content/Resources.h"
#include "engine/core/Strings.h"
#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/sprites/SpriteLibrary.h"
#include "engine/text/Fonts.h"

namespace engine {
namespace {

// The outermost sprite is at depth 0, so depth 16 still paints and 17 throws.
constexpr int MaxNesting = 16;

// At least one pixel: 0.3 and even a negative length give 1, while 2.5 gives 3.
int Pixels(float length) { return std::max(1, static_cast<int>(std::lround(length))); }

// The largest size with the proportions of `shape` that fits `box`.
Vec2 Fit(Vec2 shape, Vec2 box) { return shape * std::min(box.x / shape.x, box.y / shape.y); }

// Lays the layers of one sprite over each other.
class Painter {
public:
    Painter(const SpriteInfo& sprite, Vec2 pixels, int nesting)
        : m_sprite(sprite), m_canvas(Pixels(pixels.x), Pixels(pixels.y)), m_nesting(nesting) {}

    Bitmap Paint() {
        const ContentNode& node = *m_sprite.Source;
        if (m_nesting > MaxNesting) node.Fail("sprite \"" + m_sprite.Name + "\" contains itself");
        if (node.Has("glyph") || node.Has("alias") || node.Has("model")) {
            DrawLayer(node);
        } else if (node.Children.empty()) {
            node.Fail("sprite \"" + m_sprite.Name + "\" shows nothing");
        }
        for (const ContentNode& layer : node.Children) {
            if (layer.Name != "svg") {
                if (layer.Name != "layer") layer.Fail("a sprite holds only <layer> and <svg>");
                layer.AllowOnly({"glyph", "sprite", "model", "turn", "at", "size", "angle", "tint", "flip"});
            }
            DrawLayer(layer);
        }
        return std::move(m_canvas);
    }

private:
    void DrawLayer(const ContentNode& layer) {
        // Taken from the rounded canvas, so that a layer of full size fills it: 10.4 units on 10
        // pixels give about 0.96.
        const Vec2 scale = m_canvas.Size() / m_sprite.Size;
        const Vec2 units = layer.Get("size", m_sprite.Size);
        Vec2 size = units * scale;
        Bitmap picture;
        if (layer.Name == "svg") {
            picture = PaintSvg(layer, units, size);
        } else if (layer.Has("glyph")) {
            picture = Fonts::RenderEmoji(layer.Get("glyph"));
            size = Fit(picture.Size(), size);
        } else if (layer.Has("model")) {
            picture = PaintModel(layer, size);
        } else {
            picture = PaintOther(layer, size);
        }
        // Only after the painting, which would turn a negative width into one pixel.
        if (layer.Get("flip", false)) size.x = -size.x;
        // `at` counts in units from the middle with y upwards: at 2 pixels to the unit, (10, 5) on
        // a 100 by 100 canvas lands on (70, 40).
        const Vec2 center = m_canvas.Size() / 2.f + layer.Get("at", Vec2(0)) * scale * Vec2(1, -1);
        m_canvas.Draw(picture, center, size, layer.Get("angle", 0.f), layer.Get("tint", Color::White()));
    }

    // Takes a copy, so that the sizes set here stay out of the sheet's own element.
    static Bitmap PaintSvg(ContentNode svg, Vec2 units, Vec2 pixels) {
        if (!svg.Has("viewBox")) svg.Set("viewBox", Format("0 0 {} {}", units.x, units.y));
        svg.Set("width", ToText(Pixels(pixels.x)));
        svg.Set("height", ToText(Pixels(pixels.y)));
        // Stretches the drawing to the box instead of leaving margins.
        svg.Set("preserveAspectRatio", "none");
        return Bitmap::FromSvg(svg.ToXml());
    }

    static Bitmap PaintModel(const ContentNode& layer, Vec2 pixels) {
        const Ref<SceneObject> model = Resources::FindTemplate(layer.Get("model"));
        if (!model) layer.FailValue("model");
        const auto portrait =
            Graphics::Portrait(*model, Pixels(pixels.x), Pixels(pixels.y), layer.Get("turn", Vec3(0)));
        return portrait ? Bitmap::FromTexture(*portrait) : Bitmap();
    }

    // A sliced sprite is a backdrop and fills the box; any other keeps its proportions, and `pixels` shrinks to them.
    Bitmap PaintOther(const ContentNode& layer, Vec2& pixels) const {
        const char* attribute = layer.Has("alias") ? "alias" : "sprite";
        const SpriteInfo* other = SpriteLibrary::Find(layer.Get(attribute), m_sprite.Atlas);
        if (!other) layer.FailValue(attribute);
        // A 20 by 10 sprite in a 100 by 100 box gets 100 by 50, and the caller draws it at that
        // size.
        if (!other->Source->Has("border")) pixels = Fit(other->Size, pixels);
        return Painter(*other, pixels, m_nesting + 1).Paint();
    }

    const SpriteInfo& m_sprite;
    Bitmap m_canvas;
    int m_nesting;
};

}  // namespace

Bitmap PaintSprite(const SpriteInfo& sprite, float scale) { return Painter(sprite, sprite.Size * scale, 0).Paint(); }

}  // namespace engine
