/*
 * Cuts tab-separated text from front to back. ForEachRow drops the header and hands the lines
 * after it to a visitor as Row cursors; the Take overloads pull cells off a Row through NextCell
 * and convert them. Only position ties a cell to its field, so reads must follow the column order.
 * Errors gain their column in Row and their line number in ForEachRow.
 */
#include "master/tables/row.h"

#include "base/errors.h"
#include "base/strings.h"
#include "util/calendar.h"

namespace Orvane::Master {
namespace {

// Takes the text up to the separator off the front, and the separator with it.
std::string_view TakeUntil(std::string_view& text, char separator) {
    const std::string_view front = text.substr(0, text.find(separator));
    // Without a separator the front is the whole text, and the min keeps the cut from running past
    // the end.
    text.remove_prefix(std::min(front.size() + 1, text.size()));
    return front;
}

}  // namespace

std::string_view Row::NextCell() {
    ++_column;
    if (!_hasCell) Throw("column {}: the cell is missing", _column);
    const size_t remaining = _rest.size();
    const std::string_view cell = TakeUntil(_rest, '\t');
    // A cell shorter than what was left ended at a tab, so another follows, even an empty one:
    // "a\t" holds "a" and "".
    _hasCell = cell.size() < remaining;
    return cell;
}

template <class Parse>
auto Row::ParseNextCell(Parse parse) {
    // Stays outside the try, or the error for a missing cell would name its column twice.
    const std::string_view cell = NextCell();
    try {
        return parse(cell);
    } catch (const std::exception& error) {
        Throw("column {}: {}", _column, error.what());
    }
}

void Row::Take(int& field) { field = ParseNextCell(ParseInt); }
void Row::Take(float& field) { field = ParseNextCell(ParseFloat); }
void Row::Take(std::string& field) { field = NextCell(); }
void Row::Take(Vec2& field) { field = ParseNextCell(GetTypePositionFromString); }
void Row::Take(Lines field) { field.text = ReplaceAll(NextCell(), "\\n", "\n"); }

void Row::Take(Date field) {
    field.seconds = ParseNextCell(
        [](std::string_view cell) { return Trim(cell).empty() ? 0 : Halvery::Calendar::ToUnixTime(Trim(cell)); });
}

// Trailing line breaks go first, so that they don't count as blank rows. Under AllRows a blank
// line in between is visited as a row with one empty cell.
void ForEachRow(std::string_view text, RowRule rule, const std::function<void(Row&)>& visit) {
    while (text.ends_with('\n')) text.remove_suffix(1);
    TakeUntil(text, '\n');
    for (int number = 2; !text.empty(); ++number) {
        const std::string_view line = TakeUntil(text, '\n');
        if (line.empty() && rule == RowRule::StopAtBlankRow) return;
        if (line.empty() && rule == RowRule::SkipBlankRows) continue;
        try {
            Row row(line);
            visit(row);
        } catch (const std::exception& error) {
            Throw("line {}, {}", number, error.what());
        }
    }
}

Vec2 GetTypePositionFromString(std::string_view data) {
    // Two statements, because each call eats the front of the text: "120,-45" gives 120 and leaves
    // "-45". As arguments of one call their order would be open.
    const int x = ParseInt(TakeUntil(data, ','));
    const int y = ParseInt(TakeUntil(data, ','));
    return Vec2(x, y);
}

}  // namespace Orvane::Master
