#include "desktop/native/NativeSheet.h"

#include "data/audio/AudioManager.h"
#include "engine/scene/Frame.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"

namespace tuvo {

REGISTER_BEHAVIOUR(NativeSheet);

namespace {

bool videoShows = false;

// As on a phone, the game behind a video has lost the focus, so that no sound of its own starts, and the music that
// was playing is not heard until the video has gone.
void CoverTheGame(bool covered) {
    videoShows = covered;
    Frame::SetFocused(!covered && !Frame::IsPaused());
    AudioManager::SetListenerEnabled(!covered);
}

}  // namespace

bool NativeSheet::CoversTheGame() { return videoShows; }

void NativeSheet::Describe(Fields& fields) {
    fields.Add("Title", Title).Add("Picture", Picture).Add("Message", Message);
    fields.Add("SheetOk", SheetOk).Add("OkLabel", OkLabel);
    fields.Handler("Confirm", [this](const Args&) { Answer(m_question.Confirmed); });
    fields.Handler("Cancel", this, &NativeSheet::Cancel);
}

void NativeSheet::Ask(Question question) {
    m_question = std::move(question);
    Title->SetText(m_question.Title);
    Picture->SetSpriteName(m_question.Icon);
    Message->SetText(m_question.Text);
    if (m_question.IsVideo) CoverTheGame(true);
    Tick();
}

void NativeSheet::Tick() {
    m_question.Wait -= Clock::UnscaledDeltaTime();
    SheetOk->SetInteractable(m_question.Wait <= 0);
    OkLabel->SetText(m_question.Wait > 0 ? Format("{} 秒", std::ceil(m_question.Wait)) : m_question.OkText);
}

void NativeSheet::OnRelease() {
    if (m_question.IsVideo) CoverTheGame(false);
}

// Gone first, since the answer may lead to the next sheet.
void NativeSheet::Answer(const Callback& answer) {
    Object().DestroyNow();
    answer();
}

}  // namespace tuvo
