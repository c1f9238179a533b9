// The master tables' text format: a header line, then one row a line, with cells parted by tabs and read by position.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "base/geometry.h"

namespace Orvane::Master {

// What a blank line between rows means.
enum class RowRule { AllRows, SkipBlankRows, StopAtBlankRow };

// Marks a text column in which backslash-n stands for a line break.
struct Lines {
    std::string& text;
};
// Marks a date column that is kept as Unix seconds. An empty cell reads as 0.
struct Date {
    int64_t& seconds;
};

// A cursor over the cells of one row. A missing or malformed cell throws, naming its column (counted from 1).
class Row {
public:
    explicit Row(std::string_view line) : _rest(line) {}

    template <class... Fields>
    void Read(Fields&&... fields) {
        (Take(fields), ...);
    }
    // For the last columns, which older files lack.
    template <class... Fields>
    void ReadOptional(Fields&&... fields) {
        ((_hasCell ? Take(fields) : void()), ...);
    }

private:
    std::string_view NextCell();
    template <class Parse>
    auto ParseNextCell(Parse parse);

    void Take(int& field);
    void Take(float& field);
    void Take(std::string& field);
    void Take(Vec2& field);
    void Take(Lines field);
    void Take(Date field);
    template <class Enum>
        requires std::is_enum_v<Enum>
    void Take(Enum& field) {
        int value = 0;
        Take(value);
        field = static_cast<Enum>(value);
    }
    template <class T, size_t Count>
    void Take(std::array<T, Count>& fields) {
        for (T& field : fields) Take(field);
    }

    std::string_view _rest;
    bool _hasCell = true;
    int _column = 0;
};

// Visits the rows after the header. Whatever `visit` throws is thrown on with the line's number in front.
void ForEachRow(std::string_view text, RowRule rule, const std::function<void(Row&)>& visit);

// "120,-45" as a point. Further numbers are ignored.
Vec2 GetTypePositionFromString(std::string_view data);

}  // namespace Orvane::Master
