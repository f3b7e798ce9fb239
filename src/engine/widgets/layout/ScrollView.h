#pragma once

#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Grid.h"
#include "engine/widgets/touch/TouchBehaviour.h"

namespace engine {

// Scrolls the widgets of the clipping panel on its object, with momentum and a spring at both ends. Drags on any of
// those widgets reach it. Scrolling moves the panel and, by as much the other way, its `ClipOffset`.
class ScrollView : public TouchBehaviour {
public:
    Axis Movement = Axis::Vertical;
    // Room left before and after the content.
    float Padding = 0;
    Event<> Moved;
    Event<> DragFinished;

    void Describe(Fields& fields) override;

    Panel& View() const;
    // In the panel's own space.
    Rect ContentBounds(Hidden hidden = Hidden::Skip) const;
    // Where an object below it lies in the panel's own space.
    Vec2 PlaceOf(const SceneObject& object) const;
    int AxisIndex() const { return Movement == Axis::Horizontal ? 0 : 1; }

    // Back to the top or the left end.
    void ResetPosition();
    // Moves the content at once and ends any glide.
    void MoveRelative(Vec2 distance);
    // Glides until the view's centre is at this point of the panel's own space.
    void SpringTo(Vec2 clipOffset, float strength = 8);

    // Replaces the range of the view's centre along the axis, which otherwise follows from the content.
    Delegate<Vec2()> RangeOverride;
    // Where the glide after a drag would come to rest.
    Vec2 RestingOffset() const;

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vec2 pixels) override;
    void OnDragEnd() override;
    void OnScroll(float notches) override;
    bool WatchesChildren() const override { return true; }

private:
    void OnActivate() override;
    void LateTick() override;

    float Offset() const;
    void SetOffset(float offset);
    Vec2 Range() const;
    void Glide(float seconds);

    bool m_dragging = false;
    bool m_settled = false;
    float m_velocity = 0;
    float m_dragged = 0;
    std::optional<float> m_target;
    float m_strength = 8;
};

// Hands the drags on a widget to a scroll view that it does not lie in.
class DragScroll : public TouchBehaviour {
public:
    Ref<ScrollView> Target;
    // Grows the widget over the whole content, or at least the whole view, one frame after it begins.
    bool isAutoSetCollider = false;

    void Describe(Fields& fields) override;
    void AutoSetCollider();

    void OnPress(bool pressed) override;
    void OnDragStart() override;
    void OnDrag(Vec2 pixels) override;
    void OnDragEnd() override;
    void OnScroll(float notches) override;

private:
    void OnBegin() override;
    Routine DelaySetCollider();
    bool Forwards() const;
};

}  // namespace engine
