#pragma once

#include <optional>

#include "engine/render/Canvas.h"
#include "engine/scene/SceneObject.h"

namespace engine {

class Painter;

// A point of a rectangle.
enum class Pivot { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
constexpr std::string_view EnumNames(Pivot) {
    return "TopLeft Top TopRight Left Center Right BottomLeft Bottom BottomRight";
}
// From (0, 0) at the bottom left to (1, 1) at the top right.
Vec2 FractionOf(Pivot pivot);

enum class Stretch { None, Horizontal, Vertical, Both };
constexpr std::string_view EnumNames(Stretch) { return "None Horizontal Vertical Both"; }

// A rectangle of the interface, and the base of everything that is drawn or touched there. Widgets are drawn in the
// order of the tree, and pass their alpha, depth and greying on to those below them.
class Widget : public Drawable, public DrawGroup {
public:
    Color Tint;  // "color" in content
    // Higher is drawn later and touched first, within one panel depth.
    int Depth = 0;
    bool Greyed = false;
    // click="OnOk"; the handler may take the clicked object.
    HandlerCall Click;
    // Takes only the touches that no other widget of any camera wants, as a full-screen touch catcher should.
    bool Backdrop = false;
    // Scales the picture of the widget and of those below it; layout and touches do not see it.
    float VisualScale = 1;

    void Describe(Fields& fields) override;
    void OnLoaded() override;

    float Alpha() const { return Tint.a; }
    void SetAlpha(float alpha) { Tint.a = alpha; }

    // Size and place. The pivot is the point of the rectangle at which the object lies.
    virtual Vec2 Size() const { return m_size; }
    float Width() const { return Size().x; }
    float Height() const { return Size().y; }
    void SetSize(Vec2 size) { m_size = size; }
    void SetWidth(float width) { m_size.x = width; }
    void SetHeight(float height) { m_size.y = height; }
    Pivot GetPivot() const { return m_pivot; }
    void SetPivot(Pivot pivot);  // the rectangle stays where it is
    Rect LocalRect() const;
    // The rectangle around the shown widgets at and below `object`, in the space of `space`.
    static std::optional<Rect> BoundsOf(const SceneObject& object, const SceneObject& space,
                                        Hidden hidden = Hidden::Skip);

    // Anchors: with anchor="TopRight", `at` counts from that point of the nearest widget above that has a size (the
    // screen when there is none); stretch="Both" with margin="left bottom right top" fills it. They are applied when
    // that rectangle changes, so code and tweens may move an anchored widget.
    bool IsAnchored() const { return m_anchor || m_stretch != Stretch::None; }
    // How far an edge lies above the line that it is anchored to.
    float TopOffset() const;
    float BottomOffset() const;
    void SetVerticalOffsets(float bottom, float top);
    void UpdateAnchors();
    static void UpdateChangedAnchors();

    // Unless it is told (touch="true" or "false"), a widget takes touches when something on its object reacts to them.
    bool Touchable() const;
    void SetTouchable(bool touchable) { m_touchable = touchable; }
    Rect TouchRect() const;  // its rectangle grown by touch-margin

    // The top widget of a tree draws all of it, on its own layer. Models lie just over the nearest widget above them
    // and all that is below it.
    bool IsTop() const;
    void Draw(Canvas& canvas) override;
    Placement PlaceModels() const override { return m_modelPlacement; }
    virtual void Paint(Painter&) const {}
    // Paints into the atlas now what `Paint` will need, if it can tell without being shown. False when there was
    // nothing left to paint.
    virtual bool PaintAhead() const { return false; }

protected:
    void OnActivate() override;
    void OnDeactivate() override;

    // How far the rectangle is shifted against the object.
    virtual Vec2 RectShift() const { return {0, 0}; }
    // Zero on an axis whose size was left open.
    Vec2 GivenSize() const { return m_size; }

private:
    Rect RestingRect() const;
    Rect AnchorFrame() const;

    Vec2 m_size{0};
    Pivot m_pivot = Pivot::Center;
    std::optional<Pivot> m_anchor;
    Vec2 m_anchorOffset{0};
    Stretch m_stretch = Stretch::None;
    Vec4 m_margin{0};
    Rect m_appliedFrame;
    std::optional<bool> m_touchable;
    float m_touchMargin = 0;
    Placement m_modelPlacement;
};

}  // namespace engine
