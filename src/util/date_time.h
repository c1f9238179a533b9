// Moments and spans of time. The game knows one time zone, Japan's (UTC+9), and never asks the device for its own.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Orvane::Halvery {

// Exact to the millisecond.
class TimeSpan {
public:
    constexpr TimeSpan() = default;
    constexpr TimeSpan(int days, int hours, int minutes, int seconds)
        : _milliseconds(days * Day + hours * Hour + minutes * Minute + seconds * Second) {}

    static constexpr TimeSpan FromMilliseconds(int64_t milliseconds) {
        TimeSpan span;
        span._milliseconds = milliseconds;
        return span;
    }
    // Rounds to the millisecond; throws on a span far longer than the calendar.
    static TimeSpan FromSeconds(double seconds);
    // "HH:mm" or "HH:mm:ss", below 24 hours; the seconds may have a fraction.
    static std::optional<TimeSpan> TryParse(std::string_view text);
    static TimeSpan Parse(std::string_view text);

    // The components; those of a negative span are negative.
    int Days() const { return static_cast<int>(_milliseconds / Day); }
    int Hours() const { return static_cast<int>(_milliseconds % Day / Hour); }
    int Minutes() const { return static_cast<int>(_milliseconds % Hour / Minute); }
    int Seconds() const { return static_cast<int>(_milliseconds % Minute / Second); }

    double TotalDays() const { return static_cast<double>(_milliseconds) / Day; }
    double TotalHours() const { return static_cast<double>(_milliseconds) / Hour; }
    double TotalMinutes() const { return static_cast<double>(_milliseconds) / Minute; }
    double TotalSeconds() const { return static_cast<double>(_milliseconds) / Second; }
    constexpr int64_t TotalMilliseconds() const { return _milliseconds; }

    TimeSpan operator+(TimeSpan other) const { return FromMilliseconds(_milliseconds + other._milliseconds); }
    TimeSpan operator-(TimeSpan other) const { return FromMilliseconds(_milliseconds - other._milliseconds); }
    auto operator<=>(const TimeSpan&) const = default;

private:
    static constexpr int64_t Second = 1000, Minute = 60 * Second, Hour = 60 * Minute, Day = 24 * Hour;

    int64_t _milliseconds = 0;
};

// A moment, read on Japan's wall clock. Making one outside the years 1 to 9999 throws.
class DateTimeOffset {
public:
    // The start of Unix time.
    DateTimeOffset() = default;
    // Throws when there is no such date or time of day.
    DateTimeOffset(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

    static DateTimeOffset FromUnixTime(int64_t seconds);
    // "yyyy-MM-dd" or "yyyy/MM/dd", then optionally a blank or "T" and a time of day. Leading zeros may be missing.
    static std::optional<DateTimeOffset> TryParse(std::string_view text);
    static DateTimeOffset Parse(std::string_view text);

    // Truncated toward zero.
    int64_t UnixTime() const { return _sinceEpoch.TotalMilliseconds() / 1000; }
    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return TimeOfDay().Hours(); }
    int Minute() const { return TimeOfDay().Minutes(); }
    int Second() const { return TimeOfDay().Seconds(); }
    // 0 is Sunday.
    int DayOfWeek() const;
    // The midnight that began this day.
    DateTimeOffset Date() const { return *this - TimeOfDay(); }
    TimeSpan TimeOfDay() const;

    DateTimeOffset AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
    DateTimeOffset AddDays(int days) const { return *this + TimeSpan(days, 0, 0, 0); }
    // A day that the new month lacks becomes its last.
    DateTimeOffset AddMonths(int months) const;

    // Each run of y, M, d, H, m or s is that field with at least as many digits: "yyyy/MM/dd HH:mm", "M月d日".
    std::string ToString(std::string_view format = "yyyy-MM-dd HH:mm:ss") const;

    DateTimeOffset operator+(TimeSpan span) const;
    DateTimeOffset operator-(TimeSpan span) const { return *this + (TimeSpan() - span); }
    TimeSpan operator-(DateTimeOffset earlier) const { return _sinceEpoch - earlier._sinceEpoch; }
    auto operator<=>(const DateTimeOffset&) const = default;

private:
    TimeSpan _sinceEpoch;
};

}  // namespace Orvane::Halvery
