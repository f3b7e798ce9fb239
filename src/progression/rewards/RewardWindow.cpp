/*
 * Lays out the reward window from the static lists of RewardWinControl and, if asked, plays its
 * entrance. OnOpen gathers the unlocks first, because their number decides the layout, then fills
 * the pooled item rows and cards, and starts PlayAnim last, since that hides what has just been
 * set up. The window object is reused, so each opening also undoes what an earlier one left
 * behind: scales, frame size, mask and scroll position.
 */
#include "progression/rewards/RewardWindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Panel.h"
#include "engine/widgets/layout/Grid.h"
#include "pet/MainGameLogic.h"
#include "progression/levelup/LevelUpHelper.h"

namespace tuvo {
namespace {

using Control = RewardWinControl;

constexpr int ItemsPerLine = 3;
constexpr float ItemLineHeight = 104;
// Heights of the card area beside one, two and three lines of items; each further line takes 124
// from it.
constexpr std::array CardAreaHeights{690.0f, 566.0f, 442.0f};
constexpr float CardAreaMargin = 40;
constexpr float CardInterval = 0.1f;

int ItemCount() { return static_cast<int>(Control::StPropItems.size() + Control::StFoodItems.size()); }

// The order here is the order of the cards: food, clothes, furniture.
std::vector<UnlockCard::Unlock> GatherUnlocks() {
    std::vector<UnlockCard::Unlock> unlocks(Control::StFoodTypeCards.begin(), Control::StFoodTypeCards.end());
    unlocks.insert(unlocks.end(), Control::StWardrobeItemCards.begin(), Control::StWardrobeItemCards.end());
    unlocks.insert(unlocks.end(), Control::StRoomItemCards.begin(), Control::StRoomItemCards.end());
    return unlocks;
}

// Grows the grid to `count` rows and shows only those; its pool never shrinks.
template <class Row>
std::vector<Ref<Row>> ShowRows(SceneObject& grid, const SceneObject& pattern, int count) {
    while (grid.ChildCount() < count) pattern.Clone(grid);
    std::vector<Ref<Row>> rows;
    for (int i = 0; i < grid.ChildCount(); ++i) {
        grid.Child(i)->SetActive(i < count);
        // GrowIn starts from scale zero, so a row whose growth was cut short would otherwise stay
        // invisible or small.
        grid.Child(i)->SetLocalScale(1);
        if (i < count) rows.push_back(grid.Child(i)->Get<Row>());
    }
    grid.Get<Grid>()->Reposition();
    return rows;
}

void GrowIn(SceneObject& object, float seconds, Ease ease) {
    object.SetLocalScale(0);
    Tween::ScaleTo(object, Vec3(1), seconds).SetEase(ease);
}

}  // namespace

REGISTER_BEHAVIOUR(RewardWindow);

void RewardWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("UpgradePart", UpgradePart)
        .Add("SystemPart", SystemPart)
        .Add("LockPart", LockPart)
        .Add("LvEffect", LvEffect)
        .Add("LabelLevel", LabelLevel)
        .Add("Tips", Tips)
        .Add("Mask", Mask)
        .Add("TopGo", TopGo)
        .Add("MiddleGo", MiddleGo)
        .Add("TopPlaces", TopPlaces)
        .Add("MiddlePlaces", MiddlePlaces)
        .Add("BelowPlaces", BelowPlaces)
        .Add("BelowWidget", BelowWidget)
        .Add("Dialog", Dialog)
        .Add("BareTop", BareTop)
        .Add("BareHeight", BareHeight)
        .Add("ItemTable", ItemTable)
        .Add("RewardItemPref", RewardItemPref)
        .Add("CardScrollView", CardScrollView)
        .Add("CardGrid", CardGrid)
        .Add("CardCellPref", CardCellPref);
    fields.Handler("OnCloseClick", this, &RewardWindow::OnCloseClick);
}

void RewardWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Both arguments must be there to count. ShowSystemReward passes the layout alone, and so gets
    // the default, which is the same layout, without animation.
    const bool told = args.Count() >= 2;
    const std::vector<UnlockCard::Unlock> unlocks = GatherUnlocks();
    SetLayout(told ? args[0].As<RewardLayout>() : RewardLayout::SystemReward, static_cast<int>(unlocks.size()));
    SetItems();
    SetCards(unlocks);
    Mask->SetActive(false);
    if (told && args[1].As<bool>()) StartRoutine(PlayAnim());
}

