/*
 * Keeps a clock that is a base time plus the frame time gone by since it was set. The setters
 * change the one GameClock of the runtime, and whatever asks for the present goes through
 * GetNowDateTime, so a freeze or an offset reaches it too.
 */
#include "foundation/time_util.h"

#include "engine/core/time.h"
#include "engine/runtime/runtime.h"

namespace Orvane::Halvery::TimeUtil {
namespace {

struct GameClock {
    int64_t baseTime = 0;
    double runningTimeAtBase = -1;
    double offset = 0;
    int64_t freeze = 0;
};

GameClock& Clock() { return Runtime::State<GameClock>(); }

}  // namespace

// Discards earlier shifts by AddBaseTime, but leaves offset and freeze as they are.
void SetBaseTime(int64_t time) {
    Clock().baseTime = time;
    Clock().runningTimeAtBase = Time::Elapsed();
}

void AddBaseTime(float addTime) { Clock().runningTimeAtBase += addTime; }
void SetTimeOffset(double timeOffset) { Clock().offset = timeOffset; }
double GetTimeOffset() { return Clock().offset; }
void SetTimeFreeze(int64_t timeFreeze) { Clock().freeze = timeFreeze; }
int64_t GetTimeFreeze() { return Clock().freeze; }

DateTimeOffset GetNowDateTime() {
    const GameClock& clock = Clock();
    if (clock.freeze != 0) return ToDateTimeOffset(clock.freeze);
    // With base 1000 set at 50 seconds elapsed, AddBaseTime(-5) turns the 50 into 45, so at 80
    // seconds this gives 1000 + 35 = 1035, before the offset.
    return ToDateTimeOffset(clock.baseTime).AddSeconds(Time::Elapsed() - clock.runningTimeAtBase + clock.offset);
}

int64_t GetNowUnixTime() { return ToUnixTime(GetNowDateTime()); }
TimeFormatter::TimeZone GetTimeZone() { return TimeFormatter::GetTimeZone(GetNowDateTime()); }
TimeFormatter::Season GetSeason() { return TimeFormatter::GetSeason(GetNowDateTime()); }

bool IsTimeOfBetween(int64_t startTime, int64_t endTime, int64_t checkTime) {
    return IsInPeriod(startTime, endTime, checkTime < 0 ? GetNowDateTime() : ToDateTimeOffset(checkTime));
}

bool IsTimeOfBetween(std::string_view startTime, std::string_view endTime, std::string_view checkTime) {
    return IsInPeriod(startTime, endTime, checkTime.empty() ? GetNowDateTime() : ToDateTimeOffset(checkTime));
}

}  // namespace Orvane::Halvery::TimeUtil
