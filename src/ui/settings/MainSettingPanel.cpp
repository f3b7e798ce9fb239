/*
 * Opens the strip on activation and closes it through Hide, running two things side by side: a
 * tween of the strip's size and a repeating call that shows or hides one button per tick. A
 * finished closing deactivates the object, and deactivation puts timers, size and button count
 * back to the collapsed state.
 */
#include "ui/settings/MainSettingPanel.h"

#include "core/Main.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Widget.h"
#include "engine/widgets/touch/TouchListener.h"
#include "platform/SDKManager.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

static constexpr Vec2 CollapsedSize{108, 100};
static constexpr float ButtonPitch = 80;
static constexpr float WidthWithoutButtons = 112;
static constexpr float TimePerButton = 0.1f;
static constexpr int ShareIndex = 2;

REGISTER_BEHAVIOUR(MainSettingPanel);

void MainSettingPanel::Describe(Fields& fields) {
    fields.Add("Tween", m_strip)
        .Add("Click", Click)
        .Add("ListBtn", ListBtn)
        .Handler("Hide", this, &MainSettingPanel::Hide);
}

void MainSettingPanel::OnCreate() {
    if (Main::Instance->SDKManager->GetMetaValue("VORNAPIX_SHARE_TOGGLE") == "false") RemoveShareButton();
    TouchListener::Of(Click).Clicked.Add({this, &MainSettingPanel::Hide});
}

void MainSettingPanel::RemoveShareButton() {
    ListBtn.at(ShareIndex)->SetActive(false);
    // erase returns the first button after the gap, and each one from there on moves a pitch to
    // the left to fill it.
    for (auto later = ListBtn.erase(ListBtn.begin() + ShareIndex); later != ListBtn.end(); ++later) {
        (*later)->SetLocalPosition((*later)->LocalPosition() - Vec3(ButtonPitch, 0, 0));
    }
}

void MainSettingPanel::OnActivate() {
    ShowButtons(0);
    Slide(false);
}

void MainSettingPanel::OnDeactivate() {
    CancelAllCalls();
    ShowButtons(0);
    m_strip->SetSize(CollapsedSize);
    if (MainWindow::Instance) MainWindow::Instance->HideSettingShopPanel();
    Object().SetActive(false);
}

void MainSettingPanel::Hide() {
    // Ignored during a slide, so a second click can't start another closing on top of the one
    // under way.
    if (!m_sliding) Slide(true);
}

void MainSettingPanel::Slide(bool closing) {
    m_sliding = true;
    isHide = closing;
    const int count = static_cast<int>(ListBtn.size());
    // Five buttons give a width of 5 * 80 + 112 = 512, reached in 5 * 0.1 = 0.5 seconds.
    const Vec2 size = closing ? CollapsedSize : Vec2(count * ButtonPitch + WidthWithoutButtons, CollapsedSize.y);
    const Ref<TweenSize> tween = TweenSize::Begin(m_strip->Object(), count * TimePerButton, size);
    tween->Easing = closing ? Ease::InQuad : Ease::OutQuad;
    tween->Finished.Add({this, &MainSettingPanel::OnSlid});

    CancelAllCalls();
    CallRepeatedly(closing ? "HideBtns" : "ShowBtns", TimePerButton, TimePerButton, [=, this] {
        ShowButtons(m_shownButtons + (closing ? -1 : 1));
        // Stops at either end: with five buttons, opening ends on the fifth tick at 5 and closing
        // on its fifth at 0.
        if (m_shownButtons <= 0 || m_shownButtons >= count) CancelAllCalls();
    });
}

void MainSettingPanel::OnSlid() {
    m_sliding = false;
    if (isHide) Object().SetActive(false);
}

void MainSettingPanel::ShowButtons(int count) {
    m_shownButtons = count;
    for (int i = 0; i < std::ssize(ListBtn); ++i) {
        if (ListBtn[i]) ListBtn[i]->SetActive(i < count);
    }
}

}  // namespace tuvo
