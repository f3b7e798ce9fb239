/*
 * Paints the shelves of the shop and turns taps on them into purchases. A page creates a shelf for
 * a platform and calls SetData, which keeps the platform's foods and shows them; a later tap picks
 * a food by its index in that kept list and hands it to FoodShopData. The order of the foods in
 * the platform therefore decides both their places and what a tap buys.
 */
#include "rooms/foodshop/FoodShelves.h"

#include "data/tables/ItemTables.h"
#include "economy/PurchaseManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Localization.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/layout/ScrollView.h"
#include "rooms/foodshop/FoodShopController.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FoodItemView);
REGISTER_BEHAVIOUR(LiquidItemView);
REGISTER_BEHAVIOUR(FoodPageView);

namespace {

// A lone food stands in the middle at x = 0, a pair stands 130 to either side of it.
constexpr Vec3 POS0{0, -38, 0};
constexpr Vec3 POS1{-130, -38, 0};
constexpr Vec3 POS2{130, -38, 0};

Ref<Sprite> PictureOf(const SceneObject& place) { return place.FindDescendant("FoodSpr")->Get<Sprite>(); }

void Show(SceneObject& place, const FoodTable& food, Vec3 position) {
    place.SetLocalPosition(position);
    PictureOf(place)->SetSpriteName(food.Icon);
    place.FindDescendant("Name")->Get<Label>()->SetText(food.Name);
    place.FindDescendant("Price")->Get<Label>()->SetNumber(food.CostPrice);
    place.FindDescendant("Currency")->Get<Sprite>()->SetSpriteName(PurchaseManager::GetMoneyIcon(food.CoinType));
}

}  // namespace

void FoodShelf::Buy(int index, Ref<Sprite> picture) const {
    // The picture has to be set first: FoodShopData::Buy may start the animation before it
    // returns, and the controller takes the picture from here.
    Object().GetInParents<FoodShopController>()->SetAnimationObject(picture->Object());
    FoodShopData::Instance().Buy(m_foods.at(index));
}

void FoodItemView::Describe(Fields& fields) {
    fields.Add("Food1", Food1).Add("Food2", Food2).Handler("OnBtnClick", this, &FoodItemView::OnBtnClick);
}

void FoodItemView::SetData(const FoodPlatform& platform) {
    FoodShelf::SetData(platform);
    // With one food the second place is hidden; of three or more only the first two are shown.
    const bool isPair = platform.Tables.size() > 1;
    Show(*Food1, *platform.Tables.at(0), isPair ? POS1 : POS0);
    Food2->SetActive(isPair);
    if (isPair) Show(*Food2, *platform.Tables[1], POS2);
}

void FoodItemView::OnBtnClick(Ref<SceneObject> button) {
    const bool isSecond = button->IsWithin(*Food2);
    Buy(isSecond ? 1 : 0, PictureOf(isSecond ? *Food2 : *Food1));
}

void LiquidItemView::Describe(Fields& fields) {
    fields.Add("liquidIcon", liquidIcon).Add("CostMoney", CostMoney).Add("Name", Name).Add("Desc", Desc);
    fields.Handler("OnBtnClick", this, &LiquidItemView::OnBtnClick);
}

void LiquidItemView::SetData(const FoodPlatform& platform) {
    FoodShelf::SetData(platform);
    const FoodTable& potion = *platform.Tables.at(0);
    // The price is the platform's, which Shelve copies from the last food on it, while the picture
    // and texts come from the first.
    CostMoney->SetText(ToText(platform.CostMoney) + Localization::Get("YUAN"));
    liquidIcon->SetSpriteName(potion.Icon);
    Name->SetText(potion.Name);
    Desc->SetText(potion.Description);
}

void FoodPageView::Describe(Fields& fields) {
    fields.Add("Shelves", Shelves).Add("LockPanel", LockPanel).Add("LockNeedLv", LockNeedLv);
}

void FoodPageView::Add(const FoodPlatform& platform, Ref<ScrollView> pageRow) {
    const bool isPotion = platform.FoodType == FoodType::Liquid;
    const Ref<SceneObject> shelf =
        Resources::Instantiate(isPotion ? "FoodShop/TableItem_liquid" : "FoodShop/TableItem", Shelves);
    shelf->SetLayerRecursively(Object().Layer);
    shelf->Get<FoodShelf>()->SetData(platform);
    // Hidden children count too, since SetData has just switched off Food2 on a shelf with one
    // food.
    for (const auto& drag : shelf->GetAllInChildren<DragScroll>(Hidden::Include)) drag->Target = pageRow;
}

void FoodPageView::ShowLock(bool locked, int level) {
    LockPanel->SetActive(locked);
    LockNeedLv->SetNumber(level);
}

}  // namespace tuvo
