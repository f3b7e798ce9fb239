#pragma once

#include "engine/widgets/touch/TouchBehaviour.h"
#include "framework/Prelude.h"

namespace tuvo {

// The area over the pet in which a swipe to the left shows the next item, and one to the right the previous.
class WardrobeScroll : public TouchBehaviour {
public:
    void OnPress(bool pressed) override;

private:
    std::optional<int> mDragID;
    Vec3 mLastPos{0};
};

}  // namespace tuvo
