#pragma once

#include "engine/widgets/touch/TouchBehaviour.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

namespace tuvo {

// The touch surface behind the outdoor windows. It pans and zooms the camera, lets it glide or follow a racer, and
// turns taps into clicks on world objects. `PET_CLICK_OBJECT` carries a `Ref<Collider>`, or nothing.
class PetTouchController : public TouchBehaviour {
public:
    static inline Ref<PetTouchController> Instance;
    // From a race's start until its runners are in.
    static bool RaceUnderWay() { return Instance && Instance->IsRacing; }

    void Describe(Fields& fields) override;

    void RegisterOnClick(Ref<Collider> collider, Callback callback);
    void UnRegisterOnClick(Ref<Collider> collider);
    bool IsRegistered(Ref<Collider> collider) const { return ColliderClickMapping.contains(collider); }
    void SetTouch(bool allowed) { CanController = allowed; }
    // In the tutorial a press is a click already, and nothing can be dragged.
    void SetPressClick(bool open) { openPressClick = open; }

    // Glides until `target` lies in the middle of the closest view.
    void MoveTo(Vec3 target);
    void ExpandToMax();
    void PrepareToRace(Ref<SceneObject> racer);
    void RaceEnd();

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDrag(Vec2 pixels) override;
    void OnScroll(float notches) override;

    Ref<Camera> MainCamera;
    float Speed = 0.1f;
    float MinFieldOfView = 15;
    float MaxFieldOfView = 35;
    // Where the camera may stand at the closest view; a wider view draws the limits in.
    float MinLeft = -8, MaxRight = 8, MinBottom = -8, MaxTop = 8;
    float MoveTargetTime = 0.5f;
    bool CanController = true;
    bool IsRacing = false;

private:
    struct Glide {
        Vec3 start;
        Vec3 target;
        float fieldOfView;
        float startTime;
    };

    void OnCreate() override;
    void Tick() override;
    void LateTick() override;

    void Pinch(int finger);
    void ZoomMap(float delta);
    Ref<Collider> ColliderAt(Vec2 screenPoint) const;
    void DispatchClick(Ref<Collider> hit);

    OrderedMap<Ref<Collider>, Callback> ColliderClickMapping;
    bool openPressClick = false;
    bool m_clickedOnPress = false;
    // Of the fingers down now and since the first of them came down.
    bool m_pinched = false;
    bool m_panning = false;
    int m_fingersDown = 0;
    // What lay under each finger when it came down, if anything.
    std::map<int, Ref<Collider>> m_pressedOn;

    Vec3 DragCamera{0};
    bool startMove = false;
    std::array<std::optional<Vec2>, 2> posArray;
    std::optional<float> preDis;
    std::optional<Glide> m_glide;

    // From before the race.
    Vec3 camerapos{0};
    float camerafield = 0;
};

}  // namespace tuvo
