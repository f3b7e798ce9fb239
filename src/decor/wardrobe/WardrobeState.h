/*
 * Declares the state that ties the wardrobe window, the edit controller and the purchase answers
 * together. It keeps only the open window and the way back between calls; the selected item lives
 * in the controller.
 */
#pragma once

#include "decor/edit/EditState.h"
#include "decor/wardrobe/WardrobeItem.h"

namespace tuvo {

class WardrobeWindow;

// The dressing room, where the pet tries on, buys and wears clothes.
class WardrobeState : public EditState<WardrobeItem, WardrobeItemCategory> {
public:
    explicit WardrobeState(tuvo::GameStateManager* manager);

    const Level* LevelEnum() const override { return Level::Wardrobe; }
    void OnEnter(BaseGameState* previousState, const Value& data) override;
    void OnExit(BaseGameState* nextState, const Value& data) override;
    void OnAction(GameAction gameAction, const Value& data) override;

    void ShowBannerAds();

private:
    EditController<WardrobeItem, WardrobeItemCategory>& Controller() const override;
    void AnswerPurchase(BuyState result, const AddOnPtr& addOn) override;

    void CheckAndSetPreviousState(BaseGameState* previousState, const Value& data);
    void TryOnSomethingNew();
    void GoBack();
    void RefreshDailyTask();
    void TellOfShortfall(const AddOnPtr& addOn, std::string_view text);
    void ClaimByAds();
    void LingQuFuzhuangAdsDone(const Value& addOnId);

    // Shares its name with its type, hence the qualified tuvo::WardrobeWindow here and in the
    // code.
    Ref<tuvo::WardrobeWindow> WardrobeWindow;
    // Set anew on each entry and handed on by GoBack; null when there is no window to reopen.
    Ref<WindowBase> ExitToOpenWindow;
};

}  // namespace tuvo