void RewardWindow::SetLayout(RewardLayout layout, int cards) {
    const bool upgrade = layout == RewardLayout::UpgradeReward;
    // The player may be shown a level not yet reached: at level 4, the rewards of level 5 appear
    // as locked, while at 5 they are unlocked.
    const bool locked = upgrade && Main::Instance->MainGameLogic->Level() < Control::StLevel;
    UpgradePart->SetActive(upgrade);
    SystemPart->SetActive(!upgrade);
    LockPart->SetActive(locked);
    LvEffect->SetActive(!locked);
    LabelLevel->SetNumber(Control::StLevel);
    Tips->SetText(locked ? "未解锁" : "恭喜解锁");
    // PlayAnim shrinks these parents to zero, and an opening without animation has to find them at
    // full size.
    for (const Ref<Label>& label : {LabelLevel, Tips}) label->Object().Parent()->SetLocalScale(1);

    FitFrame(cards);
    // Entry 0 of the places is for a window with cards, entry 1 for one without. Both lists need
    // two entries, as at() throws beyond the end.
    TopGo->SetLocalPosition(Vec3(TopPlaces.at(cards > 0 ? 0 : 1), 0));
    MiddleGo->SetLocalPosition(Vec3(MiddlePlaces.at(cards > 0 ? 0 : 1), 0));
    BelowWidget->Object().SetActive(cards > 0);
    // Lines of items beyond the first: 0 to 3 items give 0, 4 give 1, 7 give 2. Ten items give 3,
    // which is past the end of CardAreaHeights and is turned away below.
    const size_t extraLines = std::max(ItemCount() - 1, 0) / ItemsPerLine;
    if (cards == 0 || extraLines >= CardAreaHeights.size()) return;
    BelowWidget->Object().SetLocalPosition(Vec3(BelowPlaces.at(extraLines), 0));
    BelowWidget->SetHeight(CardAreaHeights[extraLines]);
    CardScrollView->View().SetHeight(CardAreaHeights[extraLines] - CardAreaMargin);
}

void RewardWindow::FitFrame(int cards) {
    // The full size and place are taken once, before the first change; measured later, they could
    // be those of a frame already shrunk.
    if (!m_fullFrame) m_fullFrame = {Dialog->Size(), Dialog->Object().LocalPosition()};
    const auto [fullSize, fullPlace] = *m_fullFrame;
    // Rounds up, so 4 items make (4 + 2) / 3 = 2 lines and add 208 to BareHeight. The full height
    // is the upper limit.
    const int itemLines = (ItemCount() + ItemsPerLine - 1) / ItemsPerLine;
    const float height = std::min(fullSize.y, BareHeight + static_cast<float>(itemLines) * ItemLineHeight);
    const Vec2 size = cards > 0 ? fullSize : Vec2(fullSize.x, height);
    Dialog->SetSize(size);
    // The place is the frame's middle, so half the height is taken off to keep the top edge at
    // BareTop however tall the frame is.
    Dialog->Object().SetLocalPosition(cards > 0 ? fullPlace : Vec3(fullPlace.x, BareTop - size.y / 2, fullPlace.z));
    // The close button keeps its corner, where the dialog template puts it.
    if (const Ref<SceneObject> close = Dialog->Object().FindDescendant("CloseBtn"))
        close->SetLocalPosition(Vec3(size.x / 2 - 24, size.y / 2 - 14, close->LocalPosition().z));
}

void RewardWindow::SetItems() {
    // Props take the first rows and foods the rest. The index stays in range because ItemCount is
    // the sum of both lists.
    const auto rows = ShowRows<RewardItem>(*ItemTable, *RewardItemPref, ItemCount());
    size_t next = 0;
    for (const auto& prop : Control::StPropItems) rows[next++]->ShowProp(prop.ID, prop.Num);
    for (const auto& food : Control::StFoodItems) rows[next++]->ShowFood(food.ID, food.Num);
}

void RewardWindow::SetCards(const std::vector<UnlockCard::Unlock>& unlocks) {
    const auto cards = ShowRows<UnlockCard>(*CardGrid, *CardCellPref, static_cast<int>(unlocks.size()));
    for (size_t i = 0; i < cards.size(); ++i) cards[i]->SetData(unlocks[i]);
    CardScrollView->ResetPosition();
}

// Runs over several frames, with the mask up until the last card has landed. Everything is hidden
// before the first wait, so nothing shows in its final place beforehand.
Routine RewardWindow::PlayAnim() {
    const auto items = ItemTable->GetAllInChildren<RewardItem>();
    const auto cards = CardGrid->GetAllInChildren<UnlockCard>();
    Mask->SetActive(true);
    Tips->Object().Parent()->SetLocalScale(0);
    for (const auto& item : items) item->Object().SetLocalScale(0);
    for (const auto& card : cards) card->ResetAnimPosition();

    GrowIn(*LabelLevel->Object().Parent(), 0.3f, Ease::InQuad);
    co_await Seconds(0.5f);
    GrowIn(*Tips->Object().Parent(), 0.3f, Ease::InQuad);
    for (const auto& item : items) GrowIn(item->Object(), 0.2f, Ease::OutBounce);
    co_await Seconds(0.1f);

    float delay = CardInterval;
    // Each card gets the present delay and raises it for the next. Three cards start after 0.1,
    // 0.2 and 0.3 seconds and leave 0.4, so the wait below is 1.2 seconds, while the last card
    // lands at 1.1.
    for (const auto& card : cards) card->PlayShowAnim(std::exchange(delay, delay + CardInterval));
    co_await Seconds(delay + UnlockCard::SlideTime);
    Mask->SetActive(false);
}

void RewardWindow::OnCloseClick() {
    AudioManager::PlayClick();
    // The callback comes before the state is read, so a change of state that it makes already
    // counts in the test below.
    Control::ExcuteClose();
    const GameStateManager& states = GameStateManager::Instance();
    // During a level-up the state closes the window as it is left.
    if (states.CurrentState != states.LevelUpState || !Main::Instance->LevelUpHelper->IsAutoUp) Close();
}

}  // namespace tuvo
