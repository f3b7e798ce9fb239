/*
 * Defines buttons that differ only in the GameAction given to ActionButton as a template argument;
 * the classes add no code, so what a press does is decided in the base class.
 */
#pragma once

#include "ui/buttons/GameActionQwidBtn.h"

// Buttons that lead to the offers.
namespace tuvo {

class GiftBoxButtonController : public ActionButton<GameAction::MainShowGift> {};
class VipButtonController : public ActionButton<GameAction::OpenVipGift> {};
class UnLockAllController : public ActionButton<GameAction::OpenUnLockAll> {};
class PotionButtonController : public ActionButton<GameAction::OpenPotionWindow> {};
class EnergyButtonController : public ActionButton<GameAction::OpenEnergyWindow> {};
class EnergyKitchenButtonController : public ActionButton<GameAction::EnergyKitchenAds> {};

}  // namespace tuvo
