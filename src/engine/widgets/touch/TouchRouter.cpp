/*
 * Turns each frame's touches into calls on touch behaviours. A finger is bound to the frontmost
 * touchable widget where it comes down, and its drags and release go there wherever it moves. A
 * window that comes over it cancels it, which ends its drag and press without a click. Notices run
 * code that may hide widgets or release all touches, so the steps here take a finger out of the
 * map before its last notices and check the map again after others. Hit tests share the same order
 * of widgets.
 */
#include "engine/widgets/touch/TouchRouter.h"

#include <set>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/ActiveList.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/WidgetTree.h"
#include "engine/widgets/touch/TouchBehaviour.h"

namespace engine::TouchRouter {
namespace {

// In interface units.
constexpr float DragThreshold = 4;
// Larger than the drag threshold, so a touch that moves 10 units is dragged and still clicks.
constexpr float ClickTolerance = 24;

struct Finger : RoutedTouch {
    Ref<Widget> Target;
    // What lay in front of the target when the finger went down, such as its neighbours.
    std::vector<Ref<Widget>> InFront;
};

// Shared, so a finger outlives its removal from the map while its notices are still being sent.
std::map<int, std::shared_ptr<Finger>> fingers;
const RoutedTouch* current = nullptr;
// Clicks in this frame so far: the windows they open come over the other fingers before the frame is drawn.
int clicksThisFrame = 0;
Vec2 lastPosition{0};
bool multiTouch = true;

struct SeenWidget {
    PlacedWidget Placed;
    Camera* Viewer;
};

// From the back to the front.
std::vector<SeenWidget> SeenWidgets() {
    std::vector<SeenWidget> seen;
    for (const Widget* widget : ActiveList<Widget>::All()) {
        if (!widget->IsTop()) continue;
        const Ref<Camera> camera = Camera::ForLayer(widget->Object().Layer);
        if (!camera) continue;
        for (const PlacedWidget& placed : FlattenWidgets(*widget)) seen.push_back({placed, camera.Get()});
    }
    // Backdrops come first and so lie behind everything else; then the camera's depth decides,
    // then the order within the tree.
    std::ranges::stable_sort(seen, {}, [](const SeenWidget& one) {
        return std::tuple(!one.Placed.Target->Backdrop, one.Viewer->Depth, one.Placed.Order);
    });
    return seen;
}

std::optional<Vec2> PointInPlane(const SceneObject& object, Ray ray) {
    const Mat4& toWorld = object.WorldMatrix();
    // Solves position + x * right + y * up = origin + t * direction for x, y and t, and drops t.
    // The determinant is 0 when the ray runs parallel to the plane or the object is scaled to
    // nothing, so there is no single point.
    const glm::mat3 axes{Vec3(toWorld[0]), Vec3(toWorld[1]), -ray.Direction};
    if (glm::determinant(axes) == 0) return std::nullopt;
    return Vec2(glm::inverse(axes) * (ray.Origin - object.Position()));
}

bool Covers(const SeenWidget& seen, Vec2 screenPoint) {
    const Widget& widget = *seen.Placed.Target;
    const std::optional<Vec2> point = PointInPlane(widget.Object(), seen.Viewer->ScreenRay(screenPoint));
    if (!point || !widget.TouchRect().Contains(*point)) return false;
    // The clip rectangle is in world space, unlike the touch rectangle.
    return !seen.Placed.Clip || seen.Placed.Clip->Contains(Vec2(widget.Object().ToWorld(Vec3(*point, 0))));
}

enum class Reach { Own, Watchers };

std::vector<Ref<TouchBehaviour>> ReceiversOf(const Finger& finger, Reach reach) {
    std::vector<Ref<TouchBehaviour>> receivers;
    // Gathers the receivers before any of them is told, nearest object first, so a notice can
    // change the tree without disturbing this walk. A finger on no widget has none.
    for (Ref<SceneObject> object = finger.Pressed; object; object = object->Parent()) {
        for (const auto& behaviour : object->Behaviours()) {
            const Ref<TouchBehaviour> receiver = dynamic_cast<TouchBehaviour*>(behaviour.get());
            if (!receiver || !receiver->Enabled()) continue;
            if (object == finger.Pressed || receiver->WatchesChildren()) receivers.push_back(receiver);
        }
        if (reach == Reach::Own) break;
    }
    return receivers;
}

void Deliver(const Finger& finger, const std::function<void()>& notice) {
    // Taken beforehand, as the notice may destroy the object.
    const std::string where = finger.Pressed ? finger.Pressed->Path() : "A touch";
    // Notices can nest, for example when a handler calls `ReleaseTouches`, so the outer touch is
    // put back afterwards.
    const RoutedTouch* outer = std::exchange(current, &finger);
    Log::Guard(where, notice);
    current = outer;
}

void Send(const Finger& finger, Reach reach, const std::function<void(TouchBehaviour&)>& notice) {
    for (const Ref<TouchBehaviour>& receiver : ReceiversOf(finger, reach)) {
        // An earlier notice may have done away with this receiver.
        if (receiver) Deliver(finger, [&] { notice(*receiver); });
    }
}

// From the back to the front, those that a finger can reach.
std::vector<SeenWidget> TouchableWidgets() {
    std::vector<SeenWidget> seen = SeenWidgets();
    std::erase_if(seen,
                  [](const SeenWidget& one) { return one.Placed.OuterAlpha <= 0 || !one.Placed.Target->Touchable(); });
    return seen;
}

std::shared_ptr<Finger> FingerAt(int id, Vec2 position) {
    const auto finger = std::make_shared<Finger>();
    finger->Id = id;
    finger->Position = position;
    const std::vector<SeenWidget> seen = TouchableWidgets();
    const auto hit =
        std::find_if(seen.rbegin(), seen.rend(), [&](const SeenWidget& one) { return Covers(one, position); });
    if (hit == seen.rend()) return finger;
    finger->Target = hit->Placed.Target;
    finger->Pressed = finger->Target->Object();
    // The base of a reverse iterator is the element after the hit, which is the next one in front
    // of it.
    for (auto front = hit.base(); front != seen.end(); ++front) finger->InFront.push_back(front->Placed.Target);
    return finger;
}

// Whether two widgets lie in different windows: they meet, if at all, only at a tree's top or outside any widget.
bool ApartFrom(const Widget& one, const Widget& other) {
    std::set<const SceneObject*> above;
    for (Ref<SceneObject> object = one.Object(); object; object = object->Parent()) above.insert(object.Get());
    for (Ref<SceneObject> object = other.Object(); object; object = object->Parent()) {
        // The nearest common ancestor decides: two buttons of one window meet at that window's
        // widget, which is below the tree's top.
        if (!above.contains(object.Get())) continue;
        const Ref<Widget> meeting = object->Get<Widget>();
        return !meeting || meeting->IsTop();
    }
    return true;
}

// Whether a window has come over the finger since it came down, such as one that opened by itself, the one that its
// own press opened, or one that another finger's click opened: something of another window that was not in front of
// the finger's widget then lies in front of it now, where the finger came down, and takes touches there. What the
// widget's own window brings up under the finger, and windows behind the widget, leave the finger be.
bool CameOver(const Finger& finger, const std::vector<SeenWidget>& touchable) {
    const auto target =
        std::ranges::find(touchable, finger.Target, [](const SeenWidget& one) { return one.Placed.Target; });
    // A target that is hidden or no longer takes touches is missing from the list. That counts as
    // not covered, and the search below needs a valid place to start from.
    if (!finger.Target || target == touchable.end()) return false;
    const Vec2 pressedAt = finger.Position - finger.TotalDelta;
    return std::any_of(target + 1, touchable.end(), [&](const SeenWidget& one) {
        return std::ranges::count(finger.InFront, one.Placed.Target) == 0 && Covers(one, pressedAt) &&
               ApartFrom(*one.Placed.Target, *finger.Target);
    });
}

// Receivers hear the end of a drag before the release, and `AnyPress` comes before both.
void Lift(const Finger& finger) {
    Deliver(finger, [] { AnyPress()(false); });
    if (finger.Dragging) Send(finger, Reach::Watchers, [](TouchBehaviour& receiver) { receiver.OnDragEnd(); });
    Send(finger, Reach::Watchers, [](TouchBehaviour& receiver) { receiver.OnPress(false); });
}

// The finger ends where it is, with no click, and nothing it does after counts until it comes down again.
void Cancel(const std::shared_ptr<Finger>& finger) {
    // Erased first, so that handlers no longer count this finger and `ReleaseTouches` cannot lift
    // it again.
    fingers.erase(finger->Id);
    finger->Canceled = true;
    Lift(*finger);
}

bool EndIfCovered(const std::shared_ptr<Finger>& finger) {
    if (!finger->Target || !CameOver(*finger, TouchableWidgets())) return false;
    Cancel(finger);
    return true;
}

void EndCoveredFingers() {
    if (fingers.empty()) return;
    const std::vector<SeenWidget> touchable = TouchableWidgets();
    // Collected first because `Cancel` erases from the map that is being walked.
    std::vector<std::shared_ptr<Finger>> covered;
    for (const auto& [id, finger] : fingers) {
        if (CameOver(*finger, touchable)) covered.push_back(finger);
    }
    for (const std::shared_ptr<Finger>& finger : covered) Cancel(finger);
}

void Press(const Touch& touch) {
    // The ignored finger gets no entry, so its later moves and its release are dropped too.
    if (!multiTouch && !fingers.empty()) return;
    const auto finger = fingers[touch.Id] = FingerAt(touch.Id, touch.Position);
    Deliver(*finger, [] { AnyPress()(true); });
    // A listener may have released all touches; a press sent now would have no release after it.
    if (!fingers.contains(touch.Id)) return;
    Send(*finger, Reach::Watchers, [](TouchBehaviour& receiver) { receiver.OnPress(true); });
}

void Drag(Finger& finger, const Touch& touch) {
    finger.Position = touch.Position;
    finger.Delta = touch.Delta;
    finger.TotalDelta += touch.Delta;
    // The straight distance from where the finger came down, not the length of its path. Once it
    // has gone too far to click, coming back does not help.
    const float distance = glm::length(finger.TotalDelta) * WidgetRoot::UnitsPerPixel();
    if (distance > ClickTolerance) finger.MayClick = false;
    if (!finger.Pressed || !finger.Pressed->ActiveInScene()) return;
    if (!finger.Dragging) {
        if (distance < DragThreshold) return;
        finger.Dragging = true;
        // The first drag carries the movement held back by the threshold: after two moves of 3
        // units it reports 6.
        finger.Delta = finger.TotalDelta;
        Send(finger, Reach::Watchers, [](TouchBehaviour& receiver) { receiver.OnDragStart(); });
    }
    Send(finger, Reach::Watchers, [&](TouchBehaviour& receiver) { receiver.OnDrag(finger.Delta); });
}

void Release(const std::shared_ptr<Finger>& held) {
    // Checked before the finger is lifted, so that a window opened in the meantime prevents the
    // click.
    if (EndIfCovered(held)) return;
    const Finger& finger = *held;
    fingers.erase(finger.Id);
    Lift(finger);
    // Tested after `Lift`, whose handlers may have hidden or disabled the target.
    if (!finger.MayClick || !finger.Target || !finger.Target->IsActive() || !finger.Target->Touchable()) return;
    // A copy, since a receiver of the click may destroy the widget that holds it.
    const HandlerCall handler = finger.Target->Click;
    ++clicksThisFrame;
    Send(finger, Reach::Own, [](TouchBehaviour& receiver) { receiver.OnClick(); });
    Deliver(finger, [&] { handler({finger.Pressed}); });
}

void Route(const Touch& touch) {
    lastPosition = touch.Position;
    if (touch.Phase == TouchPhase::Began) return Press(touch);
    const auto found = fingers.find(touch.Id);
    if (found == fingers.end()) return;
    const std::shared_ptr<Finger> finger = found->second;
    // `RouteFrame` has already looked for covered fingers, so another look is needed only after a
    // click in this frame.
    if (clicksThisFrame > 0 && EndIfCovered(finger)) return;
    // A touch can move and end in one frame, so the movement is delivered before the release.
    if (touch.Delta != Vec2(0)) Drag(*finger, touch);
    if (touch.Phase == TouchPhase::Ended && fingers.contains(touch.Id)) Release(finger);
}

void RouteFrame() {
    Input::BeginFrame();
    clicksThisFrame = 0;
    EndCoveredFingers();
    for (const Touch& touch : std::vector(Input::Touches())) Route(touch);
    if (Input::Wheel() == 0) return;
    // This finger serves only to find the receivers under the pointer; it never enters the map, so
    // it causes no press or release.
    Send(*FingerAt(0, Input::PointerPosition()), Reach::Watchers,
         [](TouchBehaviour& receiver) { receiver.OnScroll(Input::Wheel()); });
}

const bool registered = Frame::AddSystem(Frame::Phase::Input, &RouteFrame);

}  // namespace

const RoutedTouch* Current() { return current; }
Vec2 LastPosition() { return lastPosition; }
int TouchCount() { return static_cast<int>(fingers.size()); }
void SetMultiTouch(bool allowed) { multiTouch = allowed; }

void ReleaseTouches() {
    // Empties the map before the first notice, so handlers see no touches and cannot disturb the
    // loop.
    for (const auto& [id, finger] : std::exchange(fingers, {})) {
        finger->Canceled = true;
        Lift(*finger);
    }
}

Event<bool>& AnyPress() {
    // Created on first use, so listeners can be added during static initialisation.
    static Event<bool> event;
    return event;
}

Ref<Widget> HitTest(Vec2 screenPoint) { return HitTester()(screenPoint); }

std::function<Ref<Widget>(Vec2)> HitTester() {
    // The widgets are collected and sorted once for many points; which widgets there are and their
    // order stay as they were at this call.
    std::vector<SeenWidget> seen = TouchableWidgets();
    return [seen = std::move(seen)](Vec2 point) -> Ref<Widget> {
        const auto hit =
            std::find_if(seen.rbegin(), seen.rend(), [&](const SeenWidget& one) { return Covers(one, point); });
        return hit == seen.rend() ? nullptr : hit->Placed.Target;
    };
}

Ref<Camera> CameraOf(const SceneObject& object) {
    int layer = object.Layer;
    if (object.Get<Widget>()) {
        // The last widget found is the topmost, whose layer also picks the camera in
        // `SeenWidgets`.
        for (Ref<SceneObject> above = object.Parent(); above; above = above->Parent()) {
            if (above->Get<Widget>()) layer = above->Layer;
        }
    }
    return Camera::ForLayer(layer);
}

std::optional<Vec2> LocalPoint(const SceneObject& object, Vec2 screenPoint) {
    const Ref<Camera> camera = CameraOf(object);
    return camera ? PointInPlane(object, camera->ScreenRay(screenPoint)) : std::nullopt;
}

std::vector<ShownWidget> ShownWidgets() {
    std::vector<ShownWidget> shown;
    for (const auto& [placed, viewer] : SeenWidgets()) {
        const Widget& widget = *placed.Target;
        // A touchable widget counts even if it is itself transparent, as long as what it lies in
        // is visible; others need an alpha of their own.
        if ((widget.Touchable() ? placed.OuterAlpha : placed.Alpha()) <= 0) continue;
        const auto toScreen = [camera = viewer](Vec3 point) { return camera->WorldToScreen(point); };
        Rect area = MapRect(widget.LocalRect(), [&](Vec3 point) { return toScreen(widget.Object().ToWorld(point)); });
        area = Intersection(area, viewer->PixelRect());
        // The clip is already in world space, so it goes to the screen without the widget's own
        // transform.
        if (placed.Clip) area = Intersection(area, MapRect(*placed.Clip, toScreen));
        if (area.width >= 1 && area.height >= 1) shown.push_back({placed.Target, area});
    }
    return shown;
}

}  // namespace engine::TouchRouter
