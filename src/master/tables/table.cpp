/*
 * Builds the number under which a row with several id columns is filed, and words the errors for
 * absent, repeated and unusable keys.
 */
#include "master/tables/table.h"

#include "base/errors.h"

namespace Orvane::Master {

TableKey PaddedKey(std::initializer_list<PaddedNumber> numbers, TableKey limit) {
    TableKey key = 0;
    for (const PaddedNumber& number : numbers) {
        // A minus sign makes a number only at the very front.
        if (number.value < 0 && &number != numbers.begin()) return NoKey;
        // Widened before abs, since the lowest int has no positive counterpart in int.
        const TableKey value = std::abs(TableKey{number.value});
        TableKey shift = 1;
        // Finds the power of ten that makes room for the value: at 2 digits, 7 gives 100 and 123
        // gives 1000.
        for (int digit = 0; digit < number.digits || shift <= value; ++digit) shift *= 10;
        // Tests the limit before multiplying, so key * shift can't overflow. With key 21474836,
        // value 48 and the int limit, the quotient is 21474835, so there is no key.
        if (key > (limit - value) / shift) return NoKey;
        key = key * shift + value;
    }
    // The sign is put back last: -1 and 5 at 2 digits give 105, then -105.
    return numbers.begin()->value < 0 ? -key : key;
}

void ThrowMissingRow(const std::type_info& record, TableKey key) {
    Throw("no {} has the key {}", SimpleTypeName(record), key);
}

void ThrowUnusableKey(TableKey key) {
    if (key == NoKey) Throw("column 1: the row's numbers make no key");
    Throw("column 1: an earlier row has the key {} too", key);
}

}  // namespace Orvane::Master
