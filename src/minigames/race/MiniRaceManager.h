#pragma once

#include "framework/Prelude.h"
#include "minigames/race/RaceBox.h"

namespace engine {
class Collider;
class RigidBody;
class BoxCollider;
}  // namespace engine

namespace tuvo {

struct MinigameTable;
class RaceCoin;
class RaceCoinController;
class RacePropManager;

// The car. It drives up the road by itself, faster and faster, and jumps from lane to lane when asked. Its forward
// move goes through its body, so that every box and coin on the way is met; lane jumps and resets are not.
class RaceCarController : public Behaviour {
public:
    enum class State { Left, Right };

    float InitSpeed = 700;
    float MaxSpeed = 2000;
    float TimeToMax = 60;
    float PropSpeed = 900;
    Ref<SceneObject> Smoke;
    Ref<SceneObject> PropEffect;
    Ref<SceneObject> PropEffectFlash;

    void Describe(Fields& fields) override;

    void Init();
    void GameStart();
    void GamePause();
    void GameGoon();
    void GameOver(RaceBox& box);
    void TurnLeft();
    void TurnRight();
    void SetLeft();
    void SetRight();
    // Back on the line of its own lane, after a crash left it beside its box.
    void BackToLane();
    void SetSmoke(bool on);
    void SetPropEffect(bool on);
    void SetPropEffectFlash();
    void StopEffectFlash();
    // No race sound is ever started: these only stop them.
    void PlaySound() {}
    void StopSound() {}
    void PlayPropSound() {}
    void StopPropSound() {}
    float GetCurrentY() const { return Object().LocalPosition().y; }

    State CurrentState() const { return currentState; }
    float CurrentSpeed() const { return currentSpeed; }
    bool Stopped() const { return Stop; }
    float Distance() const { return currentDistance; }
    float LastDistance() const { return lastDistance; }
    // The speed at this much play, without the prop.
    float SpeedAt(float gameTime) const;
    Ref<BoxCollider> Collider() const { return mCollider; }

protected:
    void OnCreate() override;
    void Tick() override;

private:
    // Only across: the car stays where it is along the road.
    void PlaceX(float x);

    State currentState = State::Left;
    Vec3 InitPos{0};
    float currentSpeed = 0;
    bool Stop = true;
    float currentDistance = 0;
    float lastDistance = 0;
    Ref<RigidBody> mBody;
    Ref<BoxCollider> mCollider;
};

// One roadside strip of a segment: a long flower bed, a bench on half of the draws, and three short flowers.
class FlowerRandom : public Behaviour {
public:
    Ref<SceneObject> FlowerBig, BenchBig, FlowerWhite, FlowerPurple, FlowerSmall;
    float maxY = 580, minY = -580;
    float longFlower = 400;
    float shortFlower = 220;

    void Describe(Fields& fields) override;
    void RandomFlower();
    void RandomShortFlower(SceneObject& go);

protected:
    void OnBegin() override { RandomFlower(); }

private:
    static void SetY(SceneObject& go, float y);

    float topMinY = 0, bottomMaxY = 0;
};

// One segment of road with its two roadside strips.
class RoadController : public Behaviour {
public:
    Ref<FlowerRandom> LeftFlower, RightFlower;

    void Describe(Fields& fields) override;
    void RandomFlower();
};

// Met by the car when it has left its segment, which then goes ahead of the others.
class RoadChangeTrigger : public Behaviour {
public:
    Ref<RoadController> controller;

protected:
    void OnCreate() override;

private:
    void OnTouch(Collider& other);
};

// The segments, end to end; the one left behind goes on top.
class RaceRoadsController : public Behaviour {
public:
    std::vector<Ref<RoadController>> Roads;
    Ref<RoadController> TopRoad;

    void Describe(Fields& fields) override;
    void InitRoads();
    void SetTopRoad(RoadController& road);
};

// Keeps the car at the same place on the screen: the view moves up the road with it.
class RaceCamera : public Behaviour {
public:
    Ref<SceneObject> Car;

    void Describe(Fields& fields) override;

protected:
    void OnBegin() override;
    void LateTick() override;

private:
    float ySpan = 0;
};

// One half of the screen: a press asks for its lane.
class RaceTouchDir : public Behaviour {
public:
    RaceDir RoadDir = RaceDir::Left;

    void Describe(Fields& fields) override;

protected:
    void OnBegin() override;
};

// The mini race: a car on an endless road of two lanes, boxes to dodge, coins to take and a prop that bursts boxes.
// Distance and coins score; a box ends the run. The common mini-game window brings start, pause, revive and payout.
class MiniRaceManager : public Behaviour {
public:
    float RoadHeight = 1168;
    float RoadRight = 85;
    float RoadLeft = -70;
    float BoxHeightRange = 450;
    Ref<RaceRoadsController> Roads;
    Ref<RaceCarController> Car;
    Ref<RaceBoxController> Boxs;
    Ref<RaceCoinController> Coins;
    Ref<RacePropManager> PropManager;
    float GameTime = 0;

    // The race of the loaded scene; null without one.
    static MiniRaceManager* Get() { return instance; }

    void Describe(Fields& fields) override;

    void GameInit();
    void GameStart();
    void GamePause();
    void GameResume(const Value& = {});
    void GameGoon();
    void GameRestart();
    void GameOver(RaceBox& box);
    bool IsPause() const { return isPause; }
    void CarCrash(RaceBox& box);
    void CarTurn(RaceDir dir);
    static RaceDir GetRevDir(RaceDir dir) { return dir == RaceDir::Left ? RaceDir::Right : RaceDir::Left; }
    float LaneX(RaceDir dir) const { return dir == RaceDir::Left ? RoadLeft : RoadRight; }
    void HideFinger();
    // Moves y past a box of that lane whose stretch holds it, and says whether it did.
    bool GetCoinsY(float& y, RaceDir dir) const;
    void EatCoin(RaceCoin& coin);
    void UseProp();
    void UsePropEffect();
    void PropDone();
    void StartEffectFlash();
    const MinigameTable* Table() const { return mTable; }

    // What the buttons of the common window do in the race.
    void GameStartBtnStartOnClick() { GameStart(); }
    void MainUIClose() { GamePause(); }
    void ExitWindowClose() { GameResume(); }
    void GameRestartBtnClick() { GameRestart(); }
    void GameGoonBtnClick() { GameGoon(); }
    void ClearingCloseBtnClick() { GameInit(); }
    void ClearingRestartBtnClick() { GameRestart(); }

protected:
    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void OnDeactivate() override;
    void OnRelease() override;

private:
    void BindSlots();
    void ClearSlots();

    static MiniRaceManager* instance;
    bool isPause = true;
    const MinigameTable* mTable = nullptr;
};

}  // namespace tuvo
