#pragma once

#include "rooms/foodshop/FoodShopData.h"

namespace engine {
class Label;
class ScrollView;
class Sprite;
}  // namespace engine

namespace tuvo {

// A shelf of the food shop; a tap on a food buys one.
class FoodShelf : public Behaviour {
public:
    virtual void SetData(const FoodPlatform& platform) { m_foods = platform.Tables; }

protected:
    // The picture is what flies into the basket.
    void Buy(int index, Ref<Sprite> picture) const;

private:
    std::vector<const FoodTable*> m_foods;
};

// One or two foods with their prices.
class FoodItemView : public FoodShelf {
public:
    void Describe(Fields& fields) override;
    void SetData(const FoodPlatform& platform) override;

private:
    void OnBtnClick(Ref<SceneObject> button);

    Ref<SceneObject> Food1, Food2;
};

// A potion, with what it does and its price in real money.
class LiquidItemView : public FoodShelf {
public:
    void Describe(Fields& fields) override;
    void SetData(const FoodPlatform& platform) override;

private:
    void OnBtnClick() { Buy(0, liquidIcon); }

    Ref<Sprite> liquidIcon;
    Ref<Label> CostMoney, Name, Desc;
};

// The shelves of one food type, and the lock that covers them until the pet is old enough.
class FoodPageView : public Behaviour {
public:
    void Describe(Fields& fields) override;

    // Sideways drags on the shelves go to `pageRow`.
    void Add(const FoodPlatform& platform, Ref<ScrollView> pageRow);
    void ShowLock(bool locked, int level);

private:
    Ref<SceneObject> Shelves, LockPanel;
    Ref<Label> LockNeedLv;
};

}  // namespace tuvo
