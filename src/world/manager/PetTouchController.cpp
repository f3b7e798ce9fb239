#include "world/manager/PetTouchController.h"

#include "core/Main.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/widgets/WidgetRoot.h"
#include "engine/widgets/touch/TouchRouter.h"
#include "framework/EventBus.h"
#include "framework/EventId.h"
#include "progression/guide/GuideManager.h"
#include "world/manager/PetManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(PetTouchController);

namespace {

constexpr float RaceFieldOfView = 9;

}  // namespace

void PetTouchController::Describe(Fields& fields) {
    fields.Add("MainCamera", MainCamera).Add("Speed", Speed).Add("MoveTargetTime", MoveTargetTime);
    fields.Add("MinFieldOfView", MinFieldOfView).Add("MaxFieldOfView", MaxFieldOfView);
    fields.Add("MinLeft", MinLeft).Add("MaxRight", MaxRight).Add("MinBottom", MinBottom).Add("MaxTop", MaxTop);
}

void PetTouchController::OnCreate() { Instance = this; }

void PetTouchController::RegisterOnClick(Ref<Collider> collider, Callback callback) {
    ColliderClickMapping.erase(nullptr);
    if (collider) ColliderClickMapping[collider] = std::move(callback);
}

void PetTouchController::UnRegisterOnClick(Ref<Collider> collider) { ColliderClickMapping.erase(collider); }

void PetTouchController::OnPress(bool pressed) {
    // Fingers held elsewhere, such as on a button of the head-up window, take no part in what these do.
    m_fingersDown = TouchRouter::TouchCount() == 0 ? 0 : std::max(0, m_fingersDown + (pressed ? 1 : -1));
    if (pressed && TouchRouter::TouchCount() == 1) m_fingersDown = 1;
    if (pressed) {
        m_clickedOnPress = openPressClick;
        if (m_fingersDown == 1) m_pinched = m_panning = false;
        // A tap clicks what its finger came down on, as a button does, though the view glide or a role walk meanwhile.
        const RoutedTouch* touch = TouchRouter::Current();
        const Ref<Collider> under = touch ? ColliderAt(touch->Position) : nullptr;
        if (openPressClick) return DispatchClick(under);
        if (touch) m_pressedOn[touch->Id] = under;
    } else if (TouchRouter::TouchCount() <= 1) {
        // The lifted finger is no longer counted, so lifting either finger of a pinch ends it: one that comes back
        // would otherwise be measured against where the fingers were before, and the view would leap.
        posArray = {};
        preDis.reset();
    }
}

void PetTouchController::OnClick() {
    const RoutedTouch& touch = *TouchRouter::Current();
    const auto pressed = m_pressedOn.find(touch.Id);
    if (pressed == m_pressedOn.end()) return;
    const Ref<Collider> under = pressed->second;
    m_pressedOn.erase(pressed);
    if (!m_clickedOnPress && !m_pinched) DispatchClick(under);
}

Ref<Collider> PetTouchController::ColliderAt(Vec2 screenPoint) const {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    const std::optional<RayHit> hit = Physics::Raycast(camera->ScreenRay(screenPoint), 1000, camera->Layers);
    return hit ? hit->Target : nullptr;
}

void PetTouchController::DispatchClick(Ref<Collider> hit) {
    if (!TouchRouter::Current() || Main::Instance->PetManager->IsShowLevelUp) return;
    // The tutorial's opening is a rectangle, so it also uncovers corners of its target's neighbours.
    if (hit && GuideManager::Instance().PointsAwayFrom(hit->Object())) return;
    const Callback* callback = hit ? ColliderClickMapping.Find(hit) : nullptr;
    const Value clicked = callback ? Value(hit) : Value();
    if (callback) (*callback)();
    Main::Instance->EventBus->FireEvent(EventId::PET_CLICK_OBJECT, clicked);
}

