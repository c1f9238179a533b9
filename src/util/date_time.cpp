/*
 * Converts between moments, Japanese calendar fields and text. A moment is kept as milliseconds
 * since the Unix epoch: ToWall adds the nine hours before fields are read, and the calendar
 * constructor takes them off again. Shifting a moment ends in operator+, which holds the result
 * within the calendar. The TryParse functions answer bad text with nullopt, and the Parse
 * functions turn that into a throw.
 */
#include "util/date_time.h"

#include <chrono>
#include <cmath>

#include "base/errors.h"
#include "base/strings.h"

namespace Orvane::Halvery {
namespace {

namespace chrono = std::chrono;

constexpr chrono::hours JapanOffset{9};
constexpr int FirstYear = 1, LastYear = 9999;
// Far beyond the calendar's roughly 3e11 seconds, yet only 1e17 milliseconds, so llround and the
// later addition to a moment stay within int64_t and operator+ can do the exact check.
constexpr double LongestSpanSeconds = 1e14;

// Japan's wall clock, in the standard library's terms.
using WallTime = chrono::sys_time<chrono::milliseconds>;

WallTime ToWall(TimeSpan sinceEpoch) {
    return WallTime(chrono::milliseconds(sinceEpoch.TotalMilliseconds())) + JapanOffset;
}

// Floor, not truncation: a moment one millisecond before the wall clock's 1970 belongs to 31
// December 1969, while rounding toward zero would put it on 1 January.
chrono::sys_days WallDay(TimeSpan sinceEpoch) { return chrono::floor<chrono::days>(ToWall(sinceEpoch)); }
chrono::year_month_day WallDate(TimeSpan sinceEpoch) { return WallDay(sinceEpoch); }

chrono::year_month_day MakeDate(int year, int month, int day) { return chrono::year(year) / month / day; }

// The ranges are tested first because chrono's year, month and day types hold only small numbers
// and leave larger ones unspecified. ok() then refuses days such as 30 February.
bool IsDate(int year, int month, int day) {
    return year >= FirstYear && year <= LastYear && month >= 1 && month <= 12 && day >= 1 && day <= 31 &&
           MakeDate(year, month, day).ok();
}

bool IsTimeOfDay(int hour, int minute, int second) {
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60 && second >= 0 && second < 60;
}

bool IsDigits(std::string_view text) { return !text.empty() && text.find_first_not_of("0123456789") == text.npos; }

// The numbers between the separators; none at all when one field is not a plain number.
std::vector<int> Fields(std::string_view text, char separator) {
    std::vector<int> numbers;
    for (const std::string& field : Split(text, separator)) {
        const auto number = IsDigits(field) ? TryParseInt(field) : std::nullopt;
        // Callers compare the number of fields with what they need, so an empty list counts as a
        // refusal.
        if (!number) return {};
        numbers.push_back(*number);
    }
    return numbers;
}

std::optional<int> FieldOf(const DateTimeOffset& time, char letter) {
    switch (letter) {
        case 'y': return time.Year();
        case 'M': return time.Month();
        case 'd': return time.Day();
        case 'H': return time.Hour();
        case 'm': return time.Minute();
        case 's': return time.Second();
        // Nullopt tells ToString to copy the character as it stands.
        default: return std::nullopt;
    }
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
    // Written as a negated "less than" so that NaN, for which every such comparison is false,
    // throws too.
    if (!(std::abs(seconds) < LongestSpanSeconds)) Throw("{} seconds are too long a time", seconds);
    return FromMilliseconds(std::llround(seconds * Second));
}

std::optional<TimeSpan> TimeSpan::TryParse(std::string_view text) {
    text = Trim(text);
    const size_t point = text.find('.');
    std::vector<int> fields = Fields(text.substr(0, point), ':');
    // "7:30" gets zero seconds, but "7:30.5" stays at two fields and is refused, since a fraction
    // needs seconds to belong to.
    if (fields.size() == 2 && point == text.npos) fields.push_back(0);
    if (fields.size() != 3 || !IsTimeOfDay(fields[0], fields[1], fields[2])) return std::nullopt;

    const TimeSpan whole(0, fields[0], fields[1], fields[2]);
    if (point == text.npos) return whole;
    const std::string_view fraction = text.substr(point + 1);
    if (!IsDigits(fraction)) return std::nullopt;
    // Pads or cuts the fraction to three digits: "5" becomes 500 milliseconds and "1239" becomes
    // 123, the rest dropped without rounding.
    return whole + FromMilliseconds(ParseInt(fmt::format("{:0<3.3}", fraction)));
}

TimeSpan TimeSpan::Parse(std::string_view text) {
    const auto span = TryParse(text);
    if (!span) Throw("\"{}\" is not a time of day", text);
    return *span;
}

DateTimeOffset::DateTimeOffset(int year, int month, int day, int hour, int minute, int second) {
    if (!IsDate(year, month, day) || !IsTimeOfDay(hour, minute, second))
        Throw("there is no {}-{}-{} {}:{}:{}", year, month, day, hour, minute, second);
    // This midnight is on the wall clock, so the offset has to come off to reach Unix time. For
    // 1970-01-01 09:00 that is 0 - 9 h + 9 h, the epoch itself.
    const WallTime midnight = chrono::sys_days(MakeDate(year, month, day));
    _sinceEpoch = TimeSpan::FromMilliseconds((midnight - JapanOffset).time_since_epoch().count()) +
                  TimeSpan(0, hour, minute, second);
}

DateTimeOffset DateTimeOffset::FromUnixTime(int64_t seconds) {
    // The double loses nothing here: each whole second of the calendar, even counted in
    // milliseconds, is far below 2^53.
    return DateTimeOffset().AddSeconds(static_cast<double>(seconds));
}

std::optional<DateTimeOffset> DateTimeOffset::TryParse(std::string_view text) {
    text = Trim(text);
    const size_t gap = text.find_first_of(" T");
    // A slash anywhere in the text selects the slash form, so mixed separators leave a field that
    // is not a number.
    const std::vector<int> date = Fields(text.substr(0, gap), text.find('/') == text.npos ? '-' : '/');
    const auto time = gap == text.npos ? TimeSpan() : TimeSpan::TryParse(text.substr(gap + 1));
    // Must come before the constructor below, which would throw on an impossible date instead of
    // giving nullopt.
    if (date.size() != 3 || !IsDate(date[0], date[1], date[2]) || !time) return std::nullopt;
    return DateTimeOffset(date[0], date[1], date[2]) + *time;
}

DateTimeOffset DateTimeOffset::Parse(std::string_view text) {
    const auto time = TryParse(text);
    if (!time) Throw("\"{}\" is not a date and time", text);
    return *time;
}

int DateTimeOffset::Year() const { return static_cast<int>(WallDate(_sinceEpoch).year()); }
int DateTimeOffset::Month() const { return static_cast<int>(unsigned{WallDate(_sinceEpoch).month()}); }
int DateTimeOffset::Day() const { return static_cast<int>(unsigned{WallDate(_sinceEpoch).day()}); }
int DateTimeOffset::DayOfWeek() const { return static_cast<int>(chrono::weekday(WallDay(_sinceEpoch)).c_encoding()); }

TimeSpan DateTimeOffset::TimeOfDay() const {
    // As WallDay rounds down, this is at least zero and below 24 hours before 1970 as well.
    return TimeSpan::FromMilliseconds((ToWall(_sinceEpoch) - WallDay(_sinceEpoch)).count());
}

DateTimeOffset DateTimeOffset::AddMonths(int months) const {
    // Counts months from January of year 0, in 64 bits so that a large argument cannot overflow.
    // January 2024 plus one is 24289, which divides into year 2024 and remainder 1, February.
    const int64_t total = int64_t{Year()} * 12 + Month() - 1 + months;
    const int year = static_cast<int>(total / 12), month = static_cast<int>(total % 12) + 1;
    // 31 January 2024 plus one month steps down from 31 to 29. When the year itself is out of
    // range the loop stops at day 1 and the constructor throws.
    int day = Day();
    while (day > 1 && !IsDate(year, month, day)) --day;
    return DateTimeOffset(year, month, day) + TimeOfDay();
}

std::string DateTimeOffset::ToString(std::string_view format) const {
    std::string text;
    while (!format.empty()) {
        // A run is one character repeated, and its length is the minimum width: in March "M" gives
        // 3 and "MM" gives 03. Only "yy" shortens, 2024 to 24. There is no escape, so the six
        // letters cannot appear literally; the bytes of other UTF-8 text are copied unchanged.
        const std::string_view run = format.substr(0, format.find_first_not_of(format.front()));
        if (const auto field = FieldOf(*this, run.front()))
            text += fmt::format("{:0{}}", run == "yy" ? *field % 100 : *field, run.size());
        else
            text += run;
        format.remove_prefix(run.size());
    }
    return text;
}

DateTimeOffset DateTimeOffset::operator+(TimeSpan span) const {
    constexpr chrono::sys_days First = chrono::year(FirstYear) / 1 / 1, End = chrono::year(LastYear + 1) / 1 / 1;
    DateTimeOffset sum;
    sum._sinceEpoch = _sinceEpoch + span;
    // The limits are compared on the wall clock, so the last millisecond of 9999 in Japan passes
    // and the next one throws.
    if (ToWall(sum._sinceEpoch) < First || ToWall(sum._sinceEpoch) >= End)
        Throw("Unix time {} lies outside the calendar", sum.UnixTime());
    return sum;
}

}  // namespace Orvane::Halvery
