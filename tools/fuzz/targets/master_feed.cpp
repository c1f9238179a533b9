// The master tables' row reader: every table reads each input.
#include "master/tables/all_tables.h"
#include "tools/fuzz/targets/feeds.h"

namespace Orvane::Fuzz {

void FeedMasterTables(std::string_view input) {
    const std::string text(input);
#define ORVANE_FUZZ_TABLE(accessor, Class, file) \
    try {                                        \
        const Master::Class table(text);         \
    } catch (const std::exception&) {            \
    }
    ORVANE_MASTER_TABLES(ORVANE_FUZZ_TABLE)
#undef ORVANE_FUZZ_TABLE
}

}  // namespace Orvane::Fuzz
