#pragma once

#include "framework/Prelude.h"

namespace tuvo {

class EventBus;

// Remembers the first start and counts the player's sittings: a pause of more than three minutes begins a new one,
// which is announced as `NEW_SESSION`. Times are UTC.
class AppSession {
public:
    void Init();
    void OnAppResume();
    void OnAppPause();
    void ForceNewSession(bool fireEvent);
    static void ClearPrefs();

    tuvo::EventBus* EventBus = nullptr;

    DateTime FirstStartTime;
    // From the very first start to the first new session.
    bool FirstStart = false;
    int SessionId = 0;
    TimeSpan PreviousSessionDuration;
    TimeSpan PauseDuration;

private:
    void CreateNewSession(DateTime toTime);
    void FireNewSessionEvent();
    void StoreTimes();

    DateTime m_startTime;
    DateTime m_pauseTime;
};

}  // namespace tuvo
