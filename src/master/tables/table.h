// The container shapes that the master tables share. A record is a plain struct whose `Read(Row&)` lists its columns
// and, in a keyed table, whose `Key()` gives its key. Records are handed out as `Shared<const Record>`, so they outlive
// their table; a tolerant lookup gives an empty one.
#pragma once

#include <algorithm>
#include <initializer_list>
#include <limits>
#include <unordered_map>
#include <vector>

#include "base/shared.h"
#include "master/tables/row.h"

namespace Orvane::Master {

using TableKey = int64_t;
// What numbers that make no key give. No row has it, so looking it up finds nothing.
inline constexpr TableKey NoKey = std::numeric_limits<TableKey>::min();

struct PaddedNumber {
    int value, digits;
};
// The numbers written one after another, each zero-padded to at least its digits, read as one number up to `limit`.
TableKey PaddedKey(std::initializer_list<PaddedNumber> numbers, TableKey limit = std::numeric_limits<int>::max());
// A key that is distinct for every two numbers.
constexpr TableKey PairKey(int first, int second) { return TableKey{first} << 32 | static_cast<uint32_t>(second); }

[[noreturn]] void ThrowMissingRow(const std::type_info& record, TableKey key);
[[noreturn]] void ThrowUnusableKey(TableKey key);

template <class Record>
using RecordList = std::vector<Shared<const Record>>;

template <class Record>
Shared<const Record> ReadRecord(Row& row) {
    auto record = std::make_shared<Record>();
    record->Read(row);
    return record;
}

// A record made by code, from the cells that its row would have.
template <class Record>
Shared<const Record> RecordFromCells(std::initializer_list<std::string_view> cells) {
    std::string line;
    for (const std::string_view cell : cells) line.append(cell).push_back('\t');
    Row row(std::string_view(line).substr(0, line.size() - 1));
    return ReadRecord<Record>(row);
}

// Rows in file order, for tables that are scanned.
template <class Record>
class ListTable {
public:
    const RecordList<Record>& FindAll() const { return _records; }
    int GetCountRecords() const { return static_cast<int>(_records.size()); }

    template <class Predicate>
    RecordList<Record> Where(Predicate matches) const {
        RecordList<Record> found;
        for (const auto& record : _records)
            if (matches(*record)) found.push_back(record);
        return found;
    }
    template <class Predicate>
    Shared<const Record> FirstWhere(Predicate matches) const {
        for (const auto& record : _records)
            if (matches(*record)) return record;
        return nullptr;
    }

protected:
    ListTable() = default;
    ListTable(std::string_view text, RowRule rule) {
        ForEachRow(text, rule, [this](Row& row) { _records.push_back(ReadRecord<Record>(row)); });
    }

    RecordList<Record> _records;
};

// Whether a second row with the same key fails the table or is dropped.
enum class Duplicates { Fail, KeepFirst };

// Rows in file order, and by their key.
template <class Record>
class KeyedTable : public ListTable<Record> {
public:
    bool Contains(TableKey key) const { return _positions.contains(key); }
    Shared<const Record> TryFind(TableKey key) const {
        const auto found = _positions.find(key);
        return found == _positions.end() ? nullptr : this->_records[found->second];
    }
    // Throws when no row has the key.
    Shared<const Record> Find(TableKey key) const {
        auto record = TryFind(key);
        if (!record) ThrowMissingRow(typeid(Record), key);
        return record;
    }

protected:
    KeyedTable(std::string_view text, RowRule rule, Duplicates duplicates = Duplicates::Fail) {
        _positions.reserve(std::ranges::count(text, '\n'));
        ForEachRow(text, rule, [&](Row& row) {
            auto record = ReadRecord<Record>(row);
            const TableKey key = record->Key();
            if (key != NoKey && _positions.emplace(key, this->_records.size()).second)
                this->_records.push_back(std::move(record));
            else if (key == NoKey || duplicates == Duplicates::Fail)
                ThrowUnusableKey(key);
        });
    }

    // The rows that the collection book lists by `now`; sorted by the tuple that `order` gives, when asked to.
    template <class Order>
    RecordList<Record> BookRecords(int64_t Record::* openTime, int64_t now, bool isSort, Order order) const {
        auto open = this->Where([&](const Record& record) { return record.*openTime <= now; });
        if (isSort) std::ranges::sort(open, {}, [&](const auto& record) { return order(*record); });
        return open;
    }

private:
    std::unordered_map<TableKey, size_t> _positions;
};

// A keyed table that needs nothing but its row rule.
template <class Record, RowRule Rule = RowRule::AllRows>
class Table : public KeyedTable<Record> {
public:
    explicit Table(std::string_view text) : KeyedTable<Record>(text, Rule) {}
};

// The same, with a `Find` that gives no record for an absent key.
template <class Record, RowRule Rule = RowRule::AllRows>
class TolerantTable : public Table<Record, Rule> {
public:
    using Table<Record, Rule>::Table;
    Shared<const Record> Find(TableKey key) const { return this->TryFind(key); }
};

}  // namespace Orvane::Master
