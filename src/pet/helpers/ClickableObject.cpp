/*
 * Follows one press from touch down to release and calls OnClick if it stayed within the drag
 * threshold and no widget covers the release point.
 */
#include "pet/helpers/ClickableObject.h"

#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace tuvo {

REGISTER_BEHAVIOUR(ClickableObject);

void ClickableObject::Describe(Fields& fields) { fields.Add("TouchDragThreshold", TouchDragThreshold); }

bool ClickableObject::IsUnder(Vec2 pointer) const {
    const Ref<Camera> camera = Camera::Main();
    const std::optional<RayHit> hit = camera ? Physics::Raycast(camera->ScreenRay(pointer)) : std::nullopt;
    // The first thing hit must be this very object, so a collider in front blocks the press.
    return hit && &hit->Target->Object() == &Object();
}

void ClickableObject::Tick() {
    const Vec2 pointer = Input::PointerPosition();
    if (Input::PointerPressed() && IsUnder(pointer)) currentTouch = TouchInfo{pointer};
    if (!currentTouch) return;
    // Once set, the drag mark stays, even if the pointer returns to its start.
    if (glm::distance(pointer, currentTouch->start) > TouchDragThreshold) currentTouch->dragStart = true;
    if (!Input::PointerReleased()) return;

    const bool dragged = std::exchange(currentTouch, std::nullopt)->dragStart;
    // The widget named TouchController does not count as cover.
    const Ref<Widget> cover = TouchRouter::HitTest(pointer);
    if (!dragged && (!cover || cover->Object().Name == "TouchController")) OnClick();
}

}  // namespace tuvo
