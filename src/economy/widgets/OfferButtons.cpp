/*
 * Makes the offer buttons known to the engine, since REGISTER_BEHAVIOUR has to name each class
 * once.
 */
#include "economy/widgets/OfferButtons.h"

namespace tuvo {

REGISTER_BEHAVIOUR(GiftBoxButtonController);
REGISTER_BEHAVIOUR(VipButtonController);
REGISTER_BEHAVIOUR(UnLockAllController);
REGISTER_BEHAVIOUR(PotionButtonController);
REGISTER_BEHAVIOUR(EnergyButtonController);
REGISTER_BEHAVIOUR(EnergyKitchenButtonController);

}  // namespace tuvo
