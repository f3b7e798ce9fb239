#pragma once

#include "platform/ads/AdsManager.h"

namespace tuvo {

// An advertisement between two activities, without a reward: only when it is allowed, and never in the tutorial.
void ShowInterlude(AdsManager::AndroidAdsType placement);
// Rolls and grants the award of a box that an advertisement has opened, and shows it.
void AwardBox(int dropTable, AdsManager::AndroidAdsType placement);

}  // namespace tuvo
