/*
 * Binds each wardrobe button to what it does purely through template arguments, so the classes
 * stay empty and a press is handled in the base templates. The first two name a game action, the
 * others a clothing category. Two of them name Dress, and they differ in the base given as second
 * argument. Each class is declared and then registered under the same name.
 */
#include "decor/edit/CategoryButton.h"
#include "decor/wardrobe/WardrobeItem.h"
#include "ui/buttons/ButtonActionController.h"

// The buttons that lead to the wardrobe and act inside it. Only templates name them.
namespace tuvo {

class WardrobeButtonController : public ActionButton<GameAction::OpenWardrobe, MainBannerBtn> {};
class WardrobeXpBoosterBtn : public ActionButton<GameAction::ShowXPBoosterPopup> {};
class WardrobeCostumeBtn : public CategoryButton<WardrobeItemCategory::Costume> {};
class WardrobeDressBtn : public CategoryButton<WardrobeItemCategory::Dress> {};
class WardrobeEyeWearBtn : public CategoryButton<WardrobeItemCategory::Eyewear> {};
class WardrobeHeadWearBtn : public CategoryButton<WardrobeItemCategory::Headwear> {};
class WardrobeTieBtn : public CategoryButton<WardrobeItemCategory::Tie> {};
class DressEditController : public CategoryButton<WardrobeItemCategory::Dress, GameActionButtonController> {};

REGISTER_BEHAVIOUR(WardrobeButtonController);
REGISTER_BEHAVIOUR(WardrobeXpBoosterBtn);
REGISTER_BEHAVIOUR(WardrobeCostumeBtn);
REGISTER_BEHAVIOUR(WardrobeDressBtn);
REGISTER_BEHAVIOUR(WardrobeEyeWearBtn);
REGISTER_BEHAVIOUR(WardrobeHeadWearBtn);
REGISTER_BEHAVIOUR(WardrobeTieBtn);
REGISTER_BEHAVIOUR(DressEditController);

}  // namespace tuvo
