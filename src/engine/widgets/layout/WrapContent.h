#pragma once

#include "engine/widgets/layout/ScrollView.h"

namespace engine {

// A long list from few rows: as the scroll view above it moves, children that leave at one end return at the other.
// Item 0 lies at the object, the following ones below it or to its right.
class WrapContent : public Behaviour {
public:
    float ItemSize = 100;
    // 0 for a list without ends.
    int ItemCount = 0;
    // A child now stands for this item.
    Event<Ref<SceneObject>, int> ItemPlaced;

    void Describe(Fields& fields) override;
    // Puts the children at the first items, in their order.
    void ResetItems();
    void Wrap();

private:
    void OnBegin() override;
    ScrollView& Scroll() const;
    Vec2 Step() const;
    Vec2 Range() const;
    void Place(Ref<SceneObject> child, int item);

    bool m_placed = false;
};

}  // namespace engine
