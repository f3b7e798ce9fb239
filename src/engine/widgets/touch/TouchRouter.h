#pragma once

#include <optional>
#include <vector>

#include "engine/widgets/Widget.h"

namespace engine {

class Camera;

// A touch on its way to the widget that it began on.
struct RoutedTouch {
    int Id = 0;
    Vec2 Position{0};  // screen pixels
    Vec2 Delta{0};
    Vec2 TotalDelta{0};
    Ref<SceneObject> Pressed;  // null when it hit no widget
    bool Dragging = false;
    // Until it has gone too far from where it came down, its lift is a click.
    bool MayClick = true;
    // Set while the notices of a finger that was cut short are delivered, such as one that a window came over since it
    // came down: it ends as a lift that acts on nothing, and no click follows.
    bool Canceled = false;
};

}  // namespace engine

// Turns raw touches into press, click, drag and scroll notices for the topmost widget under each. A finger that a
// window has come over since it came down ends there, cancelled, whatever its widget: the player can no longer see what
// it touched.
namespace engine::TouchRouter {

// The touch whose notice is being delivered; null at other times.
const RoutedTouch* Current();
Vec2 LastPosition();
int TouchCount();
// Ends the presses in progress as cancelled, without a click; their fingers do nothing more until they are lifted.
void ReleaseTouches();
// Whether fingers after the first are routed too. On at first.
void SetMultiTouch(bool allowed);

// A copy of every press and release, wherever it lands, sent before the widget's own notice.
Event<bool>& AnyPress();

// The topmost touchable widget at a screen point, or null.
Ref<Widget> HitTest(Vec2 screenPoint);
// The same for many points, valid while nothing on the screen changes.
std::function<Ref<Widget>(Vec2)> HitTester();
// The frontmost camera that draws the object's layer, or null.
Ref<Camera> CameraOf(const SceneObject& object);
// Where a screen point lies in the object's own plane.
std::optional<Vec2> LocalPoint(const SceneObject& object, Vec2 screenPoint);

// What the player can see of a widget, in screen pixels.
struct ShownWidget {
    Ref<Widget> Target;
    Rect Area;
};
// Every active widget that is not transparent, clipped away or off the screen, from the back to the front. Covered
// ones are included: ask HitTest.
std::vector<ShownWidget> ShownWidgets();

}  // namespace engine::TouchRouter
