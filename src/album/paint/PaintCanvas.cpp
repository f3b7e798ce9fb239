/*
 * Keeps a colouring layer as a flat pixel buffer beside its line art and changes it one brush
 * stamp at a time. DrawLine turns a stretch into stamps, DrawBrush clips a stamp to the buffers,
 * and Blend decides what becomes of a single layer pixel. A brush and a pen must be set before
 * stamps have an effect. CheckPixels and Coverage read the result, and FillIn rewrites it at the
 * end.
 */
#include "album/paint/PaintCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace tuvo {
namespace {

constexpr std::uint8_t SolidAlpha = 25;
constexpr PaintCanvas::Rgba White{255, 255, 255, 255};

// A step of `t` (0 to 1) from `from` toward `to` in each channel, cut to a byte.
PaintCanvas::Rgba Lerp(const PaintCanvas::Rgba& from, const PaintCanvas::Rgba& to, float t) {
    PaintCanvas::Rgba mixed{};
    for (int channel = 0; channel < 4; ++channel) {
        mixed[channel] = static_cast<std::uint8_t>(from[channel] + (to[channel] - from[channel]) * t);
    }
    return mixed;
}

}  // namespace

PaintCanvas::PaintCanvas(int width, int height, std::vector<Rgba> target)
    : m_width(width),
      m_height(height),
      m_target(std::move(target)),
      m_layer(std::size_t(std::max(width, 0)) * std::max(height, 0), Rgba{0, 0, 0, 0}) {
    // A negative size was cut to 0 for the layer, so it ends here and not in a huge allocation.
    // The tests for 0 are needed because a 0 by 0 canvas with empty line art would pass the size
    // comparison.
    if (width <= 0 || height <= 0 || m_target.size() != m_layer.size()) {
        throw std::invalid_argument("a colouring layer needs line art of its own size");
    }
}

void PaintCanvas::SetBrush(int width, int height, std::vector<Rgba> pixels) {
    // Checked before anything is stored, so a refused brush leaves the previous one in use.
    if (width <= 0 || height <= 0 || pixels.size() != std::size_t(width) * height) {
        throw std::invalid_argument("a brush needs as many pixels as its size");
    }
    m_brushWidth = width;
    m_brushHeight = height;
    m_brush = std::move(pixels);
}

void PaintCanvas::SetPen(int pen) {
    m_pen = std::clamp(pen, 0, static_cast<int>(PenColors.size()) - 1);
    m_color = PenColors[m_pen];
}

int PaintCanvas::RowStart(int x, int y, int row) const { return x + (y + row) * m_width; }

void PaintCanvas::Blend(Rgba& pixel, std::uint8_t brushAlpha) const {
    const float t = brushAlpha / 255.0f;
    if (m_pen == EraserPen) {
        // The eraser's colour is four zeros, so this fades colour and alpha together, and strength
        // 255 empties the pixel at once.
        if (brushAlpha > SolidAlpha) pixel = Lerp(pixel, m_color, t);
        return;
    }
    // Red 0 stands for a blank pixel, which works because the eraser alone among the pens has red
    // 0. At brush alpha 128, a red of 197 under a pen of red 254 mixes to 225.
    if (pixel[0] != m_color[0] && pixel[0] != 0) {
        // Another colour is there: a solid brush covers it, a soft edge mixes into it.
        pixel = brushAlpha > 250 ? m_color : Lerp(pixel, m_color, t);
        return;
    }
    // The larger alpha wins: a soft edge of 80 over a pixel at 200 leaves 200, so overlapping
    // stamps never thin a stroke.
    const std::uint8_t alpha = std::max(brushAlpha, pixel[3]);
    pixel = m_color;
    pixel[3] = alpha;
}

void PaintCanvas::DrawBrush(int px, int py) {
    if (m_brush.empty() || m_pen < 0) return;
    const int halfWidth = m_brushWidth / 2, halfHeight = m_brushHeight / 2;
    const int x0 = std::clamp(px - halfWidth, 0, m_width), y0 = std::clamp(py - halfHeight, 0, m_height);
    const int x1 = std::clamp(px + halfWidth, 0, m_width), y1 = std::clamp(py + halfHeight, 0, m_height);
    for (int i = 0; i < y1 - y0; ++i) {
        const int start = RowStart(x0, y0, i);
        for (int j = 0; j < x1 - x0; ++j) {
            if (m_target[start + j][3] <= SolidAlpha) continue;
            Blend(m_layer[start + j], m_brush[i * m_brushWidth + j][3]);
        }
    }
}

void PaintCanvas::DrawLine(int startX, int startY, int endX, int endY) {
    // A brush 40 wide gives 11. The start counts as the first point, so a line of 21 points gets
    // one stamp, at its 11th.
    const int every = m_brushWidth / 4 + 1;
    const int dx = std::abs(endX - startX), dy = -std::abs(endY - startY);
    const int stepX = startX < endX ? 1 : -1, stepY = startY < endY ? 1 : -1;
    int error = dx + dy, visited = 0, x = startX, y = startY;
    while (true) {
        if (++visited == every) {
            DrawBrush(x, y);
            visited = 0;
        }
        if (x == endX && y == endY) break;
        // Bresenham's walk: both tests use the error from before this step, so x and y can move
        // together on a diagonal.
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

bool PaintCanvas::NeedsLine(float fromX, float fromY, float toX, float toY) const {
    return std::hypot(toX - fromX, toY - fromY) > 0.33f * m_brushWidth;
}

bool PaintCanvas::CheckPixels(int x, int y, int width, int height) const {
    const int x0 = std::clamp(x, 0, m_width), y0 = std::clamp(y, 0, m_height);
    const int x1 = std::clamp(x + width, 0, m_width), y1 = std::clamp(y + height, 0, m_height);
    for (int i = 0; i < y1 - y0; ++i) {
        const int start = RowStart(x0, y0, i);
        for (int j = 0; j < x1 - x0; ++j) {
            if (m_layer[start + j][3] != 0) return true;
        }
    }
    return false;
}

float PaintCanvas::Coverage(std::span<const Cell> cells) const {
    // Without this the division below would be 0 by 0.
    if (cells.empty()) return 0;
    const auto coloured = std::count_if(cells.begin(), cells.end(), [this](const Cell& cell) {
        return CheckPixels(static_cast<int>(cell.X), static_cast<int>(cell.Y), static_cast<int>(cell.Width),
                           static_cast<int>(cell.Height));
    });
    return static_cast<float>(coloured) / static_cast<float>(cells.size());
}

void PaintCanvas::FillIn() {
    for (std::size_t i = 0; i < m_layer.size(); ++i) {
        if (m_target[i][0] <= 220 || m_target[i][3] <= SolidAlpha) continue;
        Rgba& pixel = m_layer[i];
        if (pixel[3] < 10) {
            pixel = White;
        } else if (pixel[3] < 250) {
            // Purple at alpha 128 goes from red 197 to 225 and from alpha 128 to 191. That is
            // still below 250, so a second call would pale it again.
            pixel = Lerp(White, pixel, pixel[3] / 255.0f);
        }
    }
}

}  // namespace tuvo
