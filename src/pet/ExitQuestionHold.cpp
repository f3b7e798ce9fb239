/*
 * Keeps two reasons to stand still, an open question and a covering window, as separate flags that
 * Hold merges into a time scale of 0 or 1. The exit event raises the first flag. Its fall is found
 * by polling in Holding, so a game that stops asking stays frozen until Stop.
 */
#include "pet/ExitQuestionHold.h"

#include "core/Main.h"
#include "framework/EventBus.h"
#include "ui/WindowManager.h"

namespace tuvo {
namespace {

bool QuestionOpen() { return WindowManager::GetWindow(WindowType::CommonConfirmWindow) != nullptr; }

}  // namespace

ExitQuestionHold::~ExitQuestionHold() {
    // With Main or its bus gone, neither the listener nor the time scale is touched.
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
    // Cleared before Hold, which then finds no reason left and restarts time.
    m_listening = m_asked = m_covered = false;
    Hold();
}

void ExitQuestionHold::Cover(bool covered) {
    if (!m_listening) return;
    m_covered = covered;
    Hold();
}

bool ExitQuestionHold::Holding() {
    if (m_asked && !QuestionOpen()) {
        m_asked = false;
        Hold();
    }
    return m_held;
}

// The back key can also leave at once, or be ignored, with no question to wait for.
void ExitQuestionHold::OnQuestion() {
    if (!QuestionOpen()) return;
    m_asked = true;
    Hold();
}

void ExitQuestionHold::Hold() {
    const bool hold = m_asked || m_covered;
    if (hold == m_held) return;
    m_held = hold;
    Clock::SetTimeScale(hold ? 0 : 1);
}

}  // namespace tuvo
