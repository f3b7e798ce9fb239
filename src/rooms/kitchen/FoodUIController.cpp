/*
 * Builds the row of plates from the owned food, slides it with two buttons and lets a finger carry
 * a food to the pet. Touches become PickUpFood and ReleaseFood actions, which wait in a queue
 * until the game state takes them; a release comes back through OnReleaseFood, which lets go of
 * CurFoodItem. Stock events only set a flag, and Tick rebuilds the row once nothing is held,
 * queued or moving. While the row can scroll, a plate's index in mItemViews doubles as its slot in
 * mFixPosition, up to the right waiting place.
 */
#include "rooms/kitchen/FoodUIController.h"

#include "core/GameStateManager.h"
#include "data/audio/AudioManager.h"
#include "data/tables/FarmTables.h"
#include "decor/slots/TuvoSlotController.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "farm/barn/BarnManager.h"
#include "framework/EventBus.h"
#include "pet/OwnPet.h"
#include "rooms/PetCare.h"
#include "rooms/kitchen/FoodItemController.h"
#include "rooms/kitchen/KitchenSceneController.h"
#include "rooms/kitchen/KitchenState.h"
#include "ui/common/TipsWindow.h"

namespace tuvo {

REGISTER_BEHAVIOUR(FoodUIController);

namespace {

constexpr int PlateLayer = -3;
// Slots of mFixPosition: 0 and 4 are the waiting places, 1 to 3 are in view.
constexpr int LeftWait = 0;
constexpr int RightWait = 4;
// A release here sends the held food back to its plate, however the pet stands.
constexpr Vec3 FarFromTheMouth(-1e4f, -1e4f, 0);

// Every owned food, not only the potions: what the food shop sells for coins must reach the pet's mouth somewhere.
std::vector<FoodEntity> FoodsToShow() {
    std::vector<FoodEntity> foods;
    for (const FoodEntity& owned : FoodShopData::Instance().Entity.value().Data) {
        int count = 0;
        if (FoodShopData::Instance().GetFoodInfo(owned.FoodId, count) && count > 0) foods.push_back(owned);
    }
    // Barn items are carried as FoodEntity too, so that the plates and ShowsTheStock can treat
    // both sources alike.
    for (const auto& [id, item] : Main::Instance->BarnManager->GetBarnItems()) {
        if (item.Table->CanEat > 0 && item.Num > 0) foods.push_back({id, item.Num});
    }
    return foods;
}

void SuggestTheFarm() {
    AudioManager::PlayClick();
    const Callback goOut = [] { GameStateManager::Instance().FireAction(GameAction::RequirePetInfo); };
    TipsWindow::Show("仓库空了，快去乐园获取作物吧！", goOut);
}

}  // namespace

// Only marks the row as stale, so a caller need not care whether a food is in the hand; Tick picks
// the moment.
void FoodUIController::RefreshKitchen() {
    const Ref<FoodUIController> row = GameStateManager::Instance().KitchenState->SceneController().FoodUIController;
    if (row) row->OnStockChange();
}

void FoodUIController::Describe(Fields& fields) {
    fields.Add("ButtonLeft", ButtonLeft).Add("ButtonRight", ButtonRight).Add("FoodCamera", FoodCamera);
    fields.Add("Foods", Foods).Add("BlockPickUp", BlockPickUp);
    fields.Handler("OnButtonLeftClick", this, &FoodUIController::OnButtonLeftClick);
    fields.Handler("OnButtonRightClick", this, &FoodUIController::OnButtonRightClick);
}

void FoodUIController::OnCreate() {
    PetCare::TakeTouchLayer(PlateLayer, {this, &FoodUIController::HandleTouch});
    mSceneController = &GameStateManager::Instance().KitchenState->SceneController();
    mSceneController->FoodUIController = this;
    // Needs children pos0 to pos4 under Foods. The plates are created under the same parent, so
    // these local positions fit them directly.
    for (size_t i = 0; i < mFixPosition.size(); ++i) mFixPosition[i] = Foods->Find(Format("pos{}", i))->LocalPosition();
    for (const int event : {EventId::FOOD_STOCK_CHANGE, EventId::PET_BARN_NUM_CHANGE}) {
        Main::Instance->EventBus->AddListener(event, {this, &FoodUIController::OnStockChange});
    }
}

void FoodUIController::OnBegin() { UpdateViews(); }

void FoodUIController::OnRelease() {
    PetCare::DropTouchLayer(PlateLayer);
    for (const int event : {EventId::FOOD_STOCK_CHANGE, EventId::PET_BARN_NUM_CHANGE}) {
        Main::Instance->EventBus->RemoveListener(event, {this, &FoodUIController::OnStockChange});
    }
}

// A food in the hand, on its way back or being refilled keeps the row as it is: it would go with the old plates.
void FoodUIController::Tick() {
    // Comes before the stale check because a refused action must be tried again each frame, and
    // IsSettled stays false until the queue is empty.
    FireWaitingAction();
    if (!mStale || !IsSettled()) return;
    mStale = false;
    if (!ShowsTheStock()) UpdateViews();
}

bool FoodUIController::IsSettled() const {
    // Empty plates are passed over: they cannot be picked either, and counting them as busy would
    // block the rebuild for good.
    if (CurFoodItem || !m_waitingActions.empty()) return false;
    return std::ranges::none_of(
        mItemViews, [](const auto& plate) { return plate->Entity && (!plate->IsPickAble || plate->IsAnimRunning); });
}

// A rebuild would also bring the row back to its first place, so it waits for a real difference.
bool FoodUIController::ShowsTheStock() const {
    // Both lists are sorted because scrolling rotates the plates. Plates (7, 2), (3, 1) match a
    // stock of (3, 1), (7, 2), while a changed count or an extra food makes them differ.
    std::vector<std::pair<int, int>> shown, owned;
    for (const auto& plate : mItemViews) {
        if (plate->Entity) shown.emplace_back(plate->Entity->FoodId, plate->Entity->Count);
    }
    for (const FoodEntity& food : FoodsToShow()) owned.emplace_back(food.FoodId, food.Count);
    std::ranges::sort(shown);
    std::ranges::sort(owned);
    return shown == owned;
}

void FoodUIController::UpdateViews() {
    UpdateButtons();
    UpdateItemViews();
}

// Replaces the old plates with new ones. CurFoodItem is cleared before the release is fired, so
// OnReleaseFood finds nothing and leaves the dying plate alone, while the scene controller still
// resets the pet's animation.
void FoodUIController::UpdateItemViews() {
    // The held food is about to go, and the pet must not wait for it with its mouth open.
    if (std::exchange(CurFoodItem, nullptr)) Fire(GameAction::ReleaseFood, FarFromTheMouth);
    for (const auto& plate : std::exchange(mItemViews, {})) plate->Object().DestroyNow();

    std::vector<FoodEntity> foods = FoodsToShow();
    const int count = static_cast<int>(foods.size());
    const bool scrolls = count > MaxAvailableFoodItem;
    // The last food moves to the front to fill the left waiting place, so the first food is still
    // the first in view. A B C D E becomes E A B C D: E waits left, A B C are seen, D waits right.
    if (scrolls) std::ranges::rotate(foods, foods.end() - 1);
    // There are at least three plates, with empty ones as fillers. RemoveItem never goes below
    // three either, which is why fixed indices up to 2 can be used elsewhere.
    for (int i = 0; i < std::max(count, MaxAvailableFoodItem); ++i) {
        const Ref<SceneObject> plate = Resources::Instantiate("Kitchen/plate0", Foods);
        plate->Name = Format("plate{}", i);
        plate->SetLayerRecursively(Foods->Layer);
        mItemViews.push_back(plate->Get<FoodItemController>());
        mItemViews[i]->SetData(i < count ? std::optional(foods[i]) : std::nullopt);
        // In a scrolling row, plates from index 4 on share the right waiting place. A short row
        // has no waiting plates and starts at slot 1.
        Place(i, scrolls ? std::min(i, RightWait) : i + 1);
    }
    // Plate 1 stands in slot 2 here, the middle of the view.
    if (foods.empty()) mItemViews[1]->ShowBtnMore(true);
}

void FoodUIController::UpdateButtons() {
    const bool scrolls = std::ssize(FoodsToShow()) > MaxAvailableFoodItem;
    ButtonLeft->SetActive(scrolls);
    ButtonRight->SetActive(scrolls);
}

void FoodUIController::ShowBtnMore() {
    // The middle plate is the one at x 0. It is plate 1 after a rebuild, but plate 2 once
    // RemoveItem has shrunk a row of four to three.
    if (FoodsToShow().empty()) mItemViews[mItemViews[1]->Object().LocalPosition().x == 0 ? 1 : 2]->ShowBtnMore(true);
}

void FoodUIController::Place(int plate, int slot) { mItemViews[plate]->Object().SetLocalPosition(mFixPosition[slot]); }

void FoodUIController::SlideToOwnSlots(int first, int last) {
    for (int i = first; i <= last; ++i) mItemViews[i]->OnScrollTo(mFixPosition[i]);
}

// With three plates or fewer, a used-up plate stays in place and is only emptied. In a longer row
// the plate leaves its index and the ones behind it close the gap: if B goes from E A B C D, then
// C slides from slot 3 to 2 and D from 4 to 3. A plate that still has food joins the end of the
// list.
void FoodUIController::RemoveItem(Ref<FoodItemController> plate, bool real) {
    const auto place = std::ranges::find(mItemViews, plate);
    if (PlateCount() <= MaxAvailableFoodItem) {
        if (real) plate->SetData(std::nullopt);
    } else if (place != mItemViews.end()) {
        mItemViews.erase(place);
        if (real) {
            plate->Object().DestroyNow();
        } else {
            mItemViews.push_back(plate);
            Place(PlateCount() - 1, RightWait);
        }
        // The plate now at index 4 may have been resting on the left, so it is put on the right
        // before it is needed there.
        if (PlateCount() > RightWait) Place(RightWait, RightWait);
        if (PlateCount() > MaxAvailableFoodItem) {
            SlideToOwnSlots(0, 3);
        } else {
            // Reached only when four plates became three. The one that waited on the left jumps to
            // the right and slides into slot 3, while the other two take slots 1 and 2, so index
            // and slot no longer agree for plate 0.
            Place(0, RightWait);
            mItemViews[0]->OnScrollTo(mFixPosition[3]);
            SlideToOwnSlots(1, 2);
        }
    }
    UpdateButtons();
}

bool FoodUIController::BeginScroll() const {
    // Plate 2 can speak for the whole row because each slide of the row includes index 2.
    if (mItemViews[2]->IsAnimRunning) return false;
    AudioManager::PlayClick();
    return true;
}

void FoodUIController::OnButtonLeftClick() {
    if (!BeginScroll()) return;
    std::ranges::rotate(mItemViews, mItemViews.begin() + 1);
    // The plate that enters from the right is set on its waiting place first. With four plates
    // that is the one just rotated from the front, which jumps over from the left.
    Place(std::min(PlateCount() - 1, RightWait), RightWait);
    SlideToOwnSlots(0, std::min(PlateCount() - 1, 3));
}

void FoodUIController::OnButtonRightClick() {
    if (!BeginScroll()) return;
    std::ranges::rotate(mItemViews, mItemViews.end() - 1);
    // With five or more plates the last one becomes the first, is put on the left unseen and
    // slides in with the next step.
    if (PlateCount() > RightWait) {
        Place(0, LeftWait);
        return SlideToOwnSlots(1, RightWait);
    }
    // With four plates a single one is out of view, and it may be waiting on the right after an
    // earlier click. It must jump to the left first, or it would cross the whole view on its way
    // to slot 1.
    if (mItemViews[1]->Object().LocalPosition() == mFixPosition[RightWait]) Place(1, LeftWait);
    SlideToOwnSlots(1, PlateCount() - 1);
    mItemViews[0]->OnScrollTo(mFixPosition[RightWait]);
}

bool FoodUIController::HandleTouch(const TouchData& touch) {
    if (touch.Phase == TouchPhase::Began) TryToPickUpFood(touch.Position);
    if (touch.Phase == TouchPhase::Moved && CurFoodItem) MoveFood(touch.Position);
    if (touch.Phase == TouchPhase::Ended && CurFoodItem) Fire(GameAction::ReleaseFood, touch.Position);
    // A window that came over the finger leaves the food uneaten, wherever it was held.
    if (touch.Phase == TouchPhase::Canceled && CurFoodItem) Fire(GameAction::ReleaseFood, FarFromTheMouth);
    return false;
}

// Checks run from the pet to the plate: it must be awake and at the table, and the ray must hit a
// plate. The farm hint comes before the BlockPickUp test, so it still works while picking up is
// blocked.
void FoodUIController::TryToPickUpFood(Vec3 position) {
    if (Needs().IsSleeping() || !mSceneController->IsPetAtTable()) return;
    const auto hit = Physics::Raycast(FoodCamera->ScreenRay(position), 2000, FoodCamera->Layers);
    const Ref<FoodItemController> plate = hit ? hit->Target->Object().Get<FoodItemController>() : nullptr;
    if (!plate) return;
    if (plate->IsShowNoFoodSpr() && plate->Object().LocalPosition().x == 0) return SuggestTheFarm();
    if (BlockPickUp || !plate->IsPickAble) return;
    // A new touch can find a food still in the hand. It is released first, and if the state
    // refuses that for now, CurFoodItem stays set and this pick-up is dropped.
    if (CurFoodItem) Fire(GameAction::ReleaseFood, position);
    if (CurFoodItem || Pet().Animator->CurrentState().HasTag("Poke")) return;

    // Must be set before PickUpFood is fired, since the scene controller asks CurFoodItem whether
    // the pet wants the food.
    CurFoodItem = plate;
    plate->OnPick();
    PreviousFingerPosition = FingerOnPlates(position);
    Fire(GameAction::PickUpFood);
}

Vec3 FoodUIController::FingerOnPlates(Vec3 position) const {
    return FoodCamera->ScreenToWorld({position.x, position.y, Foods->LocalPosition().z});
}

void FoodUIController::MoveFood(Vec3 position) {
    const Vec3 finger = FingerOnPlates(position);
    // Moves by the finger's step, not to its position, so the food keeps the offset at which it
    // was grabbed.
    CurFoodItem->OnMove(finger - std::exchange(PreviousFingerPosition, finger));
}

void FoodUIController::OnReleaseFood(bool isEat) {
    // Letting go first also makes a repeated release harmless: the second call finds no plate and
    // returns.
    const Ref<FoodItemController> plate = std::exchange(CurFoodItem, nullptr);
    if (!plate) return;
    plate->OnRelease(isEat);
    if (!isEat) return;
    // Reads Entity after the plate's own OnRelease, so the plate must still hold its food at this
    // point.
    Pet().TuvoSlotController->PlayEatEffect(plate->Entity->FoodId);
    CallLater("ShowBtnMore", 0.5f, {this, &FoodUIController::ShowBtnMore});
}

// New actions join the end while the front one is tried, so order is kept: a pick-up queued behind
// a refused release has to wait for it.
void FoodUIController::Fire(GameAction action, Value data) {
    m_waitingActions.emplace_back(action, std::move(data));
    FireWaitingAction();
}

void FoodUIController::FireWaitingAction() {
    if (m_waitingActions.empty()) return;
    const auto [action, data] = m_waitingActions.front();
    // A refused action stays at the front, to be tried again by Tick or by the next Fire.
    if (GameStateManager::Instance().FireAction(action, data)) m_waitingActions.pop_front();
}

}  // namespace tuvo
