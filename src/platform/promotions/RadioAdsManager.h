#pragma once

#include "framework/Prelude.h"

namespace engine {
class Texture;
}

namespace tuvo {

// The promotion of the partner's radio app: once a run at most, and never again after its download was asked for.
class RadioAdsManager {
public:
    static constexpr const char* DownloadClickedKey = "FmDownloadBtnClicked";

    static std::string imgurl();
    static inline std::shared_ptr<Texture> texture;
    static inline int OpenWindowTimes = 0;
    static inline bool RadioAdsOpen = false;

    static bool CanRadioAdsShow();
    static void ShowRadioAdsWindow();
    // Shows the gift that installing the app has brought.
    static void RadioAdsDownloadSuccess();
};

}  // namespace tuvo
