/*
 * Holds three small HUD behaviours. The mini button turns ToggleBtn calls into one delayed
 * PlayAnim, which reads m_enable when it fires; the others activate a picture after a delay and
 * copy a fill amount in LateTick.
 */
#include "ui/hud/HudWidgets.h"

#include "engine/animation/Animator.h"
#include "engine/widgets/Sprite.h"

namespace tuvo {

static constexpr float VipPictureDelay = 1.5f;

REGISTER_BEHAVIOUR(MainMiniBtnController);
REGISTER_BEHAVIOUR(ShowVipTexture);
REGISTER_BEHAVIOUR(SameFill);

void MainMiniBtnController::Describe(Fields& fields) {
    fields.Add("InDeltaTime", InDeltaTime).Add("OutDeltaTime", OutDeltaTime);
    fields.Handler("ToggleBtn", this, &MainMiniBtnController::ToggleBtn);
}

void MainMiniBtnController::OnCreate() {
    Object().SetActive(false);
    Object().Parent()->Get<Widget>()->SetTouchable(false);
}

void MainMiniBtnController::ToggleBtn(bool enable) {
    // The exchange stores the new state and returns the old one, so a repeated request leaves the
    // pending call alone.
    if (std::exchange(m_enable, enable) == enable) return;
    // Without this a quick on and off would leave two calls pending.
    CancelCall("PlayAnim");
    CallLater("PlayAnim", enable ? InDeltaTime : OutDeltaTime, {this, &MainMiniBtnController::PlayAnim});
}

void MainMiniBtnController::PlayAnim() {
    // Only the way in changes the active state; on the way out the object stays active, so its
    // animation can play.
    if (m_enable) Object().SetActive(true);
    Object().Parent()->Get<Widget>()->SetTouchable(m_enable);
    Object().Get<Animator>()->Play(m_enable ? "ZJM_UI_Button_02" : "ZJM_UI_Button_02-1");
}

void ShowVipTexture::Describe(Fields& fields) { fields.Add("viptexture", viptexture); }

void ShowVipTexture::OnBegin() {
    CallLater("Show", VipPictureDelay, [this] { viptexture->SetActive(true); });
}

void SameFill::Describe(Fields& fields) { fields.Add("Source", Source); }
void SameFill::LateTick() { Object().Get<Sprite>()->FillAmount = Source->FillAmount; }

}  // namespace tuvo
