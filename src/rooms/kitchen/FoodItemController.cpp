/*
 * Runs one plate in the kitchen's row of food, from filling it to feeding the pet. SetData chooses
 * the food, and OnPick, OnMove and OnRelease carry its picture apart from the plate. A release
 * either slides the food back or feeds the pet and, a beat later, renews the plate or reports it
 * empty to the row. IsPickAble stays off from the pick until the food is back or renewed.
 */
#include "rooms/kitchen/FoodItemController.h"

#include "data/tables/ItemTables.h"
#include "engine/render/Camera.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "farm/barn/BarnManager.h"
#include "pet/OwnPet.h"
#include "rooms/PetCare.h"
#include "rooms/kitchen/FoodUIController.h"
#include "rooms/kitchen/KitchenSceneController.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FoodItemController);

namespace {

constexpr Vec3 OriginPos{0, -8, 0};
constexpr float Beat = 0.2f;
constexpr int RestingDepth = 4;
constexpr int HeldDepth = 10;

}  // namespace

void FoodItemController::Describe(Fields& fields) {
    fields.Add("FoodSpr", FoodSpr).Add("FoodCount", FoodCount).Add("Shadow", Shadow).Add("LabelBg", LabelBg);
    fields.Add("NoFoodSpr", NoFoodSpr).Add("ShowAnim", ShowAnim);
}

FoodUIController& FoodItemController::Row() const { return *Object().GetInParents<FoodUIController>(); }

void FoodItemController::SetData(std::optional<FoodEntity> entity) {
    Entity = entity;
    int owned = 0;
    Table = entity ? FoodShopData::Instance().GetFoodInfo(entity->FoodId, owned) : nullptr;
    // The barn is asked only about ids that the shop's table lacks, so at most one of the two rows
    // is set and later steps can choose by Table.
    BarnItemTable = entity && !Table ? BarnManager::GetBarnTableById(entity->FoodId) : nullptr;
    IsPickAble = entity.has_value();
    IsAnimRunning = false;
    UpdateView();
}

void FoodItemController::UpdateView() {
    SceneObject& food = FoodSpr->Object();
    for (SceneObject* part : {&food, &*Shadow, &*LabelBg}) part->SetActive(Entity.has_value());
    ShowBtnMore(false);
    if (!Entity) return;
    FoodSpr->SetSpriteName(Table ? Table->Icon : BarnItemTable->Icon);
    FoodCount->SetNumber(Entity->Count);
    // A tween left from the last food would go on changing the picture after the reset, so it is
    // stopped first.
    Tween::KillAll(food);
    food.SetLocalScale(1);
    food.SetLocalPosition(OriginPos);
}

void FoodItemController::ShowBtnMore(bool show) { NoFoodSpr->SetActive(show); }

bool FoodItemController::IsShowNoFoodSpr() const { return NoFoodSpr->ActiveSelf(); }

void FoodItemController::OnPick() {
    IsPickAble = false;
    FoodSpr->Depth = HeldDepth;
    Tween::ScaleTo(*Shadow, Vec3(0.5f), Beat);
}

void FoodItemController::OnMove(Vec3 delta) {
    FoodSpr->Object().SetLocalPosition(FoodSpr->Object().LocalPosition() + delta);
}

void FoodItemController::OnScrollTo(Vec3 target) {
    // A slide asked for while another is running is dropped.
    if (std::exchange(IsAnimRunning, true)) return;
    SceneObject& food = FoodSpr->Object();
    const auto slide = [this, &food, from = Object().LocalPosition(), target](float progress) {
        const Vec3 was = Object().Position();
        Object().SetLocalPosition(glm::mix(from, target, progress));
        // A food that the finger holds stays under the finger while its plate slides away from it.
        if (Row().CurFoodItem == this) food.SetPosition(food.Position() - (Object().Position() - was));
    };
    Tween::Number(Object(), 0, 1, Beat, slide).OnComplete({this, [this] { IsAnimRunning = false; }});
}

void FoodItemController::OnRelease(bool isEat) {
    FoodSpr->Depth = RestingDepth;
    Tween::KillAll(*Shadow);
    if (!isEat) return MoveBackToPlate();
    MoveToMouch();
    Eat();
    CallLater("SetNewFood", Beat, {this, &FoodItemController::SetNewFood});
}

void FoodItemController::MoveBackToPlate() {
    // The way back runs at 1200 units a second: from 600 units away it takes 0.5 s.
    const float seconds = glm::length(FoodSpr->Object().LocalPosition()) / 1200;
    Tween::ScaleTo(*Shadow, Vec3(1), seconds);
    Tween::LocalMove(FoodSpr->Object(), OriginPos, seconds).OnComplete({this, [this] { IsPickAble = true; }});
}

// The food shrinks to nothing where it was let go, and takes longer the farther off the mouth is:
// 150 units give 0.15 s. A shrink still running when the plate is renewed is ended by UpdateView.
void FoodItemController::MoveToMouch() {
    const Vec2 mouth = Row().FoodCamera->ScreenToWorld(Row().SceneController().MouthOnScreen());
    Tween::ScaleTo(FoodSpr->Object(), Vec3(0), glm::distance(mouth, Vec2(FoodSpr->Object().Position())) / 1000);
}

void FoodItemController::Eat() {
    PetCare::ReportTask(DailyTaskID::Eat);
    // This lowers the plate's own copy of the count; the stock itself is lowered by FoodShopData
    // or the barn below.
    --Entity->Count;
    if (Table) return FoodShopData::Instance().Eat(Table);
    // Barn food reaches the pet only if the barn reports that the item was used.
    if (Main::Instance->BarnManager->UseItems(Entity->FoodId, 1)) Needs().OnFoodEat(BarnItemTable);
}

void FoodItemController::SetNewFood() {
    // Shop food is judged by the plate's copy, which Eat has already lowered; for barn food the
    // barn is asked.
    const bool isEmpty = (Table ? Entity->Count : Main::Instance->BarnManager->GetCount(Entity->FoodId)) < 1;
    Row().RemoveItem(this, isEmpty);
    if (isEmpty) return;
    UpdateView();
    Tween::ScaleTo(*Shadow, Vec3(1), Beat);
    ShowAnim->PlayAt("Refill", 0);
    IsPickAble = true;
}

}  // namespace tuvo
