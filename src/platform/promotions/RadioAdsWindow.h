#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Picture;
}

namespace tuvo {

// The radio app's poster with its download button.
class RadioAdsWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;
    void OnClose() override;

    void RadioDownloadBtnClick();
    // Asks for the download once the game is in front again, if one is due.
    void OnApp_Resume();

    static inline bool openUrl = false;

private:
    Ref<Picture> texture;
};

}  // namespace tuvo
