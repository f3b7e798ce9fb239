/*
 * Slides a settings drawer between two heights and passes its one sound switch on to the audio
 * manager. Both click areas end in Show, which keeps the open flag, the closing area's
 * touchability, the content's position and the arrow in step.
 */
#include "ui/settings/SettingView.h"

#include "core/Main.h"
#include "data/audio/AudioManager.h"
#include "engine/tween/Tweens.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/touch/TouchListener.h"
#include "framework/GameLog.h"
#include "pet/MainGameLogic.h"
#include "ui/settings/SoundToggle.h"

namespace tuvo {

static constexpr float OpenY = -358;
static constexpr float ClosedY = -705;
static constexpr float SlideTime = 0.3f;

REGISTER_BEHAVIOUR(SettingView);

void SettingView::Describe(Fields& fields) {
    fields.Add("CloseCollider", CloseCollider)
        .Add("OpenCollider", OpenCollider)
        .Add("Content", Content)
        .Add("Arrow", Arrow);
    fields.Add("LabelLevel", LabelLevel).Add("mSoundToogle", mSoundToogle);
}

void SettingView::OnBegin() {
    TouchListener::Of(CloseCollider->Object()).Clicked.Add({this, &SettingView::OnCloseClick});
    TouchListener::Of(OpenCollider).Clicked.Add({this, &SettingView::OnOpenClick});
    CloseCollider->SetTouchable(false);
    mSoundToogle->Init(AudioManager::SoundEnabled());
    // Added after Init, so setting the starting position can't come back through SoundOnOff.
    mSoundToogle->ToggleEvent.Add({this, &SettingView::SoundOnOff});
    LabelLevel->SetNumber(Main::Instance->MainGameLogic->Level());
}

void SettingView::OnOpenClick() {
    GameLog::Info("OnOpenClick");
    // The same area opens and closes the drawer, depending on the flag.
    Show(!mIsOpened);
}

void SettingView::OnCloseClick() {
    if (!mIsOpened) return;
    GameLog::Info("OnCloseClick");
    Show(false);
}

void SettingView::Show(bool open) {
    mIsOpened = open;
    CloseCollider->SetTouchable(open);
    TweenPosition::Begin(*Content, SlideTime, {0, open ? OpenY : ClosedY, 0})->Easing =
        open ? Ease::OutQuad : Ease::InQuad;
    // A scale of -1 mirrors the arrow vertically while the drawer is closed.
    Arrow->SetLocalScale({1, open ? 1 : -1, 1});
}

// One switch sets both sound and music, though its starting position is read from sound alone.
void SettingView::SoundOnOff(bool enable) {
    AudioManager::SetSoundEnabled(enable);
    AudioManager::SetMusicEnabled(enable);
}

}  // namespace tuvo
