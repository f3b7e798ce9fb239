#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// A length of time in ticks of 100 ns.
struct TimeSpan {
    static constexpr std::int64_t TicksPerSecond = 10'000'000;
    static constexpr std::int64_t TicksPerDay = TicksPerSecond * 86'400;

    std::int64_t Ticks = 0;

    static TimeSpan FromSeconds(double seconds);  // saturates
    static TimeSpan FromMilliseconds(double milliseconds) { return FromSeconds(milliseconds / 1000); }
    static TimeSpan FromMinutes(double minutes) { return FromSeconds(minutes * 60); }
    static TimeSpan FromHours(double hours) { return FromSeconds(hours * 3600); }
    static TimeSpan FromDays(double days) { return FromSeconds(days * 86'400); }
    static constexpr TimeSpan Min() { return {std::numeric_limits<std::int64_t>::min()}; }
    static constexpr TimeSpan Max() { return {std::numeric_limits<std::int64_t>::max()}; }

    double TotalSeconds() const { return static_cast<double>(Ticks) / TicksPerSecond; }
    double TotalMilliseconds() const { return TotalSeconds() * 1000; }
    double TotalMinutes() const { return TotalSeconds() / 60; }
    double TotalHours() const { return TotalSeconds() / 3600; }
    double TotalDays() const { return TotalSeconds() / 86'400; }

    // The parts of "days hh:mm:ss".
    int Days() const { return static_cast<int>(Ticks / TicksPerDay); }
    int Hours() const { return static_cast<int>(Ticks / TicksPerSecond / 3600 % 24); }
    int Minutes() const { return static_cast<int>(Ticks / TicksPerSecond / 60 % 60); }
    int Seconds() const { return static_cast<int>(Ticks / TicksPerSecond % 60); }

    TimeSpan operator+(TimeSpan other) const;  // saturates
    TimeSpan operator-(TimeSpan other) const;
    auto operator<=>(const TimeSpan&) const = default;
};

enum class DateKind { Unspecified, Utc, Local };

// A calendar reading in ticks of 100 ns since the year 1. Comparison and subtraction ignore the kind; arithmetic
// stops at Min() and Max().
struct DateTime {
    std::int64_t Ticks = 0;
    DateKind Kind = DateKind::Unspecified;

    static DateTime From(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         DateKind kind = DateKind::Unspecified);
    static constexpr DateTime Min() { return {}; }
    static constexpr DateTime Max() { return {3'155'378'975'999'999'999}; }
    static constexpr DateTime UnixEpoch() { return {621'355'968'000'000'000, DateKind::Utc}; }

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    int DayOfWeek() const;  // 0 is Sunday
    int DayOfYear() const;
    DateTime Date() const { return {Ticks - TimeOfDay().Ticks, Kind}; }
    TimeSpan TimeOfDay() const { return {Ticks % TimeSpan::TicksPerDay}; }

    // By the zone's offset at that instant. A reading without a kind counts as being of the other kind.
    DateTime ToUtc() const;
    DateTime ToLocal() const;

    DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTime AddMinutes(double minutes) const { return *this + TimeSpan::FromMinutes(minutes); }
    DateTime AddHours(double hours) const { return *this + TimeSpan::FromHours(hours); }
    DateTime AddDays(double days) const { return *this + TimeSpan::FromDays(days); }
    DateTime AddMonths(int months) const;

    // ISO 8601: "2030-01-07T09:00:00.5", followed by "Z" or the offset when the kind is known.
    std::string ToIso() const;
    static std::optional<DateTime> ParseIso(std::string_view text);
    // Replaces yyyy, MM, dd, HH, mm and ss.
    std::string ToString(std::string_view pattern) const;

    DateTime operator+(TimeSpan span) const;
    DateTime operator-(TimeSpan span) const;
    TimeSpan operator-(DateTime other) const { return {Ticks - other.Ticks}; }
    bool operator==(const DateTime& other) const { return Ticks == other.Ticks; }
    auto operator<=>(const DateTime& other) const { return Ticks <=> other.Ticks; }
};

}  // namespace engine
