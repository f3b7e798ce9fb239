#include "onlinefarm/FarmGameData.h"

#include "framework/UserPrefs.h"

namespace tuvo {

void FarmGameData::ClearPrefs() { UserPrefs::Remove("Farm.FarmGameEntity"); }

}  // namespace tuvo
