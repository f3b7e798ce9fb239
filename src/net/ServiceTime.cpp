#include "net/ServiceTime.h"

#include <algorithm>
#include <utility>

#include "core/Utils.h"
#include "framework/UserPrefs.h"

namespace tuvo {
namespace {

// Far beyond any calendar, and far from overflowing when time runs on.
constexpr std::int64_t MaxSeconds = 1'000'000'000'000'000;
// The latest time that a reply of the server has carried, in Unix seconds.
constexpr const char* LatestServerTimeKey = "ServiceTime.LatestServerTime";
// A day stamp this far after every clock that the game knows cannot have been left by the server's.
constexpr std::int64_t StrayStampSeconds = 2 * 24 * 3600;

struct Setting {
    std::int64_t UnixTime;
    double RealTime;
    bool ByServer = false;
};

std::int64_t DeviceUnixTime() { return (Clock::UtcNow() - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond; }

Setting& LastSetting() {
    static Setting setting{DeviceUnixTime(), Clock::RealTime()};
    return setting;
}

}  // namespace

std::int64_t ServiceTime::CurUnixTime() {
    return LastSetting().UnixTime + static_cast<std::int64_t>(Clock::RealTime() - LastSetting().RealTime);
}

void ServiceTime::SetCurUnixTime(std::int64_t seconds) {
    LastSetting() = {std::clamp(seconds, -MaxSeconds, MaxSeconds), Clock::RealTime()};
}

void ServiceTime::SetToServerTime(std::int64_t seconds) {
    SetCurUnixTime(seconds);
    LastSetting().ByServer = true;
    if (CurUnixTime() > UserPrefs::GetLong(LatestServerTimeKey)) UserPrefs::SetLong(LatestServerTimeKey, CurUnixTime());
}

void ServiceTime::SetToDeviceTime() { SetCurUnixTime(DeviceUnixTime()); }

DateTime ServiceTime::CurTime() { return Utils::Unix2DateTime(CurUnixTime()); }

bool ServiceTime::IsNewDaySince(DateTime time) { return !Utils::CompareDateTime(time, CurTime()); }

TimeSpan ServiceTime::MatureRemain(DateTime seedTime, int needSecond) {
    // A start after now means that the clock went back since: it counts as a start now, so that a wait, and the
    // diamonds asked to cut it short, never come to more than the wait's own length.
    const std::int64_t ticks = std::clamp<std::int64_t>((seedTime.AddSeconds(needSecond) - CurTime()).Ticks, 0,
                                                        std::int64_t{needSecond} * TimeSpan::TicksPerSecond);
    return {ticks - ticks % TimeSpan::TicksPerSecond};
}

std::int64_t ServiceTime::NotAfterNow(std::int64_t unixTime) { return std::min(unixTime, CurUnixTime()); }

bool ServiceTime::KeepNotAfterNow(std::int64_t& unixTime) {
    const std::int64_t kept = NotAfterNow(unixTime);
    return std::exchange(unixTime, kept) != kept;
}

bool ServiceTime::KeepDayStampNotAfterNow(std::int64_t& unixTime) {
    const std::int64_t latest = std::max(CurUnixTime(), DeviceUnixTime());
    const std::int64_t told = std::clamp(UserPrefs::GetLong(LatestServerTimeKey), -MaxSeconds, MaxSeconds);
    if (!LastSetting().ByServer || unixTime - std::max(latest, told) <= StrayStampSeconds) return false;
    unixTime = latest;
    return true;
}

bool ServiceTime::KeepDayStampNotAfterNow(DateTime& stamp) {
    std::int64_t unixTime = Utils::DateTime2Unix(stamp);
    if (!KeepDayStampNotAfterNow(unixTime)) return false;
    stamp = Utils::Unix2DateTime(unixTime);
    return true;
}

DateTime ServiceTime::DayStampNotAfterNow(const std::string& key) {
    DateTime stamp = UserPrefs::GetDateTime(key);
    if (KeepDayStampNotAfterNow(stamp)) UserPrefs::SetDateTimeDirect(key, stamp);
    return stamp;
}

TimeSpan ServiceTime::MatureRemain(std::int64_t seedTime, int needSecond) {
    return MatureRemain(Utils::Unix2DateTime(seedTime), needSecond);
}

}  // namespace tuvo
