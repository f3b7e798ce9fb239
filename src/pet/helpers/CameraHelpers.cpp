/*
 * Small per-frame behaviours that move a camera by drag, turn objects towards a camera or target,
 * and test a turning view against border markers. They share no state; each works on its own
 * object, and the border test also relies on angles written from outside.
 */
#include "pet/helpers/CameraHelpers.h"

#include "engine/animation/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "framework/GameLog.h"

namespace tuvo {

REGISTER_BEHAVIOUR(CameraController);
REGISTER_BEHAVIOUR(CameraGyroLookAt);
REGISTER_BEHAVIOUR(LookAtCamera);
REGISTER_BEHAVIOUR(MyLookAtTarget);
REGISTER_BEHAVIOUR(TuvoEyeTest);

void CameraController::Describe(Fields& fields) { fields.Add("Speed", Speed); }

// The pointer stands for the mouse and for the first finger alike.
void CameraController::Tick() {
    if (Input::PointerPressed()) m_mousePos = Input::PointerPosition();
    if (!Input::PointerHeld()) return;
    // The press frame has just stored the current position, so its drag is zero and the camera
    // does not jump. Later frames swap in the new position: 10 pixels right at speed 2 over 0.02
    // seconds moves x by -0.4.
    const Vec2 drag = Input::PointerPosition() - std::exchange(m_mousePos, Input::PointerPosition());
    Object().SetPosition(Object().Position() - Vec3(drag.x, 0, drag.y) * Clock::DeltaTime() * Speed);
}

void CameraGyroLookAt::OnBegin() {
    InitDirction();
    HalfAngle = Object().Get<Camera>()->FieldOfView / 2;
}

void CameraGyroLookAt::InitDirction() {
    // Directions are measured once from where the camera stands, so call InitDirction again if it
    // or the markers move.
    const auto towards = [&](const char* marker) { return Scenes::Find(marker)->Position() - Object().Position(); };
    LeftDirction = towards("Border/CubeLeft");
    RightDirction = towards("Border/CubeRight");
    TopDirction = towards("Border/CubeTop");
    DownDirction = towards("Border/CubeDown");
}

bool CameraGyroLookAt::TurnsPast(Vec3 lowBorder, Vec3 highBorder, float turn) const {
    // The sign of the turn picks the border. With a half angle of 30 and the high border 20 off
    // the view, a turn of +5 gives true; no turn gives false.
    return turn != 0 && AngleBetween(turn < 0 ? lowBorder : highBorder, Object().Forward()) < HalfAngle;
}

bool CameraGyroLookAt::IsExBorderHorizontal() const {
    return TurnsPast(LeftDirction, RightDirction, CurrentAngle.y - LastAngle.y);
}

bool CameraGyroLookAt::IsExBorderVertical() const {
    return TurnsPast(TopDirction, DownDirction, CurrentAngle.x - LastAngle.x);
}

void LookAtCamera::Tick() {
    if (const Ref<Camera> camera = Camera::Main()) Object().LookAt(camera->Object().Position());
}

void MyLookAtTarget::Describe(Fields& fields) { fields.Optional("target", target).Add("speed", speed); }

void MyLookAtTarget::LateTick() {
    if (!target) return;
    const Vec3 way = target->Position() - Object().Position();
    // On top of the target there is no direction to look in.
    if (glm::length(way) <= 0.001f) return;
    // Clamped so that a long frame cannot overshoot. At speed 3 and 0.02 seconds the share is
    // 0.06, and the move covers a tenth of that, 0.006 of the way.
    const float share = Clamp01(speed * Clock::DeltaTime());
    Object().SetRotation(Slerp(Object().Rotation(), LookRotation(way), share));
    Object().SetPosition(Object().Position() + way * share * 0.1f);
    GameLog::Debug("{0}", ToText(Object().Position()));
}

void TuvoEyeTest::Describe(Fields& fields) { fields.Optional("LookAtTarget", LookAtTarget).Add("ikActive", ikActive); }

void TuvoEyeTest::Tick() {
    const Ref<Animator> animator = Object().Get<Animator>();
    if (animator && ikActive && LookAtTarget) animator->LookAt(LookAtTarget->Position(), {});
}

}  // namespace tuvo
