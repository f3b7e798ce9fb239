#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "progression/signin/SignControl.h"

namespace tuvo {

// One day of the sign-in window. The seventh has the big frame.
class SignItem : public Behaviour {
public:
    void Describe(Fields& fields) override;
    // A day without a row shows an empty frame.
    void Show(int day, const SignInTable* row, SignItemState state);

private:
    void SetSprites(bool isBig, SignItemState state);

    Ref<Label> LabelDay, LabelNum;
    Ref<Sprite> Bg, BgLight, Icon;
};

}  // namespace tuvo
