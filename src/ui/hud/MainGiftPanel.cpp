/*
 * Grows the gift tray on activation and shrinks it on a tap. ScaleTray starts a tween and OnScaled
 * ends it; only after the closing one is the main window told to put the panel away.
 */
#include "ui/hud/MainGiftPanel.h"

#include "engine/tween/Tweens.h"
#include "engine/widgets/touch/TouchListener.h"
#include "ui/hud/MainWindow.h"

namespace tuvo {

static constexpr float ScaleTime = 0.2f;

REGISTER_BEHAVIOUR(MainGiftPanel);

void MainGiftPanel::Describe(Fields& fields) { fields.Add("Tween", m_tray).Add("Click", Click); }

void MainGiftPanel::OnActivate() {
    TouchListener::Of(Click).Clicked.Add({this, &MainGiftPanel::Hide});
    ScaleTray(1, false);
}

void MainGiftPanel::Hide() {
    // Taps during either tween are ignored, so an opening tray cannot turn back halfway.
    if (!m_moving) ScaleTray(0, true);
}

void MainGiftPanel::ScaleTray(float scale, bool closing) {
    m_moving = true;
    isHide = closing;
    const Ref<TweenScale> tween = TweenScale::Begin(*m_tray, ScaleTime, Vec3(scale));
    tween->Easing = closing ? Ease::InQuad : Ease::OutQuad;
    tween->Finished.Add({this, &MainGiftPanel::OnScaled});
}

void MainGiftPanel::OnScaled() {
    m_moving = false;
    if (isHide && MainWindow::Instance) MainWindow::Instance->ChangeGiftPanel(false);
}

}  // namespace tuvo