void PetTouchController::OnDrag(Vec2 pixels) {
    const RoutedTouch& touch = *TouchRouter::Current();
    // Fingers that have moved together are a pinch, and none of them is a tap any more.
    if (m_fingersDown > 1) m_pinched = true;
    // A finger that has not gone far enough to stop being a tap leaves the world still: a tap that wavers is not also
    // a pan. Once it has, the ground catches up with it, but not with what it did during a pinch or a glide.
    if (!m_pinched && touch.MayClick) return;
    const Vec2 pan = std::exchange(m_panning, true) || m_pinched ? pixels : touch.TotalDelta;
    if (openPressClick || !CanController) return;
    if (TouchRouter::TouchCount() > 1) return Pinch(touch.Id);
    // In interface units, so that the ground keeps up with the finger in a window of any size.
    DragCamera += Vec3(pan.x, 0, pan.y) * WidgetRoot::UnitsPerPixel();
}

void PetTouchController::Pinch(int finger) {
    if (finger < 0 || finger >= std::ssize(posArray)) return;
    posArray[finger] = TouchRouter::Current()->Position;
    if (!posArray[0] || !posArray[1]) return;
    const float distance = glm::distance(*posArray[0], *posArray[1]);
    if (preDis) ZoomMap(distance - *preDis);
    preDis = distance;
}

void PetTouchController::OnScroll(float notches) {
    if (CanController) ZoomMap(notches * 50);
}

void PetTouchController::ZoomMap(float delta) {
    MainCamera->FieldOfView = std::clamp(MainCamera->FieldOfView - delta * 0.05f, MinFieldOfView, MaxFieldOfView);
}

void PetTouchController::ExpandToMax() { MainCamera->FieldOfView = MaxFieldOfView; }

void PetTouchController::MoveTo(Vec3 target) {
    const auto ground = Physics::Raycast(MainCamera->ViewportRay({0.5f, 0.5f}), 100, LayerMask::Of({"Terrain"}));
    if (!ground) return Log::Info("I'm looking at nothing!");
    CanController = false;
    const Vec3 start = MainCamera->Object().Position();
    m_glide = {start, start + (target - ground->Point) * Vec3(1, 0, 1), MainCamera->FieldOfView, Clock::Time()};
}

void PetTouchController::Tick() {
    if (!m_glide) return;
    const float progress = (Clock::Time() - m_glide->startTime) / MoveTargetTime;
    MainCamera->Object().SetPosition(Lerp(m_glide->start, m_glide->target, progress));
    MainCamera->FieldOfView = Lerp(m_glide->fieldOfView, MinFieldOfView, progress);
    if (progress <= 1) return;
    m_glide.reset();
    CanController = true;
    if (IsRacing) MainCamera->FieldOfView = RaceFieldOfView;
}

void PetTouchController::LateTick() {
    if (IsRacing) return;
    const Vec3 drag = std::exchange(DragCamera, Vec3(0));
    const bool wasMoving = std::exchange(startMove, drag != Vec3(0));
    if (startMove && !wasMoving) Main::Instance->EventBus->FireEvent(EventId::PET_MOVE_CAMERA);

    const float reach = MinFieldOfView / MainCamera->FieldOfView;
    Vec3 position = MainCamera->Object().Position() - drag * Speed * MainCamera->FieldOfView / 100.0f;
    position.x = std::clamp(position.x, MinLeft * reach, MaxRight * reach);
    position.z = std::clamp(position.z, MinBottom * reach, MaxTop * reach);
    MainCamera->Object().SetPosition(position);
}

void PetTouchController::PrepareToRace(Ref<SceneObject> racer) {
    camerapos = MainCamera->Object().Position();
    camerafield = MainCamera->FieldOfView;
    IsRacing = true;
    MoveTo(racer->Position());
    MainCamera->Object().SetParent(racer);
}

void PetTouchController::RaceEnd() {
    SceneObject& camera = MainCamera->Object();
    camera.SetParent(nullptr);
    camera.SetEuler({35, 0, 0});
    camera.SetPosition(camerapos);
    MainCamera->FieldOfView = camerafield;
    IsRacing = false;
}

}  // namespace tuvo
