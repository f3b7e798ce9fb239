#pragma once

#include "ui/buttons/GameActionQwidBtn.h"

namespace tuvo {

// A button that opens one category of an edit screen.
template <auto& Category, class Base = GameActionQwidBtn>
class CategoryButton : public ActionButton<GameAction::SelectCategory, Base> {
public:
    Value GetActionData() const override { return Category; }
};

}  // namespace tuvo
