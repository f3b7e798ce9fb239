/*
 * Paints into an in-memory pixel buffer that mirrors a part's line art pixel for pixel. Reset
 * sizes the buffer, SetBrush and SetPen choose what is laid, and StampLine calls Stamp, which
 * passes each pixel under the brush to Blend. Pixels count from the bottom row, x + y * width, in
 * both the art and the colour. Stamping alone leaves the texture as it was until Apply writes the
 * buffer out.
 */
#include "album/paint/ColouringLayer.h"

#include <algorithm>
#include <cmath>

#include "album/paint/PageArt.h"

namespace tuvo {
namespace {

using Color32 = ColouringLayer::Color32;

// The alpha at or below which a pixel of the line art is clear, and a brush pixel too faint to erase.
constexpr std::uint8_t SolidAlpha = 25;
constexpr Color32 White{255, 255, 255, 255};

// A step of `t` (0 to 1) from `from` toward `to` in each channel, cut to a byte.
Color32 Lerp(const Color32& from, const Color32& to, float t) {
    // The bytes are widened to int before subtracting, so a falling channel works too: 255 toward
    // 0 at 0.5 gives 127.5, cut to 127.
    Color32 mixed{};
    for (int channel = 0; channel < 4; ++channel) {
        mixed[channel] = static_cast<std::uint8_t>(from[channel] + (to[channel] - from[channel]) * t);
    }
    return mixed;
}

}  // namespace

void ColouringLayer::Reset(std::shared_ptr<engine::Texture> part) {
    m_TargetTex = std::move(part);
    m_TargetTexWidth = m_TargetTex ? m_TargetTex->Width() : 0;
    m_TargetTexHeight = m_TargetTex ? m_TargetTex->Height() : 0;
    m_TargetPixels = m_TargetTex ? m_TargetTex->ReadColors() : std::vector<Color32>();
    // The size follows the art's pixels, so one index fits both buffers; Stamp relies on this when
    // it reads the art and writes the colour.
    m_DrawingPiexls.assign(m_TargetPixels.size(), Color32{0, 0, 0, 0});
    // With no part the sizes are 0, and the floor of 1 still gives the texture a valid size.
    m_DrawingTex = std::make_shared<engine::Texture>(std::max(1, m_TargetTexWidth), std::max(1, m_TargetTexHeight));
    m_DrawingTex->Filter = engine::Texture::Sampling::Sharp;
    if (!m_DrawingPiexls.empty()) m_DrawingTex->WriteColors(m_DrawingPiexls);
}

void ColouringLayer::Clear() {
    m_TargetTex = m_DrawingTex = nullptr;
    m_TargetPixels.clear();
    m_DrawingPiexls.clear();
    m_TargetTexWidth = m_TargetTexHeight = 0;
}

void ColouringLayer::SetBrush(const engine::Texture& brush) {
    m_BrushWidth = brush.Width();
    m_BrushHeight = brush.Height();
    // Halves are cut to whole numbers, so a brush 9 pixels wide has a half of 4 and Stamp lays 8
    // columns of it.
    m_BrushHalfWidth = m_BrushWidth / 2;
    m_BrushHalfHeight = m_BrushHeight / 2;
    m_BrushPiexls = brush.ReadColors();
}

void ColouringLayer::SetPen(Color32 colour, bool eraser) {
    m_HasPen = true;
    m_CurColor = colour;
    m_EraserModel = eraser;
}

void ColouringLayer::Apply() {
    if (m_DrawingTex && !m_DrawingPiexls.empty()) m_DrawingTex->WriteColors(m_DrawingPiexls);
}

void ColouringLayer::FillIn() {
    for (std::size_t i = 0; i < m_DrawingPiexls.size() && i < m_TargetPixels.size(); ++i) {
        if (!PageArt::LightInside(m_TargetPixels[i])) continue;
        Color32& pixel = m_DrawingPiexls[i];
        // Alpha under 10 counts as unpainted, and 250 or more is left alone. Between them the
        // pixel is mixed by its own alpha, which also firms it: alpha 128 ends as 191.
        if (pixel[3] < 10) {
            pixel = White;
        } else if (pixel[3] < 250) {
            pixel = Lerp(White, pixel, pixel[3] / 255.0f);
        }
    }
    Apply();
}

// Stamp and AnyColoured both take their row starts here, so the check reads the pixels a stamp
// would lay. On a layer 10 wide and 8 high, x 3 and y 2 start at 23 in row 0 and at 34 in row 1.
// Later starts stop at 69, so even ten columns from there end at 78, inside the 80 pixels.
int ColouringLayer::RowStart(int x, int y, int row) const {
    if (row == 0) return x + y * m_TargetTexWidth;
    const int size = m_TargetTexWidth * m_TargetTexHeight;
    return std::clamp(m_TargetTexWidth * (y + row) + x + 1, 0, std::max(0, size - m_TargetTexWidth - 1));
}

// A blank pixel is all zeros, so its red of 0 skips the mixing branch and it takes the pen's
// colour at the brush's alpha.
void ColouringLayer::Blend(Color32& pixel, std::uint8_t brushAlpha) const {
    const float t = brushAlpha / 255.0f;
    if (m_EraserModel) {
        if (brushAlpha > SolidAlpha) pixel = Lerp(pixel, m_CurColor, t);
        return;
    }
    // The pens' reds differ, so the red channel alone tells whether a pixel holds the current colour already.
    if (pixel[0] != m_CurColor[0] && pixel[0] != 0) {
        // Another colour is there: a solid brush covers it, a soft edge mixes into it.
        pixel = brushAlpha > 250 ? m_CurColor : Lerp(pixel, m_CurColor, t);
        return;
    }
    // The stronger alpha wins, so passing again over the same colour never thins it: brush alpha
    // 100 over 180 stays 180.
    const std::uint8_t alpha = std::max(brushAlpha, pixel[3]);
    pixel = m_CurColor;
    pixel[3] = alpha;
}

void ColouringLayer::Stamp(int px, int py) {
    // The blank buffer check also covers a layer with no part, where the art's pixels are empty
    // and must not be indexed.
    if (m_BrushPiexls.empty() || !m_HasPen || m_DrawingPiexls.empty()) return;
    const int W = m_TargetTexWidth, H = m_TargetTexHeight;
    const int x0 = std::clamp(px - m_BrushHalfWidth, 0, W), y0 = std::clamp(py - m_BrushHalfHeight, 0, H);
    const int x1 = std::clamp(px + m_BrushHalfWidth, 0, W), y1 = std::clamp(py + m_BrushHalfHeight, 0, H);
    if (y1 - y0 < 1) return;
    const int last = W * H - 1;
    for (int i = 0; i < y1 - y0 && i < m_BrushHeight; ++i) {
        const int start = RowStart(x0, y0, i);
        for (int j = 0; j < x1 - x0 && j < m_BrushWidth; ++j) {
            const int index = std::min(start + j, last);
            if (m_TargetPixels[index][3] <= SolidAlpha) continue;
            Blend(m_DrawingPiexls[index], m_BrushPiexls[std::size_t(i) * m_BrushWidth + j][3]);
        }
    }
}

// Walks whole pixels by Bresenham's method, with dy held negative. Both tests in a turn may pass,
// which makes a diagonal step: (0,0) to (4,2) visits (1,1), (2,1), (3,2) and (4,2).
void ColouringLayer::StampLine(Vec2 start, Vec2 end) {
    // A brush 40 wide stamps at every 11th point, so a way of ten points or fewer lays nothing
    // here.
    const int every = m_BrushWidth / 4 + 1;
    int x = static_cast<int>(start.x), y = static_cast<int>(start.y);
    const int endX = static_cast<int>(end.x), endY = static_cast<int>(end.y);
    const int dx = std::abs(endX - x), dy = -std::abs(endY - y);
    const int stepX = x < endX ? 1 : -1, stepY = y < endY ? 1 : -1;
    int error = dx + dy, visited = 0;
    while (true) {
        if (++visited == every) {
            Stamp(x, y);
            visited = 0;
        }
        if (x == endX && y == endY) break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            x += stepX;
        }
        if (twice <= dx) {
            error += dx;
            y += stepY;
        }
    }
}

