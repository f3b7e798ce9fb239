/*
 * Keeps the session's start and pause times in the preferences, so that a restart of the app is
 * judged like a return from a pause. Init loads them and then runs the resume check itself.
 * OnAppPause must record the pause time, since both the check and the length of the finished
 * session are measured from it.
 */
#include "framework/AppSession.h"

#include "framework/EventBus.h"
#include "framework/UserPrefs.h"

namespace tuvo {
namespace {

constexpr const char* FirstStartTimePref = "GameState.FirstStartDateTime";
constexpr const char* StartTimePref = "AppSession.StartTime";
constexpr const char* PauseTimePref = "AppSession.PauseTime";
constexpr const char* SessionIdPref = "AppSession.SessionId";

constexpr TimeSpan SessionResetPauseDuration{3 * 60 * TimeSpan::TicksPerSecond};

}  // namespace

void AppSession::Init() {
    const DateTime now = Clock::UtcNow();
    FirstStartTime = UserPrefs::GetDateTime(FirstStartTimePref);
    FirstStart = FirstStartTime == DateTime::Min();
    if (FirstStart) {
        FirstStartTime = now;
        UserPrefs::SetDateTime(FirstStartTimePref, now);
        UserPrefs::Save();
    }
    // Falling back to the current time means that a first run finds no long pause and starts no
    // new session.
    m_startTime = UserPrefs::GetDateTime(StartTimePref, now);
    m_pauseTime = UserPrefs::GetDateTime(PauseTimePref, now);
    SessionId = UserPrefs::GetInt(SessionIdPref);
    OnAppResume();
}

void AppSession::OnAppResume() {
    if (Clock::UtcNow() <= m_pauseTime + SessionResetPauseDuration) return;
    // The old session ended when the pause began, so the time away is not counted as playing.
    CreateNewSession(m_pauseTime);
    FireNewSessionEvent();
}

void AppSession::OnAppPause() {
    m_pauseTime = Clock::UtcNow();
    StoreTimes();
}

void AppSession::ForceNewSession(bool fireEvent) {
    CreateNewSession(Clock::UtcNow());
    if (fireEvent) FireNewSessionEvent();
}

void AppSession::ClearPrefs() {
    for (const char* key : {FirstStartTimePref, StartTimePref, PauseTimePref, SessionIdPref}) UserPrefs::Remove(key);
}

void AppSession::CreateNewSession(DateTime toTime) {
    const DateTime now = Clock::UtcNow();
    // Both durations need the old times and must be computed before the next assignment overwrites
    // them. Playing from 12:00 to 12:10 and returning at 12:30 gives 10 and 20 minutes.
    PreviousSessionDuration = toTime - m_startTime;
    PauseDuration = now - m_pauseTime;
    m_startTime = m_pauseTime = now;
    FirstStart = false;
    StoreTimes();
    UserPrefs::SetInt(SessionIdPref, ++SessionId);
    UserPrefs::SaveDelayed();
}

void AppSession::FireNewSessionEvent() { EventBus->FireEvent(EventId::NEW_SESSION, PreviousSessionDuration); }

void AppSession::StoreTimes() {
    UserPrefs::SetDateTime(StartTimePref, m_startTime);
    UserPrefs::SetDateTime(PauseTimePref, m_pauseTime);
}

}  // namespace tuvo
