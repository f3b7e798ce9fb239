#pragma once

#include "engine/widgets/Widget.h"

namespace engine {

// A layer of widgets, such as a window, that can clip them to its rectangle. Panels are ordered by sorting order and
// then by depth; a nested panel adds its own to those of the panels above it.
class Panel : public Widget {
public:
    int SortingOrder = 0;
    bool Clip = false;
    // Where the clip rectangle lies in the panel's own space. A scroll view moves the panel one way and this the other.
    Vec2 ClipOffset{0};

    void Describe(Fields& fields) override;

protected:
    Vec2 RectShift() const override { return ClipOffset; }
};

}  // namespace engine
