// Reads the hand-written tables as the game does, so that a broken row stops the packing and not the player.
#include <regex>

#include "base/strings.h"
#include "content/builder/plan.h"
#include "master/tables/master_tables.h"
#include "master/tables/practice_tables.h"

namespace Orvane::Content {
namespace {

// A table that another step generates reads as empty.
class SourceTables : public Master::TableSource {
public:
    explicit SourceTables(const Sources& sources) : _sources(sources) {}

    bool Exists(const std::string& file) const override { return _sources.Has("tables/" + file); }
    std::string Read(const std::string& file) const override {
        return Exists(file) ? _sources.Read("tables/" + file) : "";
    }
    bool IsNewOrvaneMap() const override { return true; }
    int EventMapEventId() const override { return 0; }

private:
    const Sources& _sources;
};

void CheckPracticeMessages(const Sources& sources) {
    const std::string path = fmt::format("tables/{}", Master::MasterPracticeMessage::FileName);
    const std::string text = sources.Read(path);
    try {
        const Master::MasterPracticeMessage table(text);
    } catch (const std::exception& error) {
        throw SourceError(path, error);
    }
}

}  // namespace

void CheckTablesStep(const Sources& sources, Plan&) {
    const Master::MasterTables tables(std::make_unique<SourceTables>(sources));
    tables.LoadAll();
    CheckPracticeMessages(sources);
    const std::regex eventMap("tables/m_ev([0-9]+)_map\\.tsv");
    for (const std::string& path : sources.List("tables", ".tsv"))
        if (std::smatch match; std::regex_match(path, match, eventMap)) tables.ReadEventMap(ParseInt(match.str(1)));
}

}  // namespace Orvane::Content
