#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

// A picture being put together in memory. Colours are premultiplied by their alpha, and row 0 is the top one.
class Bitmap {
public:
    using Pixel = std::array<std::uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int width, int height);
    // From straight colours, four bytes a pixel, `pitch` bytes a row.
    static Bitmap FromStraight(int width, int height, const std::uint8_t* rows, int pitch);
    static Bitmap FromSvg(std::string_view svg);
    static Bitmap FromTexture(const Texture& texture);
    std::shared_ptr<Texture> ToTexture() const;

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    Vec2 Size() const { return Vec2(m_width, m_height); }
    bool Empty() const { return m_pixels.empty(); }
    Pixel& At(int x, int y) { return m_pixels[y * m_width + x]; }
    const Pixel& At(int x, int y) const { return m_pixels[y * m_width + x]; }

    // The smallest rectangle that holds everything visible.
    Rect VisibleArea() const;
    // What lies outside the picture is clear.
    Bitmap Cropped(Rect area) const;

    // Lays `source` over the picture, stretched to `size` (negative to mirror) and turned anticlockwise.
    void Draw(const Bitmap& source, Vec2 center, Vec2 size, float angle = 0, Color tint = Color::White());

private:
    struct Tap;

    void DrawUnchanged(const Bitmap& source);
    void DrawUpright(const Bitmap& source, std::pair<glm::ivec2, glm::ivec2> area, Vec2 origin, float stepX,
                     float stepY, int samples, Vec4 weight);

    int m_width = 0;
    int m_height = 0;
    std::vector<Pixel> m_pixels;
};

}  // namespace engine
