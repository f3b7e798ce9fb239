#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace tuvo {

// What a finger does to one part of a colouring page, on pixel buffers alone: the brush stamps into the colouring
// layer where the part's line art is solid, a line of stamps joins samples that lie far apart, sample cells tell how
// much is coloured, and the fill-in whitens the light parts left unpainted. Rows count from the bottom.
class PaintCanvas {
public:
    using Rgba = std::array<std::uint8_t, 4>;

    // Indexed by pen: the eraser, then purple, orange, yellow, green, red, pink, blue and brown. The reds differ, so
    // the red channel alone tells whether a pixel holds the current colour already.
    static constexpr std::array<Rgba, 9> PenColors{{{0, 0, 0, 0},
                                                    {197, 104, 254, 255},
                                                    {254, 121, 59, 255},
                                                    {255, 238, 91, 255},
                                                    {106, 228, 63, 255},
                                                    {242, 69, 69, 255},
                                                    {249, 110, 231, 255},
                                                    {127, 231, 250, 255},
                                                    {157, 91, 51, 255}}};
    static constexpr int EraserPen = 0;
    static constexpr float AutoNextPer = 0.95f;
    static constexpr float CanDoNextPer = 0.5f;

    struct Cell {
        float X = 0, Y = 0, Width = 0, Height = 0;
    };

    // A blank layer over the part's line art.
    PaintCanvas(int width, int height, std::vector<Rgba> target);

    int Width() const { return m_width; }
    int Height() const { return m_height; }
    const std::vector<Rgba>& Layer() const { return m_layer; }
    std::vector<Rgba>& Layer() { return m_layer; }

    void SetBrush(int width, int height, std::vector<Rgba> pixels);
    int BrushWidth() const { return m_brushWidth; }
    void SetPen(int pen);
    int Pen() const { return m_pen; }

    // One stamp of the brush centred on (px, py).
    void DrawBrush(int px, int py);
    // Stamps along the line from start to end, at every (brush width / 4 + 1)-th point from the start on.
    void DrawLine(int startX, int startY, int endX, int endY);
    // Whether a finger that moved from one sample to the next left a gap that a line must close.
    bool NeedsLine(float fromX, float fromY, float toX, float toY) const;

    // Whether any pixel of the cell is coloured. A cell reaching past the picture is cut to it.
    bool CheckPixels(int x, int y, int width, int height) const;
    // The part of the cells that hold colour; nothing passes when there are no cells.
    float Coverage(std::span<const Cell> cells) const;

    // At the close of a step: the light inside of the line art turns white where it was left unpainted, and pales
    // toward white where it was painted thinly.
    void FillIn();

private:
    // Where the row `row` of a rectangle starting at (x, y) begins in the buffers.
    int RowStart(int x, int y, int row) const;
    void Blend(Rgba& pixel, std::uint8_t brushAlpha) const;

    int m_width;
    int m_height;
    std::vector<Rgba> m_target;
    std::vector<Rgba> m_layer;

    int m_brushWidth = 0, m_brushHeight = 0;
    std::vector<Rgba> m_brush;
    int m_pen = -1;
    Rgba m_color{0, 0, 0, 0};
};

}  // namespace tuvo
