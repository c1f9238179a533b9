/*
 * Loads tables on demand: an accessor that finds its slot empty works out the file name, has the
 * source read the text and hands it to the table's constructor. The result goes into the slot, and
 * later calls return it without asking the source. `ReadEventMap` loads in the same way but leaves
 * the slots alone.
 */
#include "master/tables/master_tables.h"

#include "base/errors.h"
#include "base/files.h"
#include "master/tables/all_tables.h"

namespace Orvane::Master {
namespace {

class FolderSource : public TableSource {
public:
    explicit FolderSource(std::filesystem::path folder) : _folder(std::move(folder)) {}

    bool Exists(const std::string& file) const override { return std::filesystem::is_regular_file(_folder / file); }
    std::string Read(const std::string& file) const override { return ReadFile(_folder / file); }
    bool IsNewOrvaneMap() const override { return true; }
    // Makes `MasterEventMap()` throw for a folder. `ReadEventMap` does not come here, as it takes
    // the event from its caller.
    int EventMapEventId() const override { Throw("a folder of tables has no current event"); }

private:
    std::filesystem::path _folder;
};

template <class Class>
Shared<const Class> LoadTable(const TableSource& source, const std::optional<std::string>& file) {
    if (!file) return nullptr;
    // Stands outside the `try`: a failure to read keeps its own message, while a failure to parse
    // gets the file name put in front, as in "m_item.tsv, ...".
    const std::string text = source.Read(*file);
    try {
        return MakeShared<Class>(text);
    } catch (const std::exception& error) {
        Throw("{}, {}", *file, error.what());
    }
}

}  // namespace

MasterTables::MasterTables(std::unique_ptr<TableSource> source) : _source(std::move(source)) {}

MasterTables::MasterTables(const std::filesystem::path& folder) : _source(std::make_unique<FolderSource>(folder)) {}

// `file` is evaluated only while the slot is empty, and the slot is assigned after the load
// returns, so a throw leaves it empty.
#define ORVANE_DEFINE_ACCESSOR(accessor, Class, file)                                     \
    Shared<const Master::Class> MasterTables::accessor() const {                          \
        if (!_slots.accessor) _slots.accessor = LoadTable<Master::Class>(*_source, file); \
        return _slots.accessor;                                                           \
    }
ORVANE_MASTER_TABLES(ORVANE_DEFINE_ACCESSOR)

void MasterTables::LoadAll() const {
// Asking for the event map would throw when no event is current, so it is skipped. The first table
// that fails ends the loading; those loaded before it stay in their slots.
#define ORVANE_LOAD_TABLE(accessor, Class, file) \
    if (!std::is_same_v<Master::Class, Master::MasterEventMap>) accessor();
    ORVANE_MASTER_TABLES(ORVANE_LOAD_TABLE)}

Shared<const MasterEventMap> MasterTables::ReadEventMap(int eventId) const {
    return LoadTable<Master::MasterEventMap>(*_source, EventMapFile(eventId));
}

// Pads to at least three digits: 7 gives "m_ev007_map.tsv" and 1234 gives "m_ev1234_map.tsv".
std::string MasterTables::EventMapFile(int eventId) { return fmt::format("m_ev{:03}_map.tsv", eventId); }

std::string MasterTables::BondMapFile(std::string_view stem) const {
    return fmt::format("{}{}.tsv", stem, _source->IsNewOrvaneMap() ? "2" : "");
}

std::optional<std::string> MasterTables::OptionalFile(const std::string& file) const {
    return _source->Exists(file) ? std::optional(file) : std::nullopt;
}

}  // namespace Orvane::Master
