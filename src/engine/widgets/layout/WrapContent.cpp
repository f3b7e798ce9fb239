/*
 * Reuses a few children as the rows of a long list by moving them in whole multiples of their
 * number. `ResetItems` places them and hooks `Wrap` to the scroll view's `Moved`; from then on a
 * child's item is read back from its local position, so nothing else may move the children along
 * the axis.
 */
#include "engine/widgets/layout/WrapContent.h"

namespace engine {

REGISTER_BEHAVIOUR(WrapContent);

void WrapContent::Describe(Fields& fields) { fields.Add("ItemSize", ItemSize).Add("ItemCount", ItemCount); }

ScrollView& WrapContent::Scroll() const { return *Object().GetInParents<ScrollView>(); }
Vec2 WrapContent::Step() const {
    return Scroll().Movement == Axis::Horizontal ? Vec2(ItemSize, 0) : Vec2(0, -ItemSize);
}

void WrapContent::OnBegin() {
    if (!m_placed) ResetItems();
}

void WrapContent::ResetItems() {
    m_placed = true;
    Scroll().Moved.Add({this, &WrapContent::Wrap});
    Scroll().RangeOverride = {this, &WrapContent::Range};
    int item = 0;
    for (const Ref<SceneObject>& child : Object().Children()) {
        if (ItemCount > 0) child->SetActive(item < ItemCount);
        if (child->ActiveSelf()) Place(child, item++);
    }
    Wrap();
}

Vec2 WrapContent::Range() const {
    if (ItemCount == 0) return {-INFINITY, INFINITY};
    const int axis = Scroll().AxisIndex();
    const float view = Scroll().View().Size()[axis];
    const float direction = glm::sign(Step()[axis]);
    // At the start, item 0 touches the view's edge: with items of 100 and a vertical view of 500,
    // the centre is 200 below the object.
    const float start = Scroll().PlaceOf(Object())[axis] + direction * (view - ItemSize) / 2;
    const float end = start + direction * std::max(0.f, ItemCount * ItemSize - view);
    return {std::min(start, end), std::max(start, end)};
}

void WrapContent::Wrap() {
    std::vector<Ref<SceneObject>> children = Object().Children();
    std::erase_if(children, [](const Ref<SceneObject>& child) { return !child->ActiveSelf(); });
    const int count = static_cast<int>(children.size());
    const int axis = Scroll().AxisIndex();
    const float middle = (Scroll().View().ClipOffset - Scroll().PlaceOf(Object()))[axis] / Step()[axis];
    // Spreads the children evenly around the middle: 7 children around item 10.2 stand for items 7
    // to 13.
    int first = static_cast<int>(std::lround(middle - (count - 1) / 2.f));
    if (ItemCount > 0) first = std::clamp(first, 0, std::max(0, ItemCount - count));

    for (const Ref<SceneObject>& child : children) {
        const int item = static_cast<int>(std::lround(child->LocalPosition()[axis] / Step()[axis]));
        // Adding `count` keeps the remainder positive. With `first` 7 and 7 children, item 3 gives
        // -4, then 3, and becomes item 10.
        const int wrapped = first + ((item - first) % count + count) % count;
        if (wrapped != item) Place(child, wrapped);
    }
}

void WrapContent::Place(Ref<SceneObject> child, int item) {
    child->SetLocalPosition(Vec3(Step() * static_cast<float>(item), 0));
    ItemPlaced(child, item);
}

}  // namespace engine
