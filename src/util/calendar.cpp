/*
 * Works out game days, reset moments, open periods and short time texts from the moments it is
 * given. The daily functions share one boundary, parsed from a constant, while the daily, weekly
 * and monthly searches take their time of day as text. The weekly search builds on the daily one.
 */
#include "util/calendar.h"

#include <fmt/format.h>

#include <algorithm>

namespace Orvane::Halvery {

namespace Calendar {
namespace {

constexpr int64_t SecondsPerDay = 24 * 60 * 60;
constexpr int DaysPerWeek = 7, Monday = 1;

TimeSpan DailyInterval() {
    // Parsed on the first call and reused after that.
    static const TimeSpan interval = TimeSpan::Parse(DailyIntervalTime);
    return interval;
}

}  // namespace

// The constant makes this a 64-bit product: 30000 days are 2592000000 seconds, too many for a
// signed 32-bit int.
int64_t AddDay(int64_t timeStamp, int addDay) { return timeStamp + addDay * SecondsPerDay; }

std::string GetDaily(DateTimeOffset dateTime) {
    return dateTime.AddDays(dateTime.TimeOfDay() <= DailyInterval() ? -1 : 0).ToString("yyyy-MM-dd");
}

DateTimeOffset GetNextDailyDateTime(DateTimeOffset dateTime) {
    // At 04:00:00 exactly this gives tomorrow's boundary, so the result is later than the
    // argument.
    return dateTime.Date().AddDays(dateTime.TimeOfDay() >= DailyInterval() ? 1 : 0) + DailyInterval();
}

bool IsSameDaily(DateTimeOffset dateTime1, DateTimeOffset dateTime2) {
    // Moving both back by four hours puts the boundary at midnight, so plain dates can be
    // compared: 03:59 on the 5th becomes 23:59 on the 4th.
    return (dateTime1 - DailyInterval()).Date() == (dateTime2 - DailyInterval()).Date();
}

bool IsSameDaily(int64_t time1, int64_t time2) { return IsSameDaily(ToDateTimeOffset(time1), ToDateTimeOffset(time2)); }

DateTimeOffset GetNextDailyDateTimeOffset(DateTimeOffset now, std::string_view intervalTime) {
    const DateTimeOffset today = now.Date() + TimeSpan::Parse(intervalTime);
    return now <= today ? today : today.AddDays(1);
}

DateTimeOffset GetNextWeeklyDateTimeOffset(DateTimeOffset now, std::string_view intervalTime) {
    const DateTimeOffset next = GetNextDailyDateTimeOffset(now, intervalTime);
    // The days left until Monday: 1 from Sunday (8 % 7), 0 from Monday, 6 from Tuesday. Adding 7
    // first keeps the number from going negative.
    return next.AddDays((DaysPerWeek + Monday - next.DayOfWeek()) % DaysPerWeek);
}

DateTimeOffset GetNextMonthlyDateTimeOffset(DateTimeOffset now, std::string_view intervalTime) {
    const DateTimeOffset thisMonth = DateTimeOffset(now.Year(), now.Month(), 1) + TimeSpan::Parse(intervalTime);
    // Counting months from a first day avoids days that a shorter month lacks.
    return now <= thisMonth ? thisMonth : thisMonth.AddMonths(1);
}

bool IsInPeriod(int64_t startTime, int64_t endTime, DateTimeOffset check) {
    return (startTime < 0 || ToDateTimeOffset(startTime) <= check) &&
           (endTime < 0 || check <= ToDateTimeOffset(endTime));
}

bool IsInPeriod(std::string_view startTime, std::string_view endTime, DateTimeOffset check) {
    const bool started = startTime.empty() || ToDateTimeOffset(startTime) <= check;
    // Worked out even if the period has not started, so a malformed end throws either way.
    const bool ended = !endTime.empty() && ToDateTimeOffset(endTime) < check;
    return started && !ended;
}

std::string GetLeftTimeString(TimeSpan timeSpan, bool isShowZero, bool isShowZeroSecound) {
    // Without flags a span of zero gives an empty text.
    const auto part = [](int value, std::string_view unit, bool always) {
        return value > 0 || always ? fmt::format("{}{}", value, unit) : "";
    };
    return part(timeSpan.Days(), "日", isShowZero) + part(timeSpan.Hours(), "時間", isShowZero) +
           part(timeSpan.Minutes(), "分", isShowZero) + part(timeSpan.Seconds(), "秒", isShowZero || isShowZeroSecound);
}

}  // namespace Calendar

namespace TimeFormatter {

TimeZone GetTimeZone(DateTimeOffset dateTime) {
    const int hour = dateTime.Hour();
    // Night wraps around midnight, so it is tested first; what remains is 4 to 17.
    if (hour < 4 || hour >= 18) return TimeZone::Night;
    return hour < 11 ? TimeZone::Morning : TimeZone::Noon;
}

Season GetSeason(DateTimeOffset dateTime) {
    // March becomes 0 and February 11, so each three months share a quotient: December gives 9 / 3
    // = 3, Winter. This relies on the order of the enum.
    const int monthsSinceMarch = (dateTime.Month() + 9) % 12;
    return static_cast<Season>(monthsSinceMarch / 3);
}

std::string DiffTimeUnit(DateTimeOffset start, DateTimeOffset end) {
    const TimeSpan span = end - start;
    if (span.Days() >= 1) return fmt::format("{}日", span.Days());
    if (span.Hours() >= 1) return fmt::format("{}時間", span.Hours());
    // An end before the start also comes out as 1 minute.
    return fmt::format("{}分", std::max(span.Minutes(), 1));
}

}  // namespace TimeFormatter
}  // namespace Orvane::Halvery
