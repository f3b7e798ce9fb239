/*
 * Turns drags, wheel notches and spring targets into one offset along the scroll axis. A drag
 * moves the content at once, while `LateTick` derives a velocity from it and, once the finger is
 * gone, either approaches the target or glides on. Changes of the offset go through `SetOffset`,
 * which keeps the object's position and the panel's `ClipOffset` in step and then raises `Moved`.
 * `DragScroll` passes the touches of a widget outside the view on to the same methods.
 */
#include "engine/widgets/layout/ScrollView.h"

#include "engine/content/ObjectLoader.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace engine {
namespace {

constexpr float Friction = 4;  // per second
// Exponential decay does not reach 0 by itself, so a slower glide is stopped.
constexpr float RestingSpeed = 10;
constexpr float RestingDistance = 0.5f;
constexpr float ReturnStrength = 12;
constexpr float DragPastEnd = 0.4f;
constexpr float UnitsPerNotch = 90;

const bool registered = ObjectLoader::AddObjectElement("scroll", {"Panel", "ScrollView"});

// The exponent makes the result independent of the frame rate: two steps of 0.01 seconds go as far
// as one of 0.02. Close to the end it returns `to` exactly, which `LateTick` needs to see that a
// spring has arrived.
float Approach(float from, float to, float strength, float seconds) {
    const float next = Lerp(from, to, 1 - std::exp(-strength * seconds));
    return std::abs(next - to) < RestingDistance ? to : next;
}

}  // namespace

REGISTER_BEHAVIOUR(ScrollView);
REGISTER_BEHAVIOUR(DragScroll);

void ScrollView::Describe(Fields& fields) { fields.Add("Movement", Movement).Add("Padding", Padding); }

Panel& ScrollView::View() const { return *Object().Get<Panel>(); }
float ScrollView::Offset() const { return View().ClipOffset[AxisIndex()]; }

void ScrollView::OnActivate() {
    View().Clip = true;
    m_dragging = false;
    // Makes the first glide put the content in range at once instead of springing there.
    m_settled = false;
    m_velocity = 0;
}

Rect ScrollView::ContentBounds(Hidden hidden) const {
    std::optional<Rect> bounds;
    for (const auto& child : Object().OwnedChildren()) {
        if (!child->ActiveSelf() && hidden == Hidden::Skip) continue;
        // A widget that only catches drags follows the content, so it cannot be part of it.
        if (const Ref<DragScroll> catcher = child->Get<DragScroll>(); catcher && catcher->isAutoSetCollider) continue;
        if (const auto rect = Widget::BoundsOf(*child, Object(), hidden))
            bounds = bounds ? Union(*bounds, *rect) : rect;
    }
    return bounds.value_or(Rect());
}

Vec2 ScrollView::PlaceOf(const SceneObject& object) const {
    Vec3 place(0);
    // Climbs towards the panel and applies each object's scale, rotation and position in turn; the
    // first round turns the origin into the object's local position.
    for (const SceneObject* at = &object; at && at != &Object(); at = at->Parent().Get()) {
        place = at->LocalPosition() + at->LocalRotation() * (place * at->LocalScale());
    }
    return Vec2(place);
}

Vec2 ScrollView::Range() const {
    if (RangeOverride) return RangeOverride();
    const int axis = AxisIndex();
    const Rect content = ContentBounds();
    const Rect view = View().LocalRect();
    // Without the offset, the view's edges are relative to its centre. For content from 0 to 1000,
    // a view 300 long and no padding, the centre may go from 150 to 850.
    const float low = content.Min()[axis] - Padding - (view.Min()[axis] - Offset());
    const float high = content.Max()[axis] + Padding - (view.Max()[axis] - Offset());
    // Content that fits stays where it was laid out, if that is in view.
    return low <= high ? Vec2(low, high) : Vec2(std::clamp(0.f, high, low));
}

void ScrollView::SetOffset(float offset) {
    Vec2 step(0);
    step[AxisIndex()] = offset - Offset();
    // Keeps `Moved` quiet while the view rests.
    if (step == Vec2(0)) return;
    View().ClipOffset[AxisIndex()] = offset;
    // The step is in the panel's space, but the local position is in the parent's, hence the scale
    // and rotation.
    Object().SetLocalPosition(Object().LocalPosition() -
                              Object().LocalRotation() * (Vec3(step, 0) * Object().LocalScale()));
    Moved();
}

void ScrollView::ResetPosition() {
    // The range is measured from the children, so the grids have to place them first.
    for (const Ref<Grid>& grid : Object().GetAllInChildren<Grid>()) grid->Reposition();
    const Vec2 range = Range();
    // Y grows upwards, so the top is the high end of a vertical range. A list without ends has an
    // infinite range and starts at 0.
    const float start = Movement == Axis::Horizontal ? range.x : range.y;
    MoveRelative(Vec2(Offset() - (std::isinf(start) ? 0 : start)));
}

void ScrollView::MoveRelative(Vec2 distance) {
    m_target.reset();
    m_velocity = 0;
    SetOffset(Offset() - distance[AxisIndex()]);
}

void ScrollView::SpringTo(Vec2 clipOffset, float strength) {
    m_target = clipOffset[AxisIndex()];
    m_strength = strength;
    m_velocity = 0;
}

