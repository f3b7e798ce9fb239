#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Turns a press on its object's collider into a click, unless the pointer is dragged or let go over a widget.
class ClickableObject : public Behaviour {
public:
    float TouchDragThreshold = 20;  // pixels

    void Describe(Fields& fields) override;
    virtual void OnClick() {}

protected:
    void Tick() override;

private:
    struct TouchInfo {
        Vec2 start;
        bool dragStart = false;
    };

    bool IsUnder(Vec2 pointer) const;

    std::optional<TouchInfo> currentTouch;
};

}  // namespace tuvo
