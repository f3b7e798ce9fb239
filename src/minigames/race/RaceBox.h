#pragma once

#include "framework/Prelude.h"

namespace engine {
class Sprite;
class Collider;
}  // namespace engine

namespace tuvo {

// A lane of the race's two-lane road.
enum class RaceDir { Left, Right };
constexpr std::string_view EnumNames(RaceDir) { return "Left Right"; }

// One box on the road. Intact it stops the car; burst it lets the car through, until it is placed ahead again.
class RaceBox : public Behaviour {
public:
    RaceDir State = RaceDir::Left;
    Ref<engine::Sprite> BoxSprite;
    Ref<SceneObject> Effect;

    void Describe(Fields& fields) override;

    RaceDir GetState() const { return State; }
    void SetPos(float y, RaceDir xPos);
    // Within the stretch of road the box takes, ends excluded.
    bool IsInBoxRange(float y) const;
    void BoxExplore();
    bool IsIntact() const;
    void ResetBox();
    // The edge that faces the other lane, as it was when the box first came on the road.
    float GetBoxCrashX() const;
    float Y() const { return Object().LocalPosition().y; }

protected:
    void OnCreate() override;
    void OnBegin() override;

private:
    void OnTouch(Collider& other);

    float leftX = 0, rightX = 0;
};

// The boxes ahead of the car: placed at random spans on random lanes, each one that the car has left behind moved
// ahead of all the others, and the one that ended a run remembered until the revive.
class RaceBoxController : public Behaviour {
public:
    float InitY = 1000;
    float MinSpan = 600;
    float MaxSpan = 1000;
    std::vector<Ref<RaceBox>> Boxs;

    void Describe(Fields& fields) override;

    void InitBoxs();
    void ResetBox(RaceBox& box);
    void GameOver(RaceBox& box) { overBox = &box; }
    void GameGoon();
    // Bursts every box short of y + 2000, those behind included.
    void ExploreBoxs(float y);
    float GetRandomSpan() const;
    static RaceDir RandomBoxPos();
    float CurrentMaxY() const { return currentMaxY; }
    Ref<RaceBox> OverBox() const { return overBox; }

private:
    float currentMaxY = 0;
    Ref<RaceBox> overBox;
};

}  // namespace tuvo
