#pragma once

#include "rooms/foodshop/FoodShopData.h"

namespace engine {
class Animator;
class Label;
class Sprite;
}  // namespace engine

namespace tuvo {

class FoodUIController;
struct BarnItemsTable;

// One plate, with one kind of food and its count.
class FoodItemController : public Behaviour {
public:
    // Absent on an empty plate. Otherwise one of the two rows is set, for a food of the stock or of the barn.
    std::optional<FoodEntity> Entity;
    const FoodTable* Table = nullptr;
    const BarnItemsTable* BarnItemTable = nullptr;
    bool IsPickAble = false;
    // The plate is sliding.
    bool IsAnimRunning = false;

    void Describe(Fields& fields) override;

    void SetData(std::optional<FoodEntity> entity);
    // The marker that leads to the farm when there is no food at all.
    void ShowBtnMore(bool show);
    bool IsShowNoFoodSpr() const;

    void OnPick();
    void OnMove(Vec3 delta);
    void OnRelease(bool isEat);
    // Dropped while the plate is sliding.
    void OnScrollTo(Vec3 target);

private:
    using Behaviour::OnRelease;

    FoodUIController& Row() const;
    void UpdateView();
    void MoveBackToPlate();
    void MoveToMouch();
    void Eat();
    void SetNewFood();

    Ref<Sprite> FoodSpr;
    Ref<Label> FoodCount;
    Ref<SceneObject> Shadow, LabelBg, NoFoodSpr;
    Ref<Animator> ShowAnim;
};

}  // namespace tuvo
