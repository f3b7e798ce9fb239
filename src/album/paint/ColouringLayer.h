#pragma once

#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/Texture.h"
#include "framework/Prelude.h"

namespace tuvo {

// The colour a player lays on one part of a page: a layer of the part texture's size, shown under its lines, painted
// by stamping a brush with a pen. The stamps and the fill-in work on the pixels in memory; `Apply` hands them to the
// layer's texture, once for a whole touch rather than once for each stamp.
class ColouringLayer {
public:
    using Color32 = engine::Rgba;

    // A blank layer over `part`, the line art of a part.
    void Reset(std::shared_ptr<engine::Texture> part);
    // No part and no layer, as before the first.
    void Clear();

    // The brush, a stamp whose alpha says how firmly each of its pixels lays colour.
    void SetBrush(const engine::Texture& brush);
    // Until a pen is chosen the brush lays nothing; the eraser lays the clear colour it is given.
    void SetPen(Color32 colour, bool eraser);
    void EraserOff() { m_EraserModel = false; }
    bool Erasing() const { return m_EraserModel; }
    int BrushWidth() const { return m_BrushWidth; }

    // One stamp centred on a pixel of the part. Rows after the first start one pixel on, and never past the start of
    // the top row's last pixel but one; what lies outside the part's lines takes no colour.
    void Stamp(int px, int py);
    // Stamps at every (brush width / 4 + 1)-th point of the straight way between two points, the start counted first.
    void StampLine(Vec2 start, Vec2 end);
    // At the close of a step: the light inside of the part turns white where it was left unpainted, and pales toward
    // white where it was painted thinly. Applied at once.
    void FillIn();
    void Apply();

    // Whether any pixel of the cell is coloured, read row by row as a stamp lays them. A cell reaching past the layer
    // is cut to it.
    bool AnyColoured(int startx, int starty, int width, int height) const;

    const std::shared_ptr<engine::Texture>& TargetTex() const { return m_TargetTex; }
    const std::shared_ptr<engine::Texture>& DrawingTex() const { return m_DrawingTex; }
    Vec2 Size() const { return Vec2(m_TargetTexWidth, m_TargetTexHeight); }
    std::vector<Color32>& DrawingPixels() { return m_DrawingPiexls; }
    const std::vector<Color32>& DrawingPixels() const { return m_DrawingPiexls; }

    // A brush of our own: a round stamp, solid inside and soft at its rim.
    static std::shared_ptr<engine::Texture> RoundBrush(int size);

private:
    int RowStart(int x, int y, int row) const;
    void Blend(Color32& pixel, std::uint8_t brushAlpha) const;

    std::shared_ptr<engine::Texture> m_TargetTex, m_DrawingTex;
    std::vector<Color32> m_TargetPixels, m_DrawingPiexls;
    int m_TargetTexWidth = 0, m_TargetTexHeight = 0;
    std::vector<Color32> m_BrushPiexls;
    int m_BrushWidth = 0, m_BrushHeight = 0, m_BrushHalfWidth = 0, m_BrushHalfHeight = 0;
    bool m_HasPen = false, m_EraserModel = false;
    Color32 m_CurColor{0, 0, 0, 0};
};

}  // namespace tuvo
