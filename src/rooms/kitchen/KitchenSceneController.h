#pragma once

#include "rooms/TuvoSceneController.h"

namespace tuvo {

class FoodUIController;

// Feeding: the pet watches a held food and opens its mouth as it comes nearer, or turns away, and eats it when it is
// let go close enough. Distances are in pixels of a screen 1136 high.
class KitchenSceneController : public TuvoSceneController {
public:
    enum class HeadAvoidDir { normal, left_down, left_up, right_up, right_down };

    static constexpr float MIN_VAILD_DIS_MOUTH_VALUE = 80;
    static constexpr float MIN_VAILD_DIS_MOUTH_VIEW = 200;

    KitchenSceneController() : TuvoSceneController(tuvo::Level::Kitchen) {}

    // The row of plates, while the kitchen is loaded.
    Ref<tuvo::FoodUIController> FoodUIController;
    Ref<SceneObject> MouthTrans;

    void OnEnter() override;
    void OnExit(bool unload) override;
    bool HandleTouch(const TouchData& touch) override;

    // False when the pet was asleep as the kitchen was entered, even if it has woken since.
    bool IsPetAtTable() const { return mAnimator && MouthTrans; }
    void OnPickUpFood();
    void OnReleaseFood(Vec3 position);
    bool IsAbleToEat(Vec3 position) const;
    float DistanceMouthToTouch(Vec3 position) const;
    Vec3 MouthOnScreen() const;
    // Breaks off chewing.
    void Reset();

private:
    bool WantsHeldFood() const;
    void MoveFood(const TouchData& touch);
    void AvoidFood(Vec3 position);
    void ShapeMouth(Vec3 position);

    Ref<Animator> mAnimator;
};

}  // namespace tuvo
