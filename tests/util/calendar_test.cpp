/*
 * Pins down how dates in text, unix seconds and the game's day agree, all in Japan time, nine
 * hours ahead of UTC. The first two tests settle reading and printing; the later ones lean on
 * them, writing moments as text through At and comparing printed results. Most cases sit on a
 * boundary: the second before, at and after four o'clock, or the two ends of a period.
 */
#include "util/calendar.h"

#include <gtest/gtest.h>

#include <ctime>

namespace Orvane::Halvery {
namespace {

using namespace Calendar;

DateTimeOffset At(std::string_view text) { return ToDateTimeOffset(text); }

TEST(Calendar, TextsAreJapanTimeWhateverTheDevicesZone) {
    for (const char* zone : {"PST8PDT", "LINT-14", "UTC0"}) {
        // The zones lie behind, ahead of and on UTC, so a conversion that used the local zone
        // would fail in at least two rounds. tzset makes the C library take up the new value, and
        // UTC0 stays set for later tests in this process.
        setenv("TZ", zone, 1);
        tzset();
        // This second is 14:30 UTC, and nine hours more make 23:30.
        EXPECT_EQ(ToUnixTime("2024-12-31 23:30:00"), 1'735'655'400);
        EXPECT_EQ(ToDateTimeOffset(1'735'657'200).ToString("yyyy/MM/dd HH:mm:ss M月d日"), "2025/01/01 00:00:00 1月1日");
        EXPECT_EQ(ToDateTimeOffset(-32'401).ToString(), "1969-12-31 23:59:59");
        EXPECT_EQ(GetWeekNumber(At("2024-04-07 00:00")), 0);
    }
}

TEST(Calendar, ReadsTheUsualFormsAndRefusesTheRest) {
    for (const char* text : {"2016/4/5 4:07", " 2016-04-05T04:07:00.25\r", "2016/04/05  04:07:00"})
        EXPECT_EQ(At(text).ToString(), "2016-04-05 04:07:00") << text;
    EXPECT_EQ(ToUnixTime("9999-12-31 23:59:59"), 253'402'268'399);
    for (const char* bad : {"", "soon", "2015-02-29", "2016-04", "2016-04/05", "2016-260-01", "0000-00-00 00:00:00",
                            "2016-04-05 24:00:00", "2016-04-05 4", "2016-04-05 04:00:00 x"})
        EXPECT_THROW(At(bad), std::runtime_error) << bad;
    // INT64_MAX plus the 32,400 seconds to Japan time would overflow, so the range has to be
    // checked before the shift.
    for (const int64_t unixTime : {INT64_MIN, int64_t{253'402'268'400}, INT64_MAX})
        EXPECT_THROW(ToDateTimeOffset(unixTime), std::runtime_error);
    // The sum is past what 32 bits hold, so the days must be multiplied in 64.
    EXPECT_EQ(AddDay(1, 30'000), 2'592'000'001);
    EXPECT_EQ(At("2024-01-31 10:00").AddMonths(1).ToString(), "2024-02-29 10:00:00");
}

TEST(Calendar, TheGameDayTurnsAtFour) {
    const struct {
        const char *now, *daily, *nextReset;
        bool isSameAsFirst;
    } cases[] = {
        {"2024-04-02 03:59:59", "2024-04-01", "2024-04-02 04:00:00", true},
        {"2024-04-02 04:00:00", "2024-04-01", "2024-04-03 04:00:00", false},
        {"2024-04-02 04:00:01", "2024-04-02", "2024-04-03 04:00:00", false},
    };
    for (const auto& [now, daily, nextReset, isSameAsFirst] : cases) {
        SCOPED_TRACE(now);
        // At exactly 04:00:00 GetDaily still gives 1 April, while the next reset has moved on to
        // the 3rd and IsSameDaily already counts a new day.
        EXPECT_EQ(GetDaily(At(now)), daily);
        EXPECT_EQ(GetNextDailyDateTime(At(now)).ToString(), nextReset);
        EXPECT_EQ(IsSameDaily(ToUnixTime(now), ToUnixTime("2024-04-01 04:00:00")), isSameAsFirst);
    }
}

TEST(Calendar, FindsTheNextDailyWeeklyAndMonthlyMoment) {
    // The first of April was a Monday.
    const struct {
        const char *now, *day, *week, *month;
    } cases[] = {
        {"2024-03-31 03:00", "03-31", "04-01", "04-01"}, {"2024-03-31 23:00", "04-01", "04-01", "04-01"},
        {"2024-04-01 04:00", "04-01", "04-01", "04-01"}, {"2024-04-01 04:00:01", "04-02", "04-08", "05-01"},
        {"2024-12-31 03:00", "12-31", "01-06", "01-01"},
    };
    for (const auto& [now, day, week, month] : cases) {
        SCOPED_TRACE(now);
        const auto next = [&](auto rule) { return rule(At(now), "04:00:00").ToString("MM-dd HH:mm:ss"); };
        // Unlike GetNextDailyDateTime, these rules accept the present moment: at 04:00:00 on 1
        // April all three give that moment, and one second later they give the 2nd, the 8th and 1
        // May.
        EXPECT_EQ(next(GetNextDailyDateTimeOffset), day + std::string(" 04:00:00"));
        EXPECT_EQ(next(GetNextWeeklyDateTimeOffset), week + std::string(" 04:00:00"));
        EXPECT_EQ(next(GetNextMonthlyDateTimeOffset), month + std::string(" 04:00:00"));
    }
}

TEST(Calendar, PeriodsIncludeTheirEnds) {
    for (const auto& [check, isIn] : {std::pair{9, false}, {10, true}, {20, true}, {21, false}}) {
        EXPECT_EQ(IsInPeriod(10, 20, ToDateTimeOffset(check)), isIn);
        EXPECT_EQ(IsInPeriod("1970-01-01 09:00:10", "1970-01-01 09:00:20", ToDateTimeOffset(check)), isIn);
        // With both ends at -1 the period holds at every checked time.
        EXPECT_TRUE(IsInPeriod(-1, -1, ToDateTimeOffset(check)));
    }
}

TEST(Calendar, NamesSpansHoursAndSeasons) {
    using namespace TimeFormatter;
    EXPECT_EQ(GetLeftTimeString({1, 0, 5, 0}), "1日5分");
    EXPECT_EQ(GetLeftTimeString({0, -2, 0, 0}, false, true), "0秒");
    EXPECT_EQ(GetLeftTimeString({}, true, false), "0日0時間0分0秒");
    // Only the largest unit is kept, rounded down: 93,600 seconds are 26 hours and read as one
    // day. Half a minute still reads as one minute.
    for (const auto& [seconds, text] : {std::pair{30, "1分"}, {3599, "59分"}, {10'799, "2時間"}, {93'600, "1日"}})
        EXPECT_EQ(DiffTimeUnit({}, ToDateTimeOffset(seconds)), text);

    std::string hours, months;
    // The enum's number picks the letter, so changing the order of either enum breaks these
    // strings.
    for (int hour = 0; hour < 24; ++hour) hours += "MDN"[static_cast<int>(GetTimeZone({2024, 1, 1, hour}))];
    for (int month = 1; month <= 12; ++month) months += "PSAW"[static_cast<int>(GetSeason({2024, month, 1}))];
    EXPECT_EQ(hours, "NNNNMMMMMMMDDDDDDDNNNNNN");
    EXPECT_EQ(months, "WWPPPSSSAAAW");
}

}  // namespace
}  // namespace Orvane::Halvery
