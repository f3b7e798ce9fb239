#pragma once

#include "engine/widgets/Label.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Explains the experience bonus of the add-on that it is opened with.
class XpBoosterTipWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    Ref<Label> XpBoosterLabel;
};

}  // namespace tuvo