bool ColouringLayer::AnyColoured(int startx, int starty, int width, int height) const {
    const int W = m_TargetTexWidth, H = m_TargetTexHeight;
    const int x0 = std::clamp(startx, 0, W), y0 = std::clamp(starty, 0, H);
    const int x1 = std::clamp(startx + width, 0, W), y1 = std::clamp(starty + height, 0, H);
    if (m_DrawingPiexls.empty()) return false;
    const int last = W * H - 1;
    for (int i = 0; i < y1 - y0; ++i) {
        const int start = RowStart(x0, y0, i);
        for (int j = 0; j < x1 - x0; ++j) {
            if (m_DrawingPiexls[std::min(start + j, last)][3] != 0) return true;
        }
    }
    return false;
}

std::shared_ptr<engine::Texture> ColouringLayer::RoundBrush(int size) {
    std::vector<Color32> pixels;
    const float radius = size / 2.0f;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float distance = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            // The rim fades over the outer three pixels: at size 20 the radius is 10, so a
            // distance of 7 or less is solid and 8.5 gives half, a byte of 127.
            const float alpha = std::clamp((radius - distance) / 3.0f, 0.0f, 1.0f);
            pixels.push_back({0, 0, 0, static_cast<std::uint8_t>(alpha * 255)});
        }
    }
    auto texture = std::make_shared<engine::Texture>(size, size);
    texture->WriteColors(pixels);
    return texture;
}

}  // namespace tuvo
