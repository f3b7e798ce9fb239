#pragma once

#include "framework/Prelude.h"

namespace tuvo {

// The game's clock. It starts from the device's, is moved to the server's time whenever a reply carries one, and
// runs on by real time, so changing the device's clock during play changes nothing.
class ServiceTime {
public:
    static std::int64_t CurUnixTime();
    static void SetCurUnixTime(std::int64_t seconds);
    // The same for a time that a reply of the server carries.
    static void SetToServerTime(std::int64_t seconds);
    // Sets the clock to the device's. Unix seconds count from the instant itself, whatever the zone's offset today.
    static void SetToDeviceTime();
    // The same as a local date and time.
    static DateTime CurTime();
    // Whether today is a later calendar day than that of `time`.
    static bool IsNewDaySince(DateTime time);

    // The whole seconds left until `needSecond` after `seedTime`; zero once that moment has passed.
    static TimeSpan MatureRemain(DateTime seedTime, int needSecond);
    static TimeSpan MatureRemain(std::int64_t seedTime, int needSecond);
    // A moment that has come already (a watering, the start of a rest) but lies after now, because the clock went
    // back since, counts as now: no wait is longer than itself.
    static std::int64_t NotAfterNow(std::int64_t unixTime);
    // The same, kept in place; whether the moment had to move, and so is to be stored again.
    static bool KeepNotAfterNow(std::int64_t& unixTime);

    // A stamp of the day on which something was done that lies days after the device's own clock, the server's,
    // and any time that the server has ever told, was left by a device clock that stood further ahead then, as one
    // set a year ahead and played without the server. Once the server has set the clock, it is brought back to the
    // later of the two clocks, so that the next day begins on time rather than once the clock has caught up with the
    // stamp. Nothing else moves: a device whose clock stays ahead keeps the stamps that it leaves before the server
    // answers, and a clock that went back pays no day twice on its return. Whether the stamp had to move, and so is
    // to be stored again.
    static bool KeepDayStampNotAfterNow(DateTime& stamp);
    static bool KeepDayStampNotAfterNow(std::int64_t& unixTime);
    // The same for the local time of a stamp under a key of the preferences, stored again when it moves.
    static DateTime DayStampNotAfterNow(const std::string& key);
};

}  // namespace tuvo
