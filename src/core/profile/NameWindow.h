#pragma once

#include "engine/widgets/controls/TextInput.h"
#include "ui/WindowBase.h"

namespace tuvo {

// Lets the player name the pet, starting from a name drawn at random.
class NameWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void OnBtnRand();
    void OnBtnOkClick();

    Ref<TextInput> InputRef;
};

// Lifts its input's parent clear of the keyboard while the player types.
class NameInputCtr : public TouchBehaviour {
public:
    void OnSelect(bool isSelected) override;
};

}  // namespace tuvo
