/*
 * Turns the edit panel's game actions into calls on the controller that the concrete state
 * supplies, and routes the outcome of a payment. Unlocking is answered here through AnswerPayment,
 * while the answer to a plain purchase is left to the subclass. BackButton falls to the default
 * case and does nothing, so a subclass must take it first and use the way back that ReturnTo
 * recorded.
 */
#include "decor/edit/EditState.h"

#include "core/GameStateManager.h"
#include "core/Main.h"
#include "decor/addons/PlayEffectManager.h"
#include "decor/rooms/RoomItem.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "economy/GiftManager.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

constexpr int DiamondTab = 2;

}  // namespace

template <class I, class C>
void EditState<I, C>::OnAction(GameAction gameAction, const Value& data) {
    EditController<I, C>& controller = Controller();
    // Taken before the switch, so that the answer names the item the player asked for, whatever
    // the purchase does to the selection.
    const AddOnPtr selected = controller.GetCurBuyItem();
    switch (gameAction) {
        case GameAction::SelectCategory: return controller.SetCategory(data.As<C*>());
        case GameAction::Next: return controller.SelectNextItem();
        case GameAction::Previous: return controller.SelectPreviousItem();
        case GameAction::ToggleAddOn: return controller.ToggleAddOn();
        case GameAction::ShowXPBoosterPopup: return controller.OnXpBoosterPressedEvent();
        case GameAction::BuyItem: return AnswerPurchase(controller.CheckAndBuyItem(true), selected);
        case GameAction::BuyLockedItem:
            // The current window has to go first: closed after the answer, it could be the shop or
            // gift window that AnswerPayment has just opened.
            WindowManager::CloseCurrentWindow();
            return AnswerPayment(controller.TryUnlockingSelectedItem(), selected);
        case GameAction::OpenCoinShop: WindowManager::OpenWindow(WindowType::GoldShop); return;
        case GameAction::OpenDiamondWindow: WindowManager::OpenWindow(WindowType::GoldShop, {DiamondTab}); return;
        default: return;
    }
}

template <class I, class C>
void EditState<I, C>::AnswerPayment(BuyState result, const AddOnPtr& addOn) {
    // Results other than these three pass without any reaction.
    if (result == BuyState::ItemBought) PlayEffectManager::PlayBuyEffect(addOn);
    if (result == BuyState::NotEnoughCoins) WindowManager::OpenWindow(WindowType::GoldShop);
    if (result == BuyState::NotEnoughDiamonds) Main::Instance->GiftManager->OpenDiamondGift();
}

// Going back to no state at all would leave the player on a dead screen.
template <class I, class C>
void EditState<I, C>::ReturnTo(BaseGameState* state, int level) {
    ExitToState = state ? state : GameStateManager->TerraceState;
    ExitToStateLevel = level;
}

// The template's bodies are in this file, so each pair of item and category in use needs a line
// here to link.
template class EditState<RoomItem, RoomItemCategory>;
template class EditState<WardrobeItem, WardrobeItemCategory>;

}  // namespace tuvo
