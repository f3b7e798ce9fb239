#pragma once

#include "core/BaseGameState.h"
#include "decor/edit/EditController.h"

namespace tuvo {

// What the wardrobe and the decorating states share: the actions of the edit panel, and the way back.
template <class I, class C>
class EditState : public BaseGameState {
public:
    using BaseGameState::BaseGameState;

    void OnAction(GameAction gameAction, const Value& data) override;

protected:
    using ShareData = ItemStateShareData<I, C>;

    virtual EditController<I, C>& Controller() const = 0;
    // The player asked to buy the selected item.
    virtual void AnswerPurchase(BuyState result, const AddOnPtr& addOn) = 0;
    // Celebrates a purchase, or leads to the shop that sells what was lacking.
    static void AnswerPayment(BuyState result, const AddOnPtr& addOn);

    void ReturnTo(BaseGameState* state, int level = ShareData::NoLevel);

    BaseGameState* ExitToState = nullptr;
    int ExitToStateLevel = ShareData::NoLevel;
};

}  // namespace tuvo
