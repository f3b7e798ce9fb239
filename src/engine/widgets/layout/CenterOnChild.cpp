/*
 * Springs a scroll view to one of the children when a drag ends, and confines the view's centre to
 * the stretch between the outermost active children. Places and offsets are compared along the
 * scroll axis in the panel's own space, so they can be subtracted directly. The choice starts from
 * where the glide would end, not from where the finger let go.
 */
#include "engine/widgets/layout/CenterOnChild.h"

namespace engine {

// A page that was dragged this far gives way to the next.
static constexpr float PageThreshold = 50;

REGISTER_BEHAVIOUR(CenterOnChild);

void CenterOnChild::Describe(Fields& fields) { fields.Add("SpringStrength", SpringStrength).Add("Paging", Paging); }

ScrollView& CenterOnChild::Scroll() const { return *Object().GetInParents<ScrollView>(); }
float CenterOnChild::PlaceOf(const SceneObject& child) const { return Scroll().PlaceOf(child)[Scroll().AxisIndex()]; }

void CenterOnChild::OnBegin() {
    if (const Ref<Grid> grid = Object().Get<Grid>()) grid->Reposition();
    Scroll().DragFinished.Add({this, &CenterOnChild::Recenter});
    // A range that is already set, such as that of a `WrapContent`, stays in force.
    if (!Scroll().RangeOverride) Scroll().RangeOverride = {this, &CenterOnChild::Range};
    if (!m_centered) Recenter();
}

std::vector<Ref<SceneObject>> CenterOnChild::ChildrenInOrder() const {
    std::vector<Ref<SceneObject>> children = Object().Children();
    std::erase_if(children, [](const Ref<SceneObject>& child) { return !child->ActiveSelf(); });
    std::ranges::sort(children, {}, [this](const Ref<SceneObject>& child) { return PlaceOf(*child); });
    return children;
}

Vec2 CenterOnChild::Range() const {
    // Starts inverted, so without an active child x stays above y and the range falls back to 0.
    Vec2 range(INFINITY, -INFINITY);
    for (const auto& child : Object().OwnedChildren()) {
        if (!child->ActiveSelf()) continue;
        const float place = PlaceOf(*child);
        range = {std::min(range.x, place), std::max(range.y, place)};
    }
    return range.x <= range.y ? range : Vec2(0);
}

void CenterOnChild::CenterOn(Ref<SceneObject> child) {
    m_centered = child;
    Scroll().SpringTo(Scroll().PlaceOf(*child), SpringStrength);
    Centered(child);
}

void CenterOnChild::Recenter() {
    const std::vector<Ref<SceneObject>> children = ChildrenInOrder();
    if (children.empty()) return;
    const float heading = Scroll().RestingOffset()[Scroll().AxisIndex()];
    // A centred child that has since been hidden is not found, and the nearest one is taken
    // instead.
    auto chosen = std::ranges::find(children, m_centered);
    if (Paging && chosen != children.end()) {
        // With the chosen child at 200 and a heading of 260, 60 exceeds the threshold and the next
        // child is taken, even if it lies at 500.
        const float dragged = heading - PlaceOf(**chosen);
        if (dragged > PageThreshold && chosen + 1 != children.end()) ++chosen;
        if (dragged < -PageThreshold && chosen != children.begin()) --chosen;
    } else {
        chosen = std::ranges::min_element(children, {},
                                          [&](const auto& child) { return std::abs(PlaceOf(*child) - heading); });
    }
    CenterOn(*chosen);
}

}  // namespace engine
