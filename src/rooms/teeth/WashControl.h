#pragma once

#include "data/audio/AudioEnum.h"
#include "pet/touch/TouchRemapper.h"
#include "rooms/bathroom/FoamControl.h"
#include "rooms/teeth/TeethDirt.h"

namespace engine {
class AudioSource;
}

namespace tuvo {

// Toothpaste foam: it pops up and is gone again at once.
class WashFoamControl : public Lather {
public:
    WashFoamControl() : Lather(0.15f, 0.2f) {}

private:
    void OnBegin() override { StartRoutine(Live()); }
    Routine Live();
};

// The toothbrush and the tooth pick. A tool's own clips carry it to the mouth and back; there the finger moves its
// parent within a small rectangle, and every move scrubs the upper or the lower row for the time it took.
class WashControl : public Behaviour {
public:
    static constexpr float StartTime = 0.683f;
    static constexpr float ReduceValue = 0.015f;
    static constexpr float TunedFramesPerSecond = 30;
    // A tool that removes more than this pays, once a visit.
    static constexpr float GetGoldCleanliness = 0.7f;

    static inline Ref<WashControl> Instance;
    // Lasts for the run, so a half-cleaned mouth stays so.
    static inline TeethDirt Dirt;

    WashControl();

    void Describe(Fields& fields) override;

    // Touch layer 2. It never takes the touch.
    bool HandleTouch(const TouchData& touch);
    void exit();

private:
    struct Tool {
        std::string_view PickUpState, PutDownState, InUseFlag, FinishFlag;
        AudioEnum Sound;
        TeethDirt::Rows* Pools;
        // The parent's rectangle, and what is added to its corners to find the finger's range on the screen.
        Vec3 UpLeft, DownRight, Offset;
        float FingerBias;

        Ref<SceneObject> Body = nullptr, Head = nullptr, GoldEffect = nullptr;
        float StartDirt = 0;

        SceneObject& Carrier() const { return *Body->Parent(); }
        Vec3 Clamp(Vec3 position) const;
        Vec3 Follow(Vec3 finger) const;
    };

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnRelease() override;

    void InitDirt();
    void UpdateTeethDirt();
    void UpdateLogic();

    void PickUp(Vec3 finger);
    void Work(Tool& tool, Vec3 finger);
    void CheckClean(const Tool& tool);
    void AddFoam(Vec3 point, Ref<SceneObject> mouth);
    void DeleteAllFoam();
    void EndTouch();
    Routine setToolStartPosition(const Tool* tool, Vec3 position);
    Routine ResetToolPosition(const Tool* tool, float seconds);

    Tool m_brush;
    Tool m_pick;
    Ref<SceneObject> FoamObj, Effect, CleanFlashEffect;
    Ref<AudioSource> AudioSrc;

    Tool* m_held = nullptr;
    float animationtime = 0;
    // A frame in which the held tool's finger does not move is a rest. The scene's own layer takes the report of a
    // finger that rests over the pet before this one, so the rest is told by the frames without a move.
    bool m_toolMoved = false;
    bool CouldMove = false;
    bool TouchNothing = false;
    bool IsResetPosition = false;
    std::vector<Ref<SceneObject>> FoamList;
    // The meter, and what the pools stood for, when cleaning started.
    float RealStartTeethCleanliness = 0;
    float StartTeethCleanliness = 0;
};

}  // namespace tuvo
