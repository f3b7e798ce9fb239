#pragma once

#include "core/Level.h"
#include "pet/AbstractCharacterController.h"
#include "pet/touch/TouchRemapper.h"

namespace tuvo {

// Joins a scene that shows the pet to the pet and the touch input: the pet follows a held finger with its eyes, and
// answers pokes and strokes.
class TuvoSceneController {
public:
    static constexpr float STAY_TIME_NEED = 0.2f;
    static constexpr float TRANSITION_DURATION = 0.2f;
    // The cameras look back at the pet from +z, so it gazes at points of the plane z = 1.
    static constexpr Vec3 DEFAULT_FOCUS_POSITION{0.12f, 1, 1};

    explicit TuvoSceneController(const tuvo::Level* level = nullptr) : Level(level) {}
    virtual ~TuvoSceneController() = default;

    const tuvo::Level* Level;
    // Whether the pet shows how dirty it is.
    bool Dirt = true;
    Vec3 LookAtPosition{0};

    virtual void OnEnter();
    virtual void OnExit(bool unload);
    virtual void OnAppResume() {}
    virtual void OnAppPause() {}
    virtual void OnUpdate();
    // Touch layer 1. It only watches, and never takes the touch.
    virtual bool HandleTouch(const TouchData& touch);

    virtual void OnHeadPoke();
    virtual void OnSwipeBody() { Answer(Poke::BodySwipe); }
    virtual void OnPokeBody() { Answer(Poke::PokeBody); }
    virtual void OnPokeLeftArm() { Answer(Poke::PokeLeftArm); }
    virtual void OnPokeRightArm() { Answer(Poke::PokeRightArm); }
    virtual void OnPokeLeftFoot() { Answer(Poke::PokeLeftFoot); }
    virtual void OnPokeRightFoot() { Answer(Poke::PokeRightFoot); }

    // The pet is following a finger.
    bool LookAround() const;
    bool CanRespondToTouches() const;
    void SetPoke(AbstractCharacterController::Poke poke);
    void ResetHeadPoke() { HeadPokeCount = 0; }

protected:
    using Poke = AbstractCharacterController::Poke;

    int HeadPokeCount = 0;

private:
    void Answer(Poke poke);
    bool HasFingerStayed() const { return LookAtFingerId >= 0 && StayTime > STAY_TIME_NEED; }
    void StartLookAt(Vec3 screenPoint);
    void EaseFocusTo(Vec3 target);
    void StopLookAt();

    int LookAtFingerId = -1;
    float StayTime = 0;
    bool IsStartLookAt = false;
    Vec3 mSourcePosition{0};
    Vec3 mTargetPosition{0};
    float mTransitionTime = 0;
};

class TerraceSceneController : public TuvoSceneController {
public:
    TerraceSceneController() : TuvoSceneController(tuvo::Level::Terrace) {}
};

class BathroomSceneController : public TuvoSceneController {
public:
    BathroomSceneController() : TuvoSceneController(tuvo::Level::Bathroom) {}
};

class BedroomSceneController : public TuvoSceneController {
public:
    BedroomSceneController() : TuvoSceneController(tuvo::Level::Bedroom) {}
};

}  // namespace tuvo
