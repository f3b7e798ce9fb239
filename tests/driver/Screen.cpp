/*
 * Finds what a script's target means on the current screen and where a finger would reach it. A
 * target is either a point, a quoted text or a path of names; the last two become candidates in a
 * `View`, which holds one reading of the shown widgets. `Reach` then tries points in a candidate's
 * areas and asks `Obstacle` whether something else would take the touch. The public functions each
 * make a new `View`, since a reading is out of date once the screen changes.
 */
#include "driver/Screen.h"

#include <ranges>

#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/Particles.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/controls/Button.h"
#include "engine/widgets/touch/PicksThroughWindows.h"
#include "engine/widgets/touch/TouchRouter.h"

namespace tuvo::driver::Screen {
namespace {

// Points in scripts and in `Describe` are counted in this size, whatever the size of the device's
// screen.
const Vec2 ScreenshotSize{640, 1136};

// Where in a target's area a finger is tried, as fractions from its middle.
const Vec2 Probes[] = {{0, 0},   {0, .2f},  {0, -.2f},  {.2f, 0},    {-.2f, 0},   {0, .4f},    {0, -.4f},
                       {.4f, 0}, {-.4f, 0}, {.3f, .3f}, {-.3f, .3f}, {.3f, -.3f}, {-.3f, -.3f}};

bool IsOnScreen(Vec2 point) { return Rect{0, 0, Device::ScreenSize().x, Device::ScreenSize().y}.Contains(point); }

// It holds both ways round, so neither a part of the target nor something that contains it counts
// as being in the way.
bool AreRelated(const SceneObject& a, const SceneObject& b) { return a.IsWithin(b) || b.IsWithin(a); }

std::string PlainName(const SceneObject& object) { return ReplaceAll(object.Name, "(Clone)", ""); }

// The last name is the object's own; the others are ancestors, nearest last, and may skip some.
bool MatchesPath(const SceneObject& object, std::span<const std::string> names) {
    const auto isCalled = [](const SceneObject& one, const std::string& name) {
        return one.Name == name || PlainName(one) == name;
    };
    // `names` must not be empty; `Candidates` sees to that.
    if (!isCalled(object, names.back())) return false;
    names = names.first(names.size() - 1);
    // Climbs once and drops a name whenever an ancestor has it. "Room/Door" thus matches a Door in
    // a Wall in a Room: the Wall is passed over and the Room uses up the last name.
    for (Ref<SceneObject> above = object.Parent(); above && !names.empty(); above = above->Parent()) {
        if (isCalled(*above, names.back())) names = names.first(names.size() - 1);
    }
    return names.empty();
}

// Parents come before their children and hidden objects are included. This order decides which
// object a place such as [2] means.
void CollectByPath(SceneObject& object, std::span<const std::string> names, std::vector<Ref<SceneObject>>& found) {
    if (MatchesPath(object, names)) found.push_back(object);
    for (const auto& child : object.OwnedChildren()) CollectByPath(*child, names, found);
}

// The box around points of the world, when the object's camera has them in view.
std::optional<Rect> Project(const SceneObject& object, Vec3 centre, Vec3 size) {
    const Ref<Camera> camera = Camera::ForLayer(object.Layer) ? Camera::ForLayer(object.Layer) : Camera::Main();
    // Points behind the camera would still give coordinates, so an object whose centre is there
    // has no area.
    if (!camera || camera->WorldToScreen(object.ToWorld(centre)).z < 0) return std::nullopt;
    Vec2 low(camera->WorldToScreen(object.ToWorld(centre))), high = low;
    for (int corner = 0; corner < 8; ++corner) {
        // The three bits of `corner` choose the sides: 5 is binary 101 and gives (0.5, -0.5, 0.5).
        // All eight corners are needed because a turned box can have its outermost point at any of
        // them.
        const Vec3 side = Vec3(corner & 1, corner >> 1 & 1, corner >> 2) - 0.5f;
        const Vec2 point(camera->WorldToScreen(object.ToWorld(centre + side * size)));
        low = glm::min(low, point);
        high = glm::max(high, point);
    }
    // Cut to the screen, so that the middle of the area is a place that can be seen. A box wholly
    // outside ends with low above high; a single point has them equal and stays.
    low = glm::max(low, Vec2(0));
    high = glm::min(high, Device::ScreenSize());
    if (low.x > high.x || low.y > high.y) return std::nullopt;
    return Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

std::optional<Rect> AreaOf(const Collider& collider) {
    if (!collider.IsActive()) return std::nullopt;
    Vec3 size{0};
    if (const auto* box = dynamic_cast<const BoxCollider*>(&collider)) {
        size = box->Size;
    } else if (const auto* sphere = dynamic_cast<const SphereCollider*>(&collider)) {
        // The box around the sphere, so its corners lie outside the collider itself.
        size = Vec3(sphere->Radius * 2);
    } else if (const auto* flatBox = dynamic_cast<const BoxCollider2D*>(&collider)) {
        size = Vec3(flatBox->Size, 0);
    } else if (const auto* circle = dynamic_cast<const CircleCollider2D*>(&collider)) {
        size = Vec3(circle->Radius * 2, circle->Radius * 2, 0);
    } else {
        // Colliders of other shapes have no area here, so a target needs another part to be found
        // by.
        return std::nullopt;
    }
    return Project(collider.Object(), collider.Center, size);
}

// One reading of the screen.
class View {
public:
    // The objects that a target may mean, the likeliest first.
    std::vector<Ref<SceneObject>> Candidates(const Word& target) const {
        if (target.Quoted) return LabelsShowing(target.Text);
        // For "Button[2]" the bracket is at 6: the path is "Button", the place is "2" and the
        // result is `found[1]`.
        const std::size_t bracket = target.Text.ends_with(']') ? target.Text.rfind('[') : target.Text.npos;
        std::vector<Ref<SceneObject>> found;
        const std::vector<std::string> names = Split(target.Text.substr(0, bracket), '/');
        if (names.empty()) return found;
        for (const Ref<SceneObject>& root : Scenes::Roots()) CollectByPath(*root, names, found);
        // Without a place, hidden objects stay in the list; `FailUnseen` needs them to tell hidden
        // from missing.
        if (bracket == target.Text.npos) return found;

        // Places count active objects only, so the number of an object changes as others are
        // hidden.
        std::erase_if(found, [](const Ref<SceneObject>& object) { return !object->ActiveInScene(); });
        // Something other than a number becomes 0, which the next line turns away like any place
        // out of range.
        const int place = ParseInt(target.Text.substr(bracket + 1, target.Text.size() - bracket - 2)).value_or(0);
        if (place < 1 || place > std::ssize(found)) return {};
        return {found[place - 1]};
    }

    // Its own parts first.
    std::vector<Rect> Areas(const SceneObject& object) const {
        std::vector<Rect> areas;
        if (!object.ActiveInScene()) return areas;
        // The first pass takes what sits on the object itself, the second what belongs to its
        // descendants. `FindShown` uses the front of this list as the object's middle.
        for (const bool own : {true, false}) {
            for (const Ref<Collider>& collider : object.GetAllInChildren<Collider>()) {
                const auto area = AreaOf(*collider);
                if (area && (&collider->Object() == &object) == own) areas.push_back(*area);
            }
            for (const TouchRouter::ShownWidget& shown : m_shown) {
                const SceneObject& part = shown.Target->Object();
                const bool hasArea = shown.Area.width > 0 && shown.Area.height > 0;
                if (hasArea && part.IsWithin(object) && (&part == &object) == own) areas.push_back(shown.Area);
            }
        }
        // A model or particles without collider or widget still count as shown, by a single point
        // at the object's origin.
        if (areas.empty() && (object.GetInChildren<ModelRenderer>() || object.GetInChildren<Particles>())) {
            if (const auto area = Project(object, Vec3(0), Vec3(0))) areas.push_back(*area);
        }
        return areas;
    }

    std::optional<Vec2> Reach(const SceneObject& object) const {
        for (const Rect& area : Areas(object)) {
            for (const Vec2& probe : Probes) {
                // In an area at (100, 200) of size 50 by 40, the probe (0.2, 0) gives (135, 220).
                // Several probes are needed because a target half covered can still be touched at
                // its free side.
                const Vec2 point = area.Center() + probe * area.Size();
                if (IsOnScreen(point) && !Obstacle(object, point)) return point;
            }
        }
        return std::nullopt;
    }

    // What takes a touch at this point away from the object; null when nothing does.
    Ref<SceneObject> Obstacle(const SceneObject& object, Vec2 point) const {
        if (IsPickedThroughWindows(object, point)) return nullptr;
        // From here on the topmost widget at the point decides, and the object's own widgets win
        // at once.
        const Ref<Widget> hit = m_hitTest(point);
        if (hit && hit->Object().IsWithin(object)) return nullptr;
        if (const Ref<Collider> collider = object.GetInChildren<Collider>()) {
            // A widget over a collider takes the touch, unless it is a backdrop or the object lies
            // inside it. Otherwise the colliders in the scene are asked.
            if (hit && !hit->Backdrop && !object.IsWithin(hit->Object())) return hit->Object();
            return ColliderInTheWay(object, collider->Object().Layer, point);
        }
        if (!hit) return nullptr;
        // A caption or an icon stands for whatever takes the touch behind it; one touch catcher is covered by another.
        const Ref<Widget> own = object.GetInChildren<Widget>();
        // A backdrop takes the touch only from objects with a touchable widget of their own; for
        // others it is no obstacle.
        if (hit->Backdrop && !(own && own->Touchable())) return nullptr;
        // A caption counts as reached only when it is in front of the widget that was hit. If it
        // lies behind, that widget covers it.
        const bool isCaption = own && !own->Touchable() && OrderOf(*own) > OrderOf(*hit);
        return isCaption ? nullptr : Ref<SceneObject>(hit->Object());
    }

    // Covered ones included.
    std::vector<Ref<SceneObject>> TouchTakers() const {
        std::vector<Ref<SceneObject>> objects;
        for (const Ref<Collider>& collider : Scenes::FindAll<Collider>()) {
            if (collider->IsActive()) objects.push_back(collider->Object());
        }
        for (const TouchRouter::ShownWidget& shown : m_shown) {
            if (shown.Target->Touchable()) objects.push_back(shown.Target->Object());
        }
        return objects;
    }

private:
    // What reads the press itself reaches its part of the scene whatever window covers it.
    static bool IsPickedThroughWindows(const SceneObject& object, Vec2 point) {
        // One picker whose pick at this point lies within the object is enough; widgets and
        // colliders are then not asked.
        return std::ranges::any_of(Scenes::FindAll<PicksThroughWindows>(), [&](const Ref<PicksThroughWindows>& picker) {
            const Ref<SceneObject> picked = picker->PickedAt(point);
            return picked && picked->IsWithin(object);
        });
    }

    static Ref<SceneObject> ColliderInTheWay(const SceneObject& object, int layer, Vec2 point) {
        const Ref<Camera> camera = Camera::ForLayer(layer) ? Camera::ForLayer(layer) : Camera::Main();
        // While one scene gives way to another there may be no camera to draw the collider: then it takes no touch,
        // and only the widgets, which found nothing in the way, decide.
        if (!camera) return nullptr;
        // Whatever else that camera draws may stand in front, as a table before the pet's feet.
        const auto hit = Physics::Raycast(camera->ScreenRay(point), 1000, camera->Layers);
        // The camera's object stands for a ray that met nothing. `TouchPoint` knows it by its
        // `Camera` and words the failure accordingly.
        if (!hit) return camera->Object();
        return AreRelated(hit->Target->Object(), object) ? nullptr : Ref<SceneObject>(hit->Target->Object());
    }

    // A higher number is nearer the front. A widget that is not shown gets -1 and so never counts
    // as in front of another.
    std::ptrdiff_t OrderOf(const Widget& widget) const {
        const auto found = std::ranges::find_if(m_shown, [&](const auto& shown) { return shown.Target == &widget; });
        return found == m_shown.end() ? -1 : found - m_shown.begin();
    }

    // Whole texts before those that only contain it, and the front before the back.
    std::vector<Ref<SceneObject>> LabelsShowing(const std::string& text) const {
        std::vector<Ref<SceneObject>> whole, partly;
        // The list runs from back to front, so it is read in reverse.
        for (const TouchRouter::ShownWidget& shown : m_shown | std::views::reverse) {
            const Ref<Label> label = shown.Target.As<Label>();
            if (!label || label->PlainText().find(text) == text.npos) continue;
            (label->PlainText() == text ? whole : partly).push_back(label->Object());
        }
        // A search for "OK" thus gives a label "OK" before one that says "OK, go", even if the
        // latter is further in front.
        whole.insert(whole.end(), partly.begin(), partly.end());
        return whole;
    }

    // Both members are read when the `View` is made, and `OrderOf` finds widgets by their address
    // in this list. Make a new `View` after anything has changed the screen.
    std::vector<TouchRouter::ShownWidget> m_shown = TouchRouter::ShownWidgets();
    std::function<Ref<Widget>(Vec2)> m_hitTest = TouchRouter::HitTester();
};

std::optional<Vec2> AsPoint(const Word& target) {
    const std::vector<std::string> parts = Split(target.Text, ',');
    // A target that is not two numbers with a comma between them is no point and goes on to be
    // looked up by name.
    if (target.Quoted || parts.size() != 2) return std::nullopt;
    const auto x = ParseDouble(parts[0]), y = ParseDouble(parts[1]);
    if (!x || !y) return std::nullopt;
    // Scripts count y from the top and the engine from the bottom. On a screen of 1280 by 2272,
    // "320,284" becomes (320, 852) and then (640, 1704).
    return Vec2(*x, ScreenshotSize.y - *y) * Device::ScreenSize() / ScreenshotSize;
}

std::optional<Vec2> FindTouchPoint(const Word& target) {
    // A bare point is taken as it is, without asking what lies there.
    if (const auto point = AsPoint(target)) return IsOnScreen(*point) ? point : std::nullopt;
    const View view;
    // A candidate that is covered is passed over for a later one that can be reached.
    for (const Ref<SceneObject>& object : view.Candidates(target)) {
        if (const auto point = view.Reach(*object)) return point;
    }
    return std::nullopt;
}

// Unlike `FindTouchPoint` it does not ask about obstacles, so it also finds what is covered. The
// object is null when no candidate has an area.
std::pair<Ref<SceneObject>, Vec2> FindShown(const Word& target) {
    const View view;
    for (const Ref<SceneObject>& object : view.Candidates(target)) {
        const std::vector<Rect> areas = view.Areas(*object);
        if (!areas.empty()) return {object, areas.front().Center()};
    }
    return {};
}

[[noreturn]] void FailUnseen(const Word& target) {
    if (target.Quoted) throw Failure(Format("no text \"{}\" is shown", target.Text));
    // An object found here exists but had no area, since callers come only after their own search
    // failed.
    const bool exists = !View().Candidates(target).empty();
    throw Failure(exists ? Format("{} is hidden or off the screen", target.Text) : "there is no " + target.Text);
}

}  // namespace

Vec2 TouchPoint(const Word& target) {
    if (const auto point = AsPoint(target); point && !IsOnScreen(*point)) {
        throw Failure(Format("{} is off the screen", target.Text));
    }
    if (const auto point = FindTouchPoint(target)) return *point;
    // No point could be reached; the rest only finds out why. The reason is looked for at the
    // middle of the first shown candidate.
    const auto [object, centre] = FindShown(target);
    if (!object) FailUnseen(target);
    const Ref<SceneObject> obstacle = View().Obstacle(*object, centre);
    // The ray met nothing of the scene there, as where a part is drawn whose collider is off.
    if (obstacle && obstacle->Get<Camera>()) throw Failure(Format("{} is shown but takes no touch", target.Text));
    throw Failure(Format("{} is covered by {}", target.Text, obstacle ? obstacle->Path() : "the screen's edge"));
}

Vec2 Centre(const Word& target) {
    // Given back even when it lies off the screen, which `TouchPoint` would refuse.
    if (const auto point = AsPoint(target)) return *point;
    const auto [object, centre] = FindShown(target);
    if (!object) FailUnseen(target);
    return centre;
}

Vec2 Origin(const Word& target) {
    for (const Ref<SceneObject>& object : View().Candidates(target)) {
        const Ref<Camera> camera = TouchRouter::CameraOf(*object);
        // Only the position is projected and no area is asked for, so an object that draws nothing
        // has an origin too.
        if (object->ActiveInScene() && camera) return Vec2(camera->WorldToScreen(object->Position()));
    }
    FailUnseen(target);
}

bool IsVisible(const Word& target) { return static_cast<bool>(FindShown(target).first); }

// A finger can land on a button that is switched off, but does not reach it.
bool IsTouchable(const Word& target) {
    const Ref<SceneObject> shown = FindShown(target).first;
    // The button may be above the target, so a caption inside a button that is switched off is not
    // touchable either.
    const Ref<Button> button = shown ? shown->GetInParents<Button>() : nullptr;
    return (!button || button->Interactable()) && FindTouchPoint(target);
}

std::vector<ShownText> TextsWithAreas() {
    std::vector<ShownText> texts;
    for (const TouchRouter::ShownWidget& shown : TouchRouter::ShownWidgets()) {
        const Ref<Label> label = shown.Target.As<Label>();
        // The text with its markup decides whether a label is empty, while the plain text is what
        // is handed out.
        if (label && !label->Text().empty()) texts.push_back({label->PlainText(), shown.Area});
    }
    return texts;
}

std::vector<std::string> Texts() {
    std::vector<std::string> texts;
    for (ShownText& shown : TextsWithAreas()) texts.push_back(std::move(shown.Text));
    return texts;
}

std::vector<Spot> Touchables() {
    const View view;
    const std::vector<Ref<SceneObject>> objects = view.TouchTakers();

    std::vector<Spot> spots;
    for (const Ref<SceneObject>& object : objects) {
        const auto point = view.Reach(*object);
        if (!point) continue;
        // Counted among all takers, covered ones too. Two objects called Close, in Shop and in
        // Bag, are listed as "Shop/Close" and "Bag/Close".
        const auto namesakes = std::ranges::count(objects, object->Name, [](const auto& other) { return other->Name; });
        const std::string above = namesakes > 1 && object->Parent() ? PlainName(*object->Parent()) + "/" : "";
        spots.push_back({above + PlainName(*object), *point});
    }
    return spots;
}

std::optional<Vec2> AnyTouchable(std::mt19937& chance) {
    const View view;
    std::vector<Ref<SceneObject>> objects = view.TouchTakers();
    // Shuffling first makes the first reachable object a fair pick among the reachable ones,
    // without trying them all.
    std::ranges::shuffle(objects, chance);
    for (const Ref<SceneObject>& object : objects) {
        if (const auto point = view.Reach(*object)) return point;
    }
    return std::nullopt;
}

std::string Describe(Vec2 point) {
    // Undoes `AsPoint`: (640, 1704) on a screen of 1280 by 2272 gives "320,284", which a script
    // can use as a target.
    const Vec2 pixel = point * ScreenshotSize / Device::ScreenSize();
    return Format("{:.0f},{:.0f}", pixel.x, ScreenshotSize.y - pixel.y);
}

}  // namespace tuvo::driver::Screen
