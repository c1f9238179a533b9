// The game's calendar rules, free of any clock, so that the tables and the server share them with the client.
// The client reaches all of `Calendar` through `TimeUtil` as well.
#pragma once

#include "util/date_time.h"

namespace Orvane::Halvery {

namespace Calendar {

// The time of day at which one game day gives way to the next.
inline constexpr const char* DailyIntervalTime = "04:00:00";

inline DateTimeOffset ToDateTimeOffset(int64_t unixTime) { return DateTimeOffset::FromUnixTime(unixTime); }
// Texts are Japan time; a malformed one throws.
inline DateTimeOffset ToDateTimeOffset(std::string_view timeStamp) { return DateTimeOffset::Parse(timeStamp); }
inline int64_t ToUnixTime(DateTimeOffset dateTime) { return dateTime.UnixTime(); }
inline int64_t ToUnixTime(std::string_view timeStamp) { return ToDateTimeOffset(timeStamp).UnixTime(); }
int64_t AddDay(int64_t timeStamp, int addDay);
// The day of the week; 0 is Sunday.
inline int GetWeekNumber(DateTimeOffset dateTime) { return dateTime.DayOfWeek(); }

// The game day as "yyyy-MM-dd". 04:00:00 itself still belongs to the old day here, and to the new one in the next
// three.
std::string GetDaily(DateTimeOffset dateTime);
DateTimeOffset GetNextDailyDateTime(DateTimeOffset dateTime);
bool IsSameDaily(DateTimeOffset dateTime1, DateTimeOffset dateTime2);
bool IsSameDaily(int64_t time1, int64_t time2);

// The first moment from `now` on, `now` included, at that time of day: of any day, of a Monday, of a month's first day.
DateTimeOffset GetNextDailyDateTimeOffset(DateTimeOffset now, std::string_view intervalTime);
DateTimeOffset GetNextWeeklyDateTimeOffset(DateTimeOffset now, std::string_view intervalTime);
DateTimeOffset GetNextMonthlyDateTimeOffset(DateTimeOffset now, std::string_view intervalTime);

// Both ends count. A negative or empty bound leaves its side open.
bool IsInPeriod(int64_t startTime, int64_t endTime, DateTimeOffset check);
bool IsInPeriod(std::string_view startTime, std::string_view endTime, DateTimeOffset check);

// "1日5分": a component of 0 is left out unless a flag asks for it.
std::string GetLeftTimeString(TimeSpan timeSpan, bool isShowZero = false, bool isShowZeroSecound = false);

}  // namespace Calendar

namespace TimeFormatter {

enum class TimeZone { Morning, Noon, Night };
enum class Season { Spring, Summer, Autumn, Winter };

TimeZone GetTimeZone(DateTimeOffset dateTime);
Season GetSeason(DateTimeOffset dateTime);
// The time between the two in its largest unit, and at least "1分".
std::string DiffTimeUnit(DateTimeOffset start, DateTimeOffset end);

}  // namespace TimeFormatter
}  // namespace Orvane::Halvery
