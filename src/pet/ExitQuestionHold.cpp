#include "pet/ExitQuestionHold.h"

#include "core/Main.h"
#include "framework/EventBus.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

bool QuestionOpen() { return WindowManager::GetWindow(WindowType::CommonConfirmWindow) != nullptr; }

}  // namespace

ExitQuestionHold::~ExitQuestionHold() {
    if (m_listening && Main::Instance && Main::Instance->EventBus) Stop();
}

void ExitQuestionHold::Listen() {
    if (!m_listening)
        Main::Instance->EventBus->AddListener(EventId::Exit_Game_Click, {this, &ExitQuestionHold::OnQuestion});
    m_listening = true;
    OnQuestion();
}

void ExitQuestionHold::Stop() {
    if (m_listening) {
        Main::Instance->EventBus->RemoveListener(EventId::Exit_Game_Click, {this, &ExitQuestionHold::OnQuestion});
    }
    m_listening = false;
    Hold(false);
}

bool ExitQuestionHold::Holding() {
    if (m_held && !QuestionOpen()) Hold(false);
    return m_held;
}

// The back key can also leave at once, or be ignored, with no question to wait for.
void ExitQuestionHold::OnQuestion() {
    if (QuestionOpen()) Hold(true);
}

void ExitQuestionHold::Hold(bool hold) {
    if (hold == m_held) return;
    m_held = hold;
    Clock::SetTimeScale(hold ? 0 : 1);
}

}  // namespace tuvo
