#include "platform/ads/AdsWindow.h"

#include "data/audio/AudioManager.h"
#include "engine/widgets/Label.h"

namespace tuvo {
namespace {

template <class T>
T IfOfType(const Value& value) {
    return value.Is<T>() ? value.As<T>() : T();
}

}  // namespace

REGISTER_BEHAVIOUR(AdsWindow);

void AdsWindow::Describe(Fields& fields) {
    WindowBase::Describe(fields);
    fields.Add("label", label);
    fields.Handler("OkBtnClick", this, &AdsWindow::OkBtnClick)
        .Handler("CloseBtnClick", this, &AdsWindow::CloseBtnClick);
}

void AdsWindow::OnOpen(const Args& args) {
    WindowBase::OnOpen(args);
    label->SetText(IfOfType<std::string>(args[0]));
    okDelegate = IfOfType<Callback>(args[1]);
    closeDelegate = IfOfType<Callback>(args[2]);
}

void AdsWindow::Answer(TipsWindowOkBtn& answer) {
    if (answer) AudioManager::PlaySound(AudioEnum::BUTTON_CLICK);
    std::exchange(answer, nullptr)();
    Close();
}

}  // namespace tuvo
