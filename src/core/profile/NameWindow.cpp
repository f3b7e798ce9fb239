#include "core/profile/NameWindow.h"

#include "core/Main.h"
#include "core/UserManager.h"
#include "data/tables/TableManager.h"
#include "engine/text/TextLayout.h"
#include "platform/Analytics.h"
#include "platform/UmengController.h"
#include "progression/guide/GuideManager.h"
#include "ui/common/TipsWindow.h"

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
    const std::string name = StripMarkup(InputRef->Text());
    if (!name.empty()) SaveName(name);
    Close();
    GuideManager::Instance().FinishGuide(GuideEnum::BedroomSleep, true);
}

void NameWindow::SaveName(const std::string& name) {
    InputRef->SetSelected(false);
    if (Main::Instance->UserManager->SaveName(name, true, true)) {
        Analytics::Report(UmengEvents::ev_nick_1030);
    } else {
        TipsWindow::Show("名字包含非法字符，请重新输入！");
    }
}

void NameInputCtr::OnSelect(bool isSelected) {
    const Ref<SceneObject> parent = Object().Parent();
    const Vec3 position = parent->LocalPosition();
    parent->SetLocalPosition({position.x, isSelected ? 200 : 50, position.z});
    Log::Info(isSelected ? "Selection: True" : "Selection: False");
}

}  // namespace tuvo
