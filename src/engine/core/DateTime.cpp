/*
 * Does calendar, time zone and text work on plain tick counts. Calendar parts are found by turning
 * ticks into whole days and shifting them to the 1970 epoch that std::chrono counts from; From
 * goes the other way. Zone offsets come from the C library and so follow the machine's zone. Sums
 * are made in 128 bits and clamped, so they stop at the limits instead of wrapping round.
 */
#include "engine/core/DateTime.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/Strings.h"

namespace engine {
namespace {

namespace chrono = std::chrono;

// Days from 1 January of year 1 to 1 January 1970: 719162.
constexpr std::int64_t EpochDay = DateTime::UnixEpoch().Ticks / TimeSpan::TicksPerDay;

std::int64_t Saturate(__int128 ticks, std::int64_t min, std::int64_t max) {
    return static_cast<std::int64_t>(std::clamp<__int128>(ticks, min, max));
}

chrono::year_month_day Civil(DateTime time) {
    return chrono::sys_days(chrono::days(time.Ticks / TimeSpan::TicksPerDay - EpochDay));
}

// Reads the argument as UTC whatever its kind says; the result is positive east of Greenwich.
TimeSpan ZoneOffsetAt(DateTime utc) {
    const std::time_t seconds = (utc - DateTime::UnixEpoch()).Ticks / TimeSpan::TicksPerSecond;
    std::tm local{};
    localtime_r(&seconds, &local);
    return {local.tm_gmtoff * TimeSpan::TicksPerSecond};
}

// Cuts a leading fraction off the text and leaves the zone suffix for the caller. Padding or
// cutting to seven digits makes the number a tick count: ".5" becomes "5000000", half a second.
TimeSpan TakeFraction(std::string_view& text) {
    if (!text.starts_with('.')) return {};
    const std::size_t end = std::min(text.find_first_not_of("0123456789", 1), text.size());
    std::string digits(text.substr(1, end - 1));
    digits.resize(7, '0');
    text.remove_prefix(end);
    return {*ParseInt(digits)};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // The bounds lie just outside the 64-bit range but well inside 128 bits, so the cast below is
    // defined even for infinity, and Saturate then does the exact clamping. NaN counts as zero.
    const double ticks = std::isnan(seconds) ? 0 : std::clamp(std::round(seconds * TicksPerSecond), -1e19, 1e19);
    return {Saturate(static_cast<__int128>(ticks), Min().Ticks, Max().Ticks)};
}

TimeSpan TimeSpan::operator+(TimeSpan other) const {
    return {Saturate(__int128(Ticks) + other.Ticks, Min().Ticks, Max().Ticks)};
}

TimeSpan TimeSpan::operator-(TimeSpan other) const {
    return {Saturate(__int128(Ticks) - other.Ticks, Min().Ticks, Max().Ticks)};
}

DateTime DateTime::From(int year, int month, int day, int hour, int minute, int second, DateKind kind) {
    const std::int64_t days = chrono::sys_days(chrono::year(year) / month / day).time_since_epoch().count() + EpochDay;
    return DateTime{0, kind} + TimeSpan{(((days * 24 + hour) * 60 + minute) * 60 + second) * TimeSpan::TicksPerSecond};
}

int DateTime::Year() const { return int(Civil(*this).year()); }
int DateTime::Month() const { return unsigned(Civil(*this).month()); }
int DateTime::Day() const { return unsigned(Civil(*this).day()); }
// Day 0 was a Monday, so one is added to make Sunday 0. For 1 January 1970, 719163 % 7 is 4, a
// Thursday.
int DateTime::DayOfWeek() const { return (Ticks / TimeSpan::TicksPerDay + 1) % 7; }
int DateTime::DayOfYear() const { return (*this - From(Year(), 1, 1)).Days() + 1; }

DateTime DateTime::ToUtc() const {
    if (Kind == DateKind::Utc) return *this;
    // The offset depends on the instant that is being sought, so guess once and correct.
    return {(*this - ZoneOffsetAt(*this - ZoneOffsetAt(*this))).Ticks, DateKind::Utc};
}

DateTime DateTime::ToLocal() const {
    return Kind == DateKind::Local ? *this : DateTime{(*this + ZoneOffsetAt(*this)).Ticks, DateKind::Local};
}

DateTime DateTime::AddMonths(int months) const {
    const chrono::year_month month = Civil(*this).year() / Civil(*this).month() + chrono::months(months);
    // A day the new month lacks becomes its last: 31 January plus one month is 28 or 29 February.
    const int day = std::min<int>(Day(), unsigned((month / chrono::last).day()));
    // From takes whole seconds only, so the time of day is added afterwards to keep its fraction.
    return From(int(month.year()), unsigned(month.month()), day, 0, 0, 0, Kind) + TimeOfDay();
}

std::string DateTime::ToIso() const {
    std::string text = ToString("yyyy-MM-ddTHH:mm:ss");
    if (const std::int64_t fraction = Ticks % TimeSpan::TicksPerSecond) {
        text += Format(".{:07}", fraction);
        // The fraction is not zero here, so some digit is always left: ".5000000" becomes ".5".
        text.erase(text.find_last_not_of('0') + 1);
    }
    if (Kind == DateKind::Unspecified) return text;
    if (Kind == DateKind::Utc) return text + "Z";
    const int offset = static_cast<int>(ZoneOffsetAt(ToUtc()).TotalMinutes());
    // The sign is written apart from the hours, because -30 minutes has zero whole hours and would
    // lose it. An offset of -210 gives "-03:30".
    return text + Format("{}{:02}:{:02}", offset < 0 ? '-' : '+', std::abs(offset) / 60, std::abs(offset) % 60);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, length = 0;
    const std::string copy(text);
    // The %n items store how much was read and are not counted, so a bare date gives 3 and a date
    // with a time gives 6. Anything between is a broken time. The second %n overwrites the first
    // only when the seconds were read.
    const int count = std::sscanf(copy.c_str(), "%4d-%2d-%2d%n%*1[T ]%2d:%2d:%2d%n", &year, &month, &day, &length,
                                  &hour, &minute, &second, &length);
    if ((count != 3 && count != 6) || year < 1 || !(chrono::year(year) / month / day).ok()) return std::nullopt;
    // %2d also accepts a minus sign, so negative parts have to be refused here.
    if (std::min({hour, minute, second}) < 0 || hour > 23 || minute > 59 || second > 59) return std::nullopt;
    text.remove_prefix(length);
    DateTime time = From(year, month, day, hour, minute, second) + TakeFraction(text);
    // With no suffix the kind stays Unspecified.
    if (text.empty()) return time;
    time.Kind = DateKind::Utc;
    if (text == "Z") return time;
    if (text.size() != 6 || (text[0] != '+' && text[0] != '-')) return std::nullopt;
    const auto hours = ParseInt(text.substr(1, 2)), minutes = ParseInt(text.substr(4));
    if (!hours || !minutes) return std::nullopt;
    // Taking the offset away gives UTC: "09:00:00+02:00" is 07:00 UTC. The result is then in this
    // machine's zone, and the offset in the text is not kept.
    return time.AddMinutes((text[0] == '+' ? -1 : 1) * (*hours * 60 + *minutes)).ToLocal();
}

std::string DateTime::ToString(std::string_view pattern) const {
    const std::pair<std::string_view, int> parts[] = {{"yyyy", Year()}, {"MM", Month()},  {"dd", Day()},
                                                      {"HH", Hour()},   {"mm", Minute()}, {"ss", Second()}};
    std::string text(pattern);
    // Each name's length is also its width, so month 3 gives "03". Inserted digits cannot match a
    // later name.
    for (const auto& [name, value] : parts) text = ReplaceAll(text, name, Format("{:0{}}", value, name.size()));
    return text;
}

DateTime DateTime::operator+(TimeSpan span) const {
    return {Saturate(__int128(Ticks) + span.Ticks, 0, Max().Ticks), Kind};
}

DateTime DateTime::operator-(TimeSpan span) const {
    return {Saturate(__int128(Ticks) - span.Ticks, 0, Max().Ticks), Kind};
}

}  // namespace engine
