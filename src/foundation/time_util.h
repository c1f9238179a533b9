// The game clock, in Japan time. It counts on from the server's last word with the frame clock, so the device's own
// clock cannot move it. Main thread only.
#pragma once

#include "util/calendar.h"

namespace Orvane::Halvery::TimeUtil {

using namespace Calendar;

// The server's time as of this frame, in Unix seconds.
void SetBaseTime(int64_t time);
// Moves the moment at which the base time was set; a negative amount puts the clock forward.
void AddBaseTime(float addTime);
void SetTimeOffset(double timeOffset);
double GetTimeOffset();
// Holds the clock at this Unix time; 0 lets it run.
void SetTimeFreeze(int64_t timeFreeze);
int64_t GetTimeFreeze();

DateTimeOffset GetNowDateTime();
int64_t GetNowUnixTime();
TimeFormatter::TimeZone GetTimeZone();
TimeFormatter::Season GetSeason();

// Both ends count. A negative or empty bound is open; such a time to check is now.
bool IsTimeOfBetween(int64_t startTime, int64_t endTime, int64_t checkTime = -1);
bool IsTimeOfBetween(std::string_view startTime, std::string_view endTime, std::string_view checkTime = "");

}  // namespace Orvane::Halvery::TimeUtil
