#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// Pans its camera over the ground, against the drag.
class CameraController : public Behaviour {
public:
    float Speed = 2;

    void Describe(Fields& fields) override;

private:
    void Tick() override;

    Vec2 m_mousePos{0};
};

// Tells when a turning camera has one of the scene's four border markers in view and turns on towards it.
class CameraGyroLookAt : public Behaviour {
public:
    // Set by whoever turns the camera.
    Vec3 LastAngle{0}, CurrentAngle{0};

    void InitDirction();
    bool IsExBorderHorizontal() const;
    bool IsExBorderVertical() const;

private:
    void OnBegin() override;

    bool TurnsPast(Vec3 lowBorder, Vec3 highBorder, float turn) const;

    Vec3 LeftDirction{0}, RightDirction{0}, TopDirction{0}, DownDirction{0};
    float HalfAngle = 0;
};

// Keeps its object facing the main camera.
class LookAtCamera : public Behaviour {
    void Tick() override;
};

// Turns its object to a target and creeps towards it.
class MyLookAtTarget : public Behaviour {
public:
    Ref<SceneObject> target;
    float speed = 3;

    void Describe(Fields& fields) override;

private:
    void LateTick() override;
};

// Makes the head and eyes of the model on its object follow a target.
class TuvoEyeTest : public Behaviour {
public:
    Ref<SceneObject> LookAtTarget;
    bool ikActive = true;

    void Describe(Fields& fields) override;

private:
    void Tick() override;
};

}  // namespace tuvo
