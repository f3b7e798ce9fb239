#pragma once

#include "decor/addons/AddOnItem.h"

namespace tuvo::PlayEffectManager {

// Celebrates the experience booster of a purchase, if it has one.
void PlayBuyEffect(const AddOnPtr& item);

}  // namespace tuvo::PlayEffectManager
