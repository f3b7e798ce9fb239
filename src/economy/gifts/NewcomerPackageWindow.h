#pragma once

#include "ui/WindowBase.h"

namespace tuvo {

// Introduces the newcomer's package. It sells nothing itself: its button leads on to the gift window.
class NewcomerPackageWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;

private:
    void BtnYesOnClick();
};

}  // namespace tuvo
