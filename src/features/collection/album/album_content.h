// The album's trees: groups (a story part, a chapter, a costume, a partner, an event, a voice category) and the items
// that open below the deepest ones. The scene builds one tree for the main story and one per owned member.
#pragma once

#include <any>
#include <memory>

#include "base/shared.h"
#include "master/tables/story_tables.h"

namespace Orvane::Domain {
class Scenario;
}

namespace Orvane::View::Album {

enum class ContentType { None, Content, Scenario, CG, Voice };

// A node of a tree. Its children are owned by it; a child's parent is a plain back link.
class AlbumContent {
public:
    AlbumContent(ContentType type, int charaId, std::string name)
        : _type(type), _charaId(charaId), _name(std::move(name)) {}

    template <class T>
    void SetTypeParam(T value) {
        _typeParam = std::move(value);
    }
    template <class T>
    T GetTypeParam() const {
        return std::any_cast<T>(_typeParam);
    }

    ContentType Type() const { return _type; }
    int CharaId() const { return _charaId; }
    const std::string& Name() const { return _name; }
    AlbumContent* Parent() const { return _parent; }
    const std::vector<Shared<AlbumContent>>& Children() const { return _children; }
    int Depth() const { return _depth; }
    const std::vector<int>& CGList() const { return _cgList; }
    const std::vector<Shared<const Master::MasterScenarioRecord>>& MasterScenarioList() const {
        return _masterScenarioList;
    }
    const std::vector<Shared<Domain::Scenario>>& ScenarioList() const { return _scenarioList; }
    const std::vector<int>& VoiceList() const { return _voiceList; }
    bool IsOpen() const { return _isOpen; }
    void SetOpen(bool isOpen) { _isOpen = isOpen; }

    // Sets the depth too, unless it is -1.
    void SetParentDepth(AlbumContent* parent, int depth);
    // Leaves the child's parent as it is.
    void AddChild(Shared<AlbumContent> child) { _children.push_back(std::move(child)); }
    void ClearChild() { _children.clear(); }
    void AddScenario(Shared<const Master::MasterScenarioRecord> masterScenario, Shared<Domain::Scenario> scenario);
    // Each id at most once.
    void AddCg(int cgId);
    void AddVoice(int voiceId) { _voiceList.push_back(voiceId); }
    void SetType(ContentType type) { _type = type; }
    void SetName(std::string name) { _name = std::move(name); }

    // Whether it carries entries of its own, which only the deepest groups do.
    bool HasEntries() const { return !_cgList.empty() || !_masterScenarioList.empty() || !_voiceList.empty(); }
    int GetScenarioNum() const;
    int GetNewScenarioNum() const;
    int GetCGNum() const;
    int GetVoiceNum() const;
    // This node or the first below it, depth first, that lists the scenario; null when none does.
    AlbumContent* GetScenarioContent(int scenarioId);
    // From the topmost ancestor down to this node.
    std::vector<AlbumContent*> GetGenealogy();

private:
    std::any _typeParam;
    ContentType _type;
    int _charaId;
    std::string _name;
    AlbumContent* _parent = nullptr;
    std::vector<Shared<AlbumContent>> _children;
    int _depth = 0;
    std::vector<int> _cgList;
    std::vector<Shared<const Master::MasterScenarioRecord>> _masterScenarioList;
    std::vector<Shared<Domain::Scenario>> _scenarioList;
    std::vector<int> _voiceList;
    bool _isOpen = false;
};

// One cell of the category list; its counts are taken from the tree once, when it is made.
struct AlbumCategory {
    AlbumCategory(int charaId, std::string name, const AlbumContent* parentContent);

    int CharaId;
    std::string Name;
    int ScenarioNum = 0, NewScenarioNum = 0, CGNum = 0;
};

}  // namespace Orvane::View::Album
