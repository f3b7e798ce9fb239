#pragma once

#include "engine/widgets/Label.h"
#include "engine/widgets/controls/TextInput.h"
#include "ui/WindowBase.h"

namespace tuvo {

// A poster of the prize dolls, with a form for the address that one is sent to. Its argument picks the poster.
class DollWindow : public WindowBase {
public:
    void Describe(Fields& fields) override;
    void OnOpen(const Args& args) override;

private:
    void UseBtn();
    void AddressBtn();

    Ref<TextInput> NameInput;
    Ref<TextInput> PhoneInput;
    Ref<TextInput> AddressInput;
    Ref<Label> TipLabel;
    // Its children are the posters.
    Ref<SceneObject> BgList;
};

}  // namespace tuvo
