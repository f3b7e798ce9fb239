#pragma once

#include "ui/buttons/GameActionQwidBtn.h"

namespace tuvo {

// The buttons of a visit to another player: the host's four rooms, the gifts to leave there, another host, and the
// way from the host's pet world into the host's house.
class VisitTerraceBtn : public ActionButton<GameAction::ChangeVisitRoom> {};
class VisitKitchenBtn : public ActionButton<GameAction::ChangeVisitRoom> {};
class VisitBathroomBtn : public ActionButton<GameAction::ChangeVisitRoom> {};
class VisitBedroomBtn : public ActionButton<GameAction::ChangeVisitRoom> {};

class VisitItemBtn : public GameActionQwidBtn {};
class VisitEggBtn : public ActionButton<GameAction::GetEgg, VisitItemBtn> {};
class VisitFlowerBtn : public ActionButton<GameAction::GetFlower, VisitItemBtn> {};

class VisitChangeBtn : public ActionButton<GameAction::SearchVisit> {};
class VisitPetHouseBtn : public ActionButton<GameAction::VisitPetHouseChange> {};

}  // namespace tuvo
