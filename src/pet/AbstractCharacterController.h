#pragma once

#include "core/Level.h"
#include "engine/animation/Animator.h"
#include "framework/Prelude.h"
#include "pet/CharacterData.h"
#include "pet/CharacterEditor.h"

namespace tuvo {

enum class AudioEnum;

// Drives the pet's animator: what it does when left alone, and how it answers pokes and food.
class AbstractCharacterController {
public:
    enum class Poke {
        None,
        PokeHeadRecover,
        PokeHeadFall,
        BodySwipe,
        PokeBody,
        PokeRightArm,
        PokeLeftArm,
        PokeRightFoot,
        PokeLeftFoot,
        Last,
    };
    enum class Attribute { CanLook, CanRespondTouchs };

    static constexpr const char* PokeParameter = "Poke";
    static constexpr const char* HelloParameter = "Hello";
    static constexpr const char* FelldownParameter = "Felldown";

    virtual ~AbstractCharacterController() = default;

    // Null until the model is loaded.
    Ref<engine::Animator> Animator;
    tuvo::CharacterEditor CharacterEditor;
    // The scene that the pet is in; null before the first.
    const Level* LevelEnum = nullptr;

    Ref<SceneObject> Model() const { return CharacterEditor.Model; }
    Ref<CharacterData> Data() const { return CharacterEditor.CharacterData; }
    bool NonInterruptible() const { return static_cast<bool>(Animator); }
    void SetLevel(const Level* level) { LevelEnum = level; }
    virtual void Unload();

    // Back to the origin, and into the idle that fits the room and the meters.
    void Reset();
    void ResetAllParams();

    void SetPoke(Poke poke);
    void ResetPoke();
    void SetPokeFall(bool enable);
    void ResetPokeHeadFellDown() { SetPokeFall(false); }
    void SetHello(bool enable);

    void EatSleepFood();
    void EatCleanFood();
    void EatHungryFood();

    void GoLevelUp();
    void ExitLevelUp();

    // A voice line, and a sound of the body; each replaces the last of its kind.
    void Say(AudioEnum line) const;
    void PlayMotionSound(AudioEnum sound) const;

    bool IsCharacterAttributeSet(Attribute attribute) const { return CharacterAttribute & Bit(attribute); }
    void SetCharacterAttribute(Attribute attribute, bool set);

protected:
    static bool IsOnToilet();

    void LoadAnimator();
    bool IsInLevel(std::initializer_list<const Level*> levels) const;

private:
    static int Bit(Attribute attribute) { return 1 << static_cast<int>(attribute); }

    void SetFlag(std::string_view name, bool value);
    void ChooseIdle();
    void StandBy(std::string_view flag);
    void ShowToiletUrge();
    void RestInBed();
    void StartToiletVisit();
    void BeginStroke();
    void KeepStroking();
    void ReactTo(Poke poke);

    int BaseLayer = 0;
    int CharacterAttribute = -1;
};

}  // namespace tuvo
