#include "desktop/native/NativeSheet.h"

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/controls/Button.h"

namespace tuvo {

REGISTER_BEHAVIOUR(NativeSheet);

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
    Tick();
}

void NativeSheet::Tick() {
    m_question.Wait -= Clock::UnscaledDeltaTime();
    SheetOk->SetInteractable(m_question.Wait <= 0);
    OkLabel->SetText(m_question.Wait > 0 ? Format("{} 秒", std::ceil(m_question.Wait)) : m_question.OkText);
}

// Gone first, since the answer may lead to the next sheet.
void NativeSheet::Answer(const Callback& answer) {
    Object().DestroyNow();
    answer();
}

}  // namespace tuvo
