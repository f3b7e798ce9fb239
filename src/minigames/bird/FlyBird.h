#pragma once

#include "engine/physics/Body.h"
#include "framework/Prelude.h"

namespace engine {
class Animator;
class RigidBody;
class Collider;
class Sprite;
class Widget;
}  // namespace engine

namespace tuvo {

struct MinigameTable;

// The bird: a body that falls, hops on each tap and dies on a wall or the floor.
class FlyBird : public Behaviour {
public:
    static constexpr float MASS = 1.0f;
    static constexpr float GuideMass = 1.2f;
    // Where it flies; only its height changes.
    static constexpr Vec3 Home{-1, 0, 0};

    float FORCE = 8;
    float ExtraGravity = 3;
    Ref<Animator> AnimatorRef;
    Ref<SceneObject> GuideGo;
    Ref<SceneObject> RelativeTrans;
    // Told the index of the wall hit, or -1 for the floor.
    Event<int> DeadAction;

    void Describe(Fields& fields) override;

    bool GuideMode() const { return mGuideMode; }
    void SetGuideMode(bool guide);
    bool Active() const { return mActive; }
    void Reset();
    void Run();
    void Stop();
    // Straight up at FORCE / mass, whatever the fall so far.
    void Push();
    void Push(ForceKind kind);
    void Dead(int index);
    Ref<RigidBody> Body() const { return mRigidBody; }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void PhysicsTick() override;
    void Tick() override;

private:
    void OnTouch(Collider& other);
    // World units in one unit of the bird's scene.
    float Unit() const;
    Vec3 RelativePosition() const;

    Ref<RigidBody> mRigidBody;
    Vec3 mLastPos{0};
    bool mGuideMode = false;
    bool mActive = false;
};

// One pair of walls with the gap between them; named "wall" and its index, which the bird reads back.
class WallPair : public Behaviour {
public:
    Ref<SceneObject> UpGo, DownGo;

    void Describe(Fields& fields) override;
    void Set(int index, float x, float blankBelowY, float blankTopY);
    float X() const;
    int Index() const;
};

// The walls, moving left; the pairs left behind come back on the right with a fresh gap.
class Walls : public Behaviour {
public:
    static constexpr int POOL_CAPACITY = 10;
    static constexpr const char* WallPairPrefPath = "MiniGame/Bird/WallPair";

    float mSpeed = 0.8f;
    float mBaseXGap = 3.5f;
    float mMaxRanXGap = 1.2f;
    float mBaseYGap = 4;
    float mMaxRanYGap = 1;
    float mMinRanYPos = 2;
    float mMaxRanYPos = 8;
    float mInitFirstWallX = 8;
    // Where, in the container's parent, a pair has been passed once it is left of it. Ahead of the bird's tail, a pair
    // would pay before the bird has cleared it, also one that the bird then flies into.
    float mPassedLineX = 0;

    std::vector<Ref<WallPair>> ActiveWallPool;
    std::vector<Ref<WallPair>> AvailableWallPool;

    void Describe(Fields& fields) override;
    void InitWalls();
    void Run() { mRunning = true; }
    void Stop() { mRunning = false; }
    bool Running() const { return mRunning; }
    void Reset();
    // The pairs passed since the walls were placed: those left of the passed line; -2 when none is ahead.
    int GetMidWallIndex() const;

protected:
    void OnBegin() override;
    void Tick() override;

private:
    struct Gap {
        float Below, Top;
    };
    Gap DrawGap() const;
    void Place(WallPair& pair, int index, float x) const;
    void PlaceFirstTen(std::vector<Ref<WallPair>> pairs);

    int mWallCounter = 0;
    float mWallLenght = 0;
    bool mRunning = false;
};

// A background strip of three tiles that scrolls at its own speed.
class BirdLayerBase : public Behaviour {
public:
    static constexpr int BgCount = 3;

    float Speed = 0.2f;
    bool Run = false;
    float GapX = 0;
    Ref<SceneObject> Bg;
    // The tile's width; without one, the horizontal scale of the tile.
    float Width = 0;
    std::vector<Ref<SceneObject>> BgList;

    void Describe(Fields& fields) override;
    void RePosition();

protected:
    void OnBegin() override;
    void Tick() override;

private:
    float mBgWidth = 0;
};

// The flying bird: the guide, the run, the score by walls passed, death, revive, and the common window's buttons.
class FlyBirdController : public Behaviour {
public:
    Ref<FlyBird> BirdRef;
    Ref<Walls> WallsRef;
    std::vector<Ref<BirdLayerBase>> Layers;
    // Where a tap hops the bird.
    Ref<SceneObject> TouchArea;
    Ref<SceneObject> Finger;
    std::string FingerSpr1 = "xs_img_figer01", FingerSpr2 = "xs_img_figer02";
    Ref<engine::Widget> FgDead;
    float GuideRepeatJumpDelta = 2;
    int ScoreValue = 200;
    // The pull of the bird's scene, in its units a second each second.
    float Gravity = 9.81f;
    int LastScore = 0;

    void Describe(Fields& fields) override;

    void Play();
    void Pause();
    void Reset(bool isResetScore);
    void Reset() { Reset(true); }
    void Fail(int index);
    void PlayGuide();
    void RePlayGuide();
    void Continue();
    void RePlay();
    void GameReStart();
    void GamePause();
    void PlayLayers(bool run);
    void PlayFgDead();

    bool IsRunning() const { return mIsRun; }
    bool IsGuiding() const { return mIsGuiding; }
    // A tap on the play field.
    void OnTap();
    // The mouse and keys of a development desk; off unless the setting "minigames.devControls" is on.
    void DevControls();

protected:
    void OnBegin() override;
    void OnDeactivate() override;
    void OnRelease() override;
    void Tick() override;

private:
    void BindSlots();
    void GuideShow();
    void GuidePush();
    void GuideLift();
    void GuideRest();
    void ShowFinger(const std::string& sprite);

    const MinigameTable* m_minigametable = nullptr;
    bool mIsRun = false;
    bool mIsGuiding = false;
    bool mFlashing = false;
};

}  // namespace tuvo
