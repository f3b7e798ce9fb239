#pragma once

namespace tuvo {

// Where an offer stands that can be had for an advertisement or for diamonds.
enum class FuncAdsState { None, AdsReady, Ads_Sdk_Not_Ok, Ads_Cooling, Func_Ok, Func_Cooling };

inline bool CostsDiamonds(FuncAdsState state) {
    return state == FuncAdsState::Func_Ok || state == FuncAdsState::Ads_Sdk_Not_Ok;
}

}  // namespace tuvo
