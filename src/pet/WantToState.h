#pragma once

namespace tuvo {

// What the pet's thought bubble asks for.
enum class WantToState { None, WantToPeeing, WantToSleep, WantToEat, WantToShower, WantToBrushTeeth, WantToPlayGame };

}  // namespace tuvo
