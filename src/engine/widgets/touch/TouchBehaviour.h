#pragma once

#include "engine/scene/Behaviour.h"

namespace engine {

// A behaviour that is told of touches on its object's widget. `TouchRouter::Current` tells more about the touch.
class TouchBehaviour : public Behaviour {
public:
    virtual void OnPress(bool /*pressed*/) {}
    // After the release of a touch that was not dragged far.
    virtual void OnClick() {}
    virtual void OnDragStart() {}
    virtual void OnDrag(Vec2 /*pixels*/) {}
    virtual void OnDragEnd() {}
    virtual void OnScroll(float /*notches*/) {}
    // A text input on the object gained or lost the focus.
    virtual void OnSelect(bool /*selected*/) {}

    // Whether it is also told of all but clicks on the widgets below its object.
    virtual bool WatchesChildren() const { return false; }
};

}  // namespace engine