Vec2 ScrollView::RestingOffset() const {
    Vec2 offset = View().ClipOffset;
    // A velocity that decays at the rate `Friction` still covers velocity / `Friction`: 800 units
    // per second go 200 further. The range is not considered.
    offset[AxisIndex()] = m_target.value_or(Offset() + m_velocity / Friction);
    return offset;
}

void ScrollView::OnPress(bool pressed) {
    // Stops a glide but not a spring, which goes on until a drag starts.
    if (pressed) m_velocity = 0;
}

void ScrollView::OnDragStart() {
    m_dragging = true;
    m_dragged = 0;
    m_target.reset();
}

void ScrollView::OnDrag(Vec2 pixels) {
    const auto to = TouchRouter::LocalPoint(Object(), TouchRouter::LastPosition());
    // Both points are converted with the object where it is now, because each step moves the
    // object itself.
    const auto from = TouchRouter::LocalPoint(Object(), TouchRouter::LastPosition() - pixels);
    if (!m_dragging || !to || !from) return;
    const Vec2 range = Range();
    const bool pastEnd = Offset() < range.x || Offset() > range.y;
    const float step = (*from - *to)[AxisIndex()] * (pastEnd ? DragPastEnd : 1);
    // Sums up the moves of a frame, from which `LateTick` gets the velocity.
    m_dragged += step;
    SetOffset(Offset() + step);
}

void ScrollView::OnDragEnd() {
    // Raises the event once for a started drag, and clears the flag before listeners run.
    if (std::exchange(m_dragging, false)) DragFinished();
}

void ScrollView::OnScroll(float notches) {
    const float step = notches * UnitsPerNotch * (Movement == Axis::Vertical ? 1 : -1);
    const Vec2 range = Range();
    // Counts from a pending target, so quick notches add up: two from rest at 0 aim at 180, not at
    // 90 and a bit.
    SpringTo(Vec2(std::clamp(m_target.value_or(Offset()) + step, range.x, range.y)), ReturnStrength);
    // Lets a listener such as `CenterOnChild` replace the new target with one of its own.
    DragFinished();
}

void ScrollView::LateTick() {
    const float seconds = Clock::UnscaledDeltaTime();
    if (seconds <= 0) return;
    if (m_dragging) {
        // Blending evens out jerky input. A frame without movement leaves 40% of the velocity, so
        // a finger that pauses before it lifts does not fling the content.
        m_velocity = Lerp(m_velocity, std::exchange(m_dragged, 0) / seconds, 0.6f);
    } else if (m_target) {
        SetOffset(Approach(Offset(), *m_target, m_strength, seconds));
        if (m_target == Offset()) m_target.reset();
    } else {
        Glide(seconds);
    }
    m_settled = true;
}

void ScrollView::Glide(float seconds) {
    if (!m_settled) {
        for (const Ref<Grid>& grid : Object().GetAllInChildren<Grid>()) grid->Reposition();
    }
    const Vec2 range = Range();
    const float moved = Offset() + m_velocity * seconds;
    const float inside = std::clamp(moved, range.x, range.y);
    // Past an end the velocity dies down eight times as fast, while `Approach` pulls the content
    // back.
    m_velocity *= std::exp(-(moved == inside ? Friction : 8 * Friction) * seconds);
    if (std::abs(m_velocity) < RestingSpeed) m_velocity = 0;
    SetOffset(m_settled ? Approach(moved, inside, ReturnStrength, seconds) : inside);
}

void DragScroll::Describe(Fields& fields) {
    fields.Optional("Target", Target).Add("isAutoSetCollider", isAutoSetCollider);
}

void DragScroll::OnBegin() {
    if (!Target) Target = Object().GetInParents<ScrollView>();
    if (isAutoSetCollider) StartRoutine(DelaySetCollider());
}

Routine DragScroll::DelaySetCollider() {
    co_await NextFrame();
    AutoSetCollider();
}

void DragScroll::AutoSetCollider() {
    if (!Target) return;
    const Rect content = Target->ContentBounds();
    const Rect view = Target->View().LocalRect();
    Vec2 center = content.Center();
    for (const int axis : {0, 1}) {
        // The area is as large as the view along an axis where the content is smaller, so there it
        // takes the view's centre too.
        if (content.Size()[axis] < view.Size()[axis]) center[axis] = view.Center()[axis];
    }
    Widget& area = *Object().GetOrAdd<Widget>();
    area.SetPivot(Pivot::Center);
    area.SetSize(glm::max(content.Size(), view.Size()));
    area.Depth = -1;
    Object().SetPosition(Target->Object().ToWorld(Vec3(center, 0)));
}

// A view above the object already hears of its touches through `WatchesChildren`; forwarding them
// would deliver them twice.
bool DragScroll::Forwards() const { return Target && !Object().IsWithin(Target->Object()); }

void DragScroll::OnPress(bool pressed) {
    if (Forwards()) Target->OnPress(pressed);
}

void DragScroll::OnDragStart() {
    if (Forwards()) Target->OnDragStart();
}

void DragScroll::OnDrag(Vec2 pixels) {
    if (Forwards()) Target->OnDrag(pixels);
}

void DragScroll::OnDragEnd() {
    if (Forwards()) Target->OnDragEnd();
}

void DragScroll::OnScroll(float notches) {
    if (Forwards()) Target->OnScroll(notches);
}

}  // namespace engine
