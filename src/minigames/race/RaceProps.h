#pragma once

#include "framework/Prelude.h"
#include "minigames/race/RaceBox.h"

namespace engine {
class Label;
class Sprite;
class Slider;
class Widget;
class TweenAlpha;
}  // namespace engine

namespace tuvo {

// The prop button: the free props left, or the price of the next bought one, and the cooldown after a use.
class RacePropBtn : public Behaviour {
public:
    Ref<Label> NumLabel, PriceLabel, ColdLabel;
    Ref<engine::Sprite> MoneyIcon, PropBackground, PropIcon;

    void Describe(Fields& fields) override;

    void Init();
    void ResetState();
    void UpdateNum(int propNum);
    void UseProp(int coldTime, int useTime);
    void StartColdDown();
    void OnPress(bool pressed);
    bool IsColding() const { return isColding; }
    int ColdTime() const { return coldTime; }

protected:
    void OnBegin() override;

private:
    void Tint(Color color);

    int coldTime = 0;
    bool isColding = false;
};

// The banner of the running prop, whose bar empties as its time runs out; at the end the prop is over.
class RacePropBanner : public Behaviour {
public:
    Ref<engine::Slider> Slider;

    void Describe(Fields& fields) override;

    void Init();
    void StartCountDown(int time);
    bool IsUsing() const { return countDown; }
    float CountTime() const { return countTime; }

protected:
    void Tick() override;

private:
    bool countDown = false;
    float countTime = 0;
    float allTime = 0;
    bool startFlash = false;
};

// The invincibility prop, the turning hint of a new run and the white flash of a crash.
class RacePropManager : public Behaviour {
public:
    static constexpr Vec3 FingerRight{85, -200, 0};
    static constexpr Vec3 FingerLeft{-85, -200, 0};

    Ref<RacePropBanner> Banner;
    Ref<RacePropBtn> PropBtn;
    Ref<engine::Widget> BackgroundWhite;
    Ref<engine::TweenAlpha> WhiteTween;
    Ref<SceneObject> Finger;

    void Describe(Fields& fields) override;

    void Init();
    void GameStart();
    void GameOver();
    void UseProp();
    void PropDone();
    bool IsUsingProp() const;
    int GetPropUseTime() const { return propUseTime; }
    void AddPropUseTime() { ++propUseTime; }
    void ChangeFinger(RaceDir dir);
    void HideFinger();
    void PlayBackWhite();
    bool FingerActive() const { return canTrunFinger; }

protected:
    void OnBegin() override;

private:
    int propNum = 0;
    int topScore = 0;
    int propEffectTime = 0;
    int propColdTime = 0;
    bool firstTurnLeft = true;
    bool firstTrunRight = true;
    bool canTrunFinger = false;
    int propUseTime = 0;
};

// A coin on a lane. The car takes it once; the recycling trigger behind the car draws the next coins.
class RaceCoin : public Behaviour {
public:
    RaceDir Dir = RaceDir::Left;
    bool IsEated = false;

    void Describe(Fields& fields) override;

    void SetPos(float y, RaceDir dir);
    void ChangePosY(float y);
    void Hide();
    // Where its coin starts the flight to the counter.
    Vec3 GetCoinPosition() const;
    float Y() const { return Object().LocalPosition().y; }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    void OnTouch(Collider& other);

    Ref<engine::Sprite> sprite;
};

// The two coins: one every ShowSpan of road, and three times in ten a second one on the other lane.
class RaceCoinController : public Behaviour {
public:
    float ShowSpan = 4000;
    std::vector<Ref<RaceCoin>> Coins;

    void Describe(Fields& fields) override;

    void InitCoins();
    void RandomCoins();
    float CurrentMaxY() const { return currentMaxY; }

private:
    float currentMaxY = 0;
};

}  // namespace tuvo
