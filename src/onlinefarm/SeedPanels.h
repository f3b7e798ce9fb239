#pragma once

#include "framework/Singleton.h"
#include "onlinefarm/FarmModel.h"

namespace engine {
class CenterOnChild;
class Grid;
class Label;
class ScrollView;
class Sprite;
class TweenAlpha;
class TweenPosition;
class TweenScale;
}  // namespace engine

namespace tuvo {

class CenterElements;

// One kind of seed in the bag strip.
class BagItemView : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void UpdateView(const Seed* seed);
    std::string getSprName() const;
    int GetSeedId() const { return mSeed ? mSeed->Table->Id : 0; }
    // Its place in the strip, from its name.
    int Slot() const;

private:
    Ref<Label> Name;
    Ref<Label> Count;
    Ref<Sprite> Icon;
    std::optional<Seed> mSeed;
};

// The strip of up to twelve seed kinds that slides in, from which seeds are dragged onto the lands.
class SeedBagWin : public Behaviour {
public:
    enum class Direction { Left, Right };
    static constexpr int SEED_MAX_COUNT = 12;

    void Describe(Fields& fields) override;
    void Init();
    void UpdateViews(bool isSmooth);
    bool IsShowing() const { return showing; }
    void Show();
    void Hide() { OnCloseClick(); }
    void OnCloseClick();
    void OnButtonLeftClick() { Page(Direction::Left); }
    void OnButtonRightClick() { Page(Direction::Right); }
    void OnBuySeedClick();
    // A dragged seed has left the strip: the list stops following the finger until the seed is let go.
    void InterruptScroll();

    std::vector<Ref<BagItemView>> ItemViews;
    bool IsSeedPressed = false;

private:
    void OnBegin() override;
    void Page(Direction direction);
    Routine ScrollOnRelease();

    Ref<engine::ScrollView> ScrollView;
    Ref<engine::Grid> Grid;
    Ref<engine::CenterOnChild> CenterOnChild;
    Ref<SceneObject> SeedPanel;
    Ref<SceneObject> NoSeedPanel;
    Ref<SceneObject> BtnLeft;
    Ref<SceneObject> BtnRight;
    Ref<TweenPosition> tween;
    bool showing = false;
};

class ShopItemView : public Behaviour {
public:
    static constexpr float SATURATION = 80.0f / 255;

    void Describe(Fields& fields) override;
    void SetData(const FarmSeedTable& table);
    void UpdateView();
    void OnBtnClick();
    const FarmSeedTable* Row() const { return _table; }

private:
    const FarmSeedTable* _table = nullptr;
    Ref<Label> Name;
    Ref<Label> CostTime;
    Ref<Label> Price;
    Ref<Label> ItemNumHas;
    Ref<Label> Earn;
    Ref<Label> LockNeedLevel;
    Ref<Sprite> SeedSpr;
    Ref<Sprite> CostSpr;
    Ref<Sprite> Bottom;
    Ref<Sprite> Strings;
    Ref<Sprite> Plane;
    Ref<SceneObject> LockSpr;
    Ref<CenterElements> PriceCenter;
    Ref<CenterElements> HasCenter;
    Ref<CenterElements> EarnCenter;
    Ref<TweenScale> Anim;
    Ref<SceneObject> BuyButton;
};

// The seed shop's panel, with a page of fruit and one of vegetables.
class SeedShopWin : public Behaviour {
public:
    static constexpr const char* ItemPath = "Farm/Prefabs/ShopItemView";

    void Describe(Fields& fields) override;
    void UpdateViews();
    void OnCloseClick();
    void OnTabClick(Ref<SceneObject> tab);
    // Builds the items once; after the shop knows its seeds.
    void Build();
    bool IsFruitShown() const;

    std::vector<Ref<ShopItemView>> ItemViews;

private:
    void OnActivate() override;
    void OnDeactivate() override;
    void SetTabs(bool fruitSelected);

    Ref<SceneObject> ToFruit;
    Ref<SceneObject> ToVege;
    Ref<Sprite> ToFruitSpr;
    Ref<Sprite> ToVegeSpr;
    Ref<SceneObject> FruitKind;
    Ref<SceneObject> VegeKind;
    Ref<SceneObject> FruitTable;
    Ref<SceneObject> VegeTable;
    bool m_built = false;
};

// Seeds for coins, one at a time.
class SeedShop : public Singleton<SeedShop> {
public:
    std::vector<const FarmSeedTable*> FarmSeedTables;

    void Init();
    void SetWindow(Ref<SeedShopWin> window) { m_window = window; }
    Ref<SeedShopWin> Window() const { return m_window; }
    void ShowWin(bool isShow);
    bool Showing() const;
    bool Buy(const FarmSeedTable& row);

private:
    friend class Singleton<SeedShop>;
    SeedShop() = default;

    Ref<SeedShopWin> m_window;
};

// Offers the next locked land for coins.
class UnlockWin : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void Show(Land& land);
    void Hide();
    bool Showing() const;
    // Whether the land offered has opened since, as by the player's level.
    bool OffersAnOpenLand() const;
    void OnCloseClick();
    void OnUnlockClick();

private:
    Ref<Label> LabelNeedLv;
    Ref<Label> LabelNeedMoney;
    Ref<Sprite> NeedMoneyTypeSpr;
    Ref<CenterElements> Center;
    Ref<TweenScale> tween;
    Land* mland = nullptr;
};

// The line of short news at the top of the farm, which fades after two seconds.
class FarmTips : public Behaviour {
public:
    void Describe(Fields& fields) override;
    void ShowTips(const std::string& tips);
    std::string Text() const;

private:
    Ref<Label> LabelTips;
    Ref<TweenAlpha> tweenAlpha;
};

// Marks the warning that a visitor reads over someone else's farm. It sits in the owner's panel, which shows only
// on a visit, so it needs no behaviour of its own.
class FarmVisitWarnPanel : public Behaviour {};

}  // namespace tuvo
