/*
 * Shows the selected item in a bottom panel and keeps it in step with the controller. Clicks on
 * the arrows and the close button go out as game actions, and the controller's events come back to
 * fill or dismiss the panel. Selecting and buying both lead through HandleOnSelected to
 * EnableBottomPanel, which also notes the add-on for later lock checks. Switching an item off
 * leaves the panel visible but mostly untouchable until a delayed call closes it, unless another
 * selection cancels that call first.
 */
#include "decor/edit/EditWindow.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "decor/addons/AddOnManager.h"
#include "decor/edit/CommonItemToggle.h"
#include "decor/rooms/RoomItem.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "economy/widgets/BuyButtons.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/touch/TouchListener.h"
#include "framework/EventBus.h"
#include "framework/util/SceneObjectUtils.h"
#include "pet/MainGameLogic.h"
#include "ui/WindowManager.h"
#include "ui/buttons/GameActionQwidBtn.h"

namespace tuvo {
namespace {

// Scheduling and cancelling must use the same name, or EnableBottomPanel would miss the call that
// DisableItemWithDelay made.
constexpr std::string_view ClosingCall = "CloseBottomPanel";
constexpr float ClosingDelay = 0.5f;

void FireOnClick(Ref<SceneObject> button, GameAction action) {
    // The action is captured by value because the handler outlives this function.
    TouchListener::Of(button).Clicked.Add([action](Ref<SceneObject>) {
        AudioManager::PlayClick();
        GameStateManager::Instance().FireAction(action);
    });
}

}  // namespace

template <class I, class C>
void EditWindow<I, C>::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("ButtonContainers", ButtonContainers);
    fields.Add("BottomPanel", BottomPanel).Add("ItemLabel", ItemLabel).Add("ItemIcon", ItemIcon);
    fields.Add("LeftArrow", LeftArrow).Add("RightArrow", RightArrow).Add("CloseBtn", CloseBtn);
    fields.Add("ItemSwitch", ItemSwitch)
        .Add("BuyBtn", BuyBtn)
        .Add("Booster", Booster)
        .Add("BoosterLabel", BoosterLabel);
    fields.Add("NewTag", NewTag).Add("LockedTag", LockedTag).Add("LockedLabel", LockedLabel);
}

template <class I, class C>
void EditWindow<I, C>::OnCreate() {
    WindowBase::OnCreate();
    FireOnClick(LeftArrow, GameAction::Previous);
    FireOnClick(RightArrow, GameAction::Next);
    FireOnClick(CloseBtn, GameAction::BackButton);
    EnableEventHooks();
    CloseBottomPanel();
}

// The hooks go with the window by themselves.
template <class I, class C>
void EditWindow<I, C>::EnableEventHooks() {
    auto& controller = EditController();
    controller.OnAddOnSelected.Add({this, &EditWindow::HandleOnSelected});
    // A purchase is treated as a fresh selection: the panel is filled again, and now that the
    // add-on is bought the switch takes the place of the price.
    controller.OnAddOnBought.Add({this, &EditWindow::HandleOnSelected});
    controller.OnAddOnEnabled.Add({this, &EditWindow::HandleOnAddOnEnabled});
    controller.OnAddOnDisabled.Add({this, &EditWindow::HandleOnAddOnDisabled});
    controller.OnXpBoosterPressed.Add({this, &EditWindow::HandleOnXpBoosterPressed});
}

// A new window opens a frame late, when the state may have selected something already.
template <class I, class C>
void EditWindow<I, C>::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    // Clears what an earlier opening left behind. HandleOnSelected can't be relied on for that,
    // since it returns early when nothing is selected.
    CloseBottomPanel();
    HandleOnSelected(EditController().GetSelectedItem());
    // The pet may grow a level while the player looks, as it does asleep: the lock goes with it.
    Main::Instance->EventBus->AddListener(EventId::XP_CHANGE, {this, &EditWindow::RefreshLock});
}

template <class I, class C>
void EditWindow<I, C>::OnClose() {
    WindowBase::OnClose();
    // Takes back the listener that OnOpen added, so that opening the window again doesn't leave
    // two of them.
    Main::Instance->EventBus->RemoveListener(EventId::XP_CHANGE, {this, &EditWindow::RefreshLock});
}

template <class I, class C>
void EditWindow<I, C>::RefreshLock() {
    // Experience can change while the window is open and no item has been shown yet.
    if (!m_shownAddOn) return;
    const int level = Main::Instance->MainGameLogic->Level();
    LockedTag->SetActive(!Main::Instance->AddOnManager->IsAddOnUnlockedInLevel(m_shownAddOn, level));
}

