/*
 * Puts a random suggestion into the name field, on opening and again on the random button, and
 * submits the text on OK. OK closes the window and finishes the guide step even when no name was
 * submitted.
 */
#include "core/profile/NameWindow.h"

#include "core/Main.h"
#include "core/profile/NameEntry.h"
#include "data/tables/TableManager.h"
#include "engine/text/TextLayout.h"
#include "framework/util/StringUtils.h"
#include "progression/guide/GuideManager.h"

namespace tuvo {

REGISTER_BEHAVIOUR(NameWindow);
REGISTER_BEHAVIOUR(NameInputCtr);

void NameWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("InputRef", InputRef);
    fields.Handler("OnBtnRand", this, &NameWindow::OnBtnRand).Handler("OnBtnOkClick", this, &NameWindow::OnBtnOkClick);
}

void NameWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    OnBtnRand();
}

void NameWindow::OnBtnRand() {
    const auto& names = Main::Instance->TableManager->GetTable<RandomNameTable>();
    InputRef->SetText(names.At(Random::Range(1, names.Count() + 1)).content);
}

void NameWindow::OnBtnOkClick() {
    // Markup goes first, so that text made only of tags counts as blank.
    const std::string name = StripMarkup(InputRef->Text());
    // Blanks alone would leave the pet without a name to show.
    if (ShowsAName(name)) SubmitName(*InputRef, name);
    Close();
    GuideManager::Instance().FinishGuide(GuideEnum::BedroomSleep, true);
}

void NameInputCtr::OnSelect(bool isSelected) {
    const Ref<SceneObject> parent = Object().Parent();
    const Vec3 position = parent->LocalPosition();
    // Only the height changes: 200 while selected, 50 otherwise.
    parent->SetLocalPosition({position.x, isSelected ? 200 : 50, position.z});
    Log::Info(isSelected ? "Selection: True" : "Selection: False");
}

}  // namespace tuvo
