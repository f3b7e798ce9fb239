#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

struct SpriteInfo;

enum class FillMode { None, Horizontal, Vertical, Radial };
constexpr std::string_view EnumNames(FillMode) { return "None Horizontal Vertical Radial"; }

// A named picture of the sprite sheets, sliced when it has a border. Without a size it has the picture's own.
class Sprite : public Widget {
public:
    std::string Atlas;  // tried first; the other sheets follow
    // Shows only a part: from the left, from the bottom, or clockwise from the top.
    FillMode Fill = FillMode::None;
    float FillAmount = 1;
    bool InvertFill = false;
    bool FlipX = false;
    bool FlipY = false;
    // Keeps the picture's proportions inside the widget's rectangle.
    bool Fit = false;
    // When set, the natural size is scaled down to fit into this.
    Vec2 MaxSize{0};

    void Describe(Fields& fields) override;
    void OnLoaded() override;
    Vec2 Size() const override;
    void Paint(Painter& painter) const override;

    // "sprite" in content. An empty name shows nothing.
    const std::string& SpriteName() const { return m_spriteName; }
    void SetSpriteName(std::string_view name);
    void UseNaturalSize() { SetSize({0, 0}); }

    bool PaintAhead() const override;

protected:
    virtual void PaintPicture(Painter& painter) const;

private:
    Vec2 NaturalSize() const;
    const SpriteInfo* Info() const;
    // Within the widget's rectangle, and the size that the library paints it at.
    Vec2 DrawnSize(const SpriteInfo& info) const;
    static bool IsSliced(const SpriteInfo& info);
    Vec2 PaintedSize(const SpriteInfo& info) const;

    std::string m_spriteName;
};

}  // namespace engine
