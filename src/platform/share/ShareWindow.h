#pragma once

#include "ui/WindowBase.h"

namespace engine {
class Label;
class Picture;
}  // namespace engine

namespace tuvo {

// The QR code of the player's link, and the coins that its visitors have brought.
class ShareWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

    void ShareButton();
    void CloseBtn();
    // The coins that the visitors have brought, in all and today.
    void ShowCounts();

private:
    Ref<Label> TodayLabel;
    Ref<Label> AllLabel;
    Ref<Picture> Texture;
};

}  // namespace tuvo
