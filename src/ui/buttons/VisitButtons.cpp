/*
 * Registers the visit buttons as behaviours; their actions come from the ActionButton bases, so no
 * method bodies are needed.
 */
#include "ui/buttons/VisitButtons.h"

namespace tuvo {

REGISTER_BEHAVIOUR(VisitTerraceBtn);
REGISTER_BEHAVIOUR(VisitKitchenBtn);
REGISTER_BEHAVIOUR(VisitBathroomBtn);
REGISTER_BEHAVIOUR(VisitBedroomBtn);
REGISTER_BEHAVIOUR(VisitEggBtn);
REGISTER_BEHAVIOUR(VisitFlowerBtn);
REGISTER_BEHAVIOUR(VisitChangeBtn);
REGISTER_BEHAVIOUR(VisitPetHouseBtn);

}  // namespace tuvo
