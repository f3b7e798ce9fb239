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

private:
    Ref<Picture> texture;
};

}  // namespace tuvo