template <class I, class C>
void EditWindow<I, C>::HandleOnSelected(const Item& item) {
    // Without an item, or with an item that has no add-on, the panel and the highlights stay as
    // they are.
    if (!item || !item->AddOn) return;
    ButtonCategorySelected(item->Category);
    EnableBottomPanel(item);
    ItemSwitch->SetSwitchState(item->IsEnabled());
}

template <class I, class C>
void EditWindow<I, C>::ButtonCategorySelected(const C* category) {
    // Visits every button, so that the old highlight goes off as the new one comes on. Categories
    // are compared by address, and null matches no button that carries a category, which is how
    // CloseBottomPanel clears them all.
    for (const Ref<SceneObject>& button : ButtonContainers) {
        const Value data = button->Get<GameActionQwidBtn>()->GetActionData();
        button->Find("Highlight")->SetActive(data.As<C*>() == category);
    }
}

template <class I, class C>
void EditWindow<I, C>::HideAllButtons(bool hide) {
    SceneObjectUtils::SetAllActive(ButtonContainers, !hide);
}

template <class I, class C>
void EditWindow<I, C>::EnableBottomPanel(const Item& item) {
    const AddOnPtr& addOn = item->AddOn;
    const AddOnManager& addOns = *Main::Instance->AddOnManager;
    // If the player switched an item off and selected another within ClosingDelay, the pending
    // call would hide the panel just filled.
    CancelCall(ClosingCall);
    BottomPanel->SetActive(true);
    // This is the one place that makes the controls touchable again after DisableItemWithDelay;
    // closing the panel doesn't do it.
    SetPanelTouchable(true);

    ItemLabel->SetText(addOn->Name());
    ItemIcon->SetSpriteName(addOn->Icon());
    // The switch and the buy button exclude each other: an item is either owned and can be
    // toggled, or still has a price.
    ItemSwitch->Object().SetActive(addOn->IsBought());
    BuyBtn->Object().SetActive(!addOn->IsBought());
    if (!addOn->IsBought()) BuyBtn->SetPriceForItem(addOn);
    // The booster shows only while it can still be gained by buying: a value of 2 shows on an
    // unbought item and hides once it is bought, and 0 stays hidden.
    Booster->SetActive(addOn->Booster() >= 1 && !addOn->IsBought());
    BoosterLabel->SetText(addOn->BoosterText());
    NewTag->SetActive(addOns.IsAddOnNewlyUnlocked(addOn));
    // Must be set before RefreshLock, which judges the lock by this field and would otherwise look
    // at the previous item.
    m_shownAddOn = addOn;
    RefreshLock();
    LockedLabel->SetText(Format("{}级", addOn->UnlockLevel()));
}

// The panel lingers, so that the player sees the switch go off.
template <class I, class C>
void EditWindow<I, C>::DisableItemWithDelay() {
    // Blocks the arrows and the switch for the time of the delay. CloseBtn isn't among them, so
    // the way out stays as it was.
    SetPanelTouchable(false);
    CallLater(ClosingCall, ClosingDelay, {this, &EditWindow::CloseBottomPanel});
}

template <class I, class C>
void EditWindow<I, C>::CloseBottomPanel() {
    ButtonCategorySelected(nullptr);
    BottomPanel->SetActive(false);
}

template <class I, class C>
void EditWindow<I, C>::SetPanelTouchable(bool touchable) {
    for (const SceneObject* control : {LeftArrow.Get(), RightArrow.Get(), &ItemSwitch->Object()}) {
        control->Get<Widget>()->SetTouchable(touchable);
    }
}

template <class I, class C>
void EditWindow<I, C>::HandleOnAddOnEnabled(const Item& item) {
    ItemSwitch->SetSwitchState(item->IsEnabled());
}

// A room's event carries the default that has come back, but the panel still names the item that was switched off.
template <class I, class C>
void EditWindow<I, C>::HandleOnAddOnDisabled(const Item&) {
    ItemSwitch->SetSwitchState(false);
    DisableItemWithDelay();
}

template <class I, class C>
void EditWindow<I, C>::HandleOnXpBoosterPressed(const Item& item) {
    WindowManager::OpenWindow(WindowType::XpBoosterTipWin, {item->AddOn});
}

template class EditWindow<RoomItem, RoomItemCategory>;
template class EditWindow<WardrobeItem, WardrobeItemCategory>;

}  // namespace tuvo
