/*
 * Keeps the entries of an album node and answers questions about its whole subtree. The counts add
 * a node's own entries to those of its children by recursion, while GetGenealogy walks the other
 * way along the parent links, so those links must be set for it to reach the root.
 */
#include "features/collection/album/album_content.h"

#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/story/scenario.h"

namespace Orvane::View::Album {

void AlbumContent::SetParentDepth(AlbumContent* parent, int depth) {
    _parent = parent;
    if (depth != -1) _depth = depth;
}

void AlbumContent::AddScenario(Shared<const Master::MasterScenarioRecord> masterScenario,
                               Shared<Domain::Scenario> scenario) {
    // Both lists grow together, so an index means the same scenario in each.
    _masterScenarioList.push_back(std::move(masterScenario));
    _scenarioList.push_back(std::move(scenario));
}

void AlbumContent::AddCg(int cgId) {
    if (std::ranges::count(_cgList, cgId) == 0) _cgList.push_back(cgId);
}

int AlbumContent::GetScenarioNum() const {
    int count = static_cast<int>(_masterScenarioList.size());
    for (const auto& child : _children) count += child->GetScenarioNum();
    return count;
}

int AlbumContent::GetNewScenarioNum() const {
    // An item asks the scenario list directly. Its type parameter must hold an int, or the cast
    // throws.
    if (_type == ContentType::Scenario) return Domain::Store().ScenarioList()->IsRead(GetTypeParam<int>()) ? 0 : 1;
    // A null scenario is not counted as new.
    int count = static_cast<int>(std::ranges::count_if(
        _scenarioList, [](const auto& scenario) { return scenario && scenario->ReadFlag() == 0; }));
    for (const auto& child : _children) count += child->GetNewScenarioNum();
    return count;
}

int AlbumContent::GetCGNum() const {
    // An item of type CG adds nothing for its own list, just for its children.
    int count = _type == ContentType::CG ? 0 : static_cast<int>(_cgList.size());
    for (const auto& child : _children) count += child->GetCGNum();
    return count;
}

int AlbumContent::GetVoiceNum() const {
    int count = _type == ContentType::Voice ? 0 : static_cast<int>(_voiceList.size());
    for (const auto& child : _children) count += child->GetVoiceNum();
    return count;
}

AlbumContent* AlbumContent::GetScenarioContent(int scenarioId) {
    if (std::ranges::any_of(_masterScenarioList,
                            [&](const auto& record) { return record && record->scenario_id == scenarioId; }))
        return this;
    for (const auto& child : _children)
        if (AlbumContent* found = child->GetScenarioContent(scenarioId)) return found;
    return nullptr;
}

std::vector<AlbumContent*> AlbumContent::GetGenealogy() {
    std::vector<AlbumContent*> line;
    // Each ancestor goes in at the front: from a chapter, the line grows to part, chapter and then
    // root, part, chapter.
    for (AlbumContent* node = this; node; node = node->_parent) line.insert(line.begin(), node);
    return line;
}

AlbumCategory::AlbumCategory(int charaId, std::string name, const AlbumContent* parentContent)
    : CharaId(charaId), Name(std::move(name)) {
    if (!parentContent) return;
    ScenarioNum = parentContent->GetScenarioNum();
    NewScenarioNum = parentContent->GetNewScenarioNum();
    CGNum = parentContent->GetCGNum();
}

}  // namespace Orvane::View::Album
