// How the album turns the user's records and the tables into its trees.
#include "api/collection.h"
#include "base/log.h"
#include "base/strings.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/voice.h"
#include "domain/common/sources.h"
#include "domain/event/master_event.h"
#include "domain/global_data.h"
#include "domain/story/scenario.h"
#include "domain/story/story_data_factory.h"
#include "features/collection/album/album_scene.h"
#include "master/master_data_manager.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/voice_tables.h"

namespace Orvane::Scene {
namespace {

using Domain::ScenarioId;
using Domain::Store;
using View::Album::ContentType;

// The one main-story scenario that also belongs to a member, in his first costume's group.
constexpr int MemberMainScenario = 100010200, MemberMainScenarioChara = 1, MemberMainScenarioCostume = 10000;
// Stands in an event group where the member has no scenario of his own, so that the group exists
// at all. It is skipped when the entries are added.
constexpr int PlaceholderScenario = -1;
// The voice category that SetVoice sorts; its name is at index 3 below.
constexpr int PassVoices = 4;
// Indexed by voice category less 1, so the order must follow the category numbers 1 to 5.
constexpr const char* VoiceGroupNames[] = {"トップページボイス", "トップページボイス(スペシャル)",
                                           "トップページボイス(衣装)", "専用パスボイス", "技ボイス"};

const Master::MasterTables& Tables() { return *Master::MasterDataManager::Instance(); }

// Keys in the order of their first insertion, each with its ids in order.
class OrderedGroups {
public:
    // Adding (5, a), (3, b) and (5, c) gives the group 5 with a and c, then the group 3 with b.
    // The search is linear.
    void Add(int key, int id) {
        auto found = std::ranges::find(_groups, key, &std::pair<int, std::vector<int>>::first);
        // Inserting may move the vector's storage, so the iterator it returns replaces the old
        // one.
        if (found == _groups.end()) found = _groups.insert(_groups.end(), {key, {}});
        found->second.push_back(id);
    }
    bool Contains(int key) const {
        return std::ranges::find(_groups, key, &std::pair<int, std::vector<int>>::first) != _groups.end();
    }
    bool IsEmpty() const { return _groups.empty(); }
    std::vector<std::pair<int, std::vector<int>>>& Groups() { return _groups; }

private:
    std::vector<std::pair<int, std::vector<int>>> _groups;
};

// Chooses the test by the voice's unlock condition. A condition outside 1 to 4 keeps the voice out
// of the album.
bool IsVoiceListed(const Master::MasterVoiceRecord& voice) {
    switch (voice.unlock_condition) {
        case 1: return true;
        case 2: return Store().VoiceList()->IsReleaseVoice(voice.voice_id);
        // The parameter is a costume id here and in case 4. Here it is enough that the lookup
        // finds the costume.
        case 3: return static_cast<bool>(Store().CostumeList()->GetCostume(voice.unlock_condition_param));
        case 4: {
            const auto costume = Store().CostumeList()->GetCostume(voice.unlock_condition_param);
            // The null test has to come first, as the costume may not be found.
            return costume && costume->IsWazaUse();
        }
        default: return false;
    }
}

// Makes a group that knows its parent, but does not add it to the parent's children. The caller
// does that with AddChild once the group is filled, and that is what keeps the group alive.
Shared<View::Album::AlbumContent> Group(const Shared<View::Album::AlbumContent>& parent, int charaId, std::string name,
                                        int depth) {
    auto group = MakeShared<View::Album::AlbumContent>(ContentType::Content, charaId, std::move(name));
    group->SetParentDepth(parent.Pointer().get(), depth);
    return group;
}

}  // namespace

// Adds a scenario to the group and, once it has been read, the stills it releases. Nothing is
// added for the id 0, for a locked scenario or for one without a table record, so callers can pass
// ids on unchecked.
void AlbumScene::AddScenarioAndCGContent(AlbumContent& group, int scenarioId) {
    const auto scenarios = Store().ScenarioList();
    if (scenarioId == 0 || !scenarios->IsUnlockScenario(scenarioId)) return;
    const auto master = Tables().MasterScenario()->TryFind(scenarioId);
    if (!master) {
        Log::Warning("The album passes over scenario {}, which the tables lack", scenarioId);
        return;
    }
    group.AddScenario(master, scenarios->GetScenario(scenarioId));
    // By now the scenario itself is listed; an unread one just keeps its stills back.
    if (!scenarios->IsRead(scenarioId)) return;
    const auto released = Tables().MasterScenarioCG()->TryFind(scenarioId);
    if (!released || released->release_cg.empty()) return;
    // From "101, 102,x" the stills 101 and 102 are added, the space being trimmed, and x is logged
    // and skipped without losing the others.
    for (const std::string& piece : Split(released->release_cg, ',')) {
        const auto cgId = TryParseInt(Trim(piece));
        if (!cgId) {
            Log::Warning("The album passes over the still \"{}\" of scenario {}", piece, scenarioId);
            continue;
        }
        group.AddCg(*cgId);
    }
}

// Fetches the events behind the user's event scenarios. SetChara reads both the event list and the
// map infos that are stored here, so it has to run after this.
Routine AlbumScene::LoadEvent() {
    std::vector<std::string> eventIds;
    for (const auto& scenario : Store().ScenarioList()->GetScenarios()) {
        const ScenarioId id(scenario->ScenarioId());
        if (id.ScnearioType() != ScenarioId::EventEpisode) continue;
        const std::string text = std::to_string(id.EventId());
        // Several episodes of one event send its id once. The ids are kept as text because the
        // request takes them joined by commas.
        if (std::ranges::count(eventIds, text) == 0) eventIds.push_back(text);
    }
    // Without event scenarios no request is sent, and the map infos stay as they are.
    if (eventIds.empty()) co_return;
    const auto reply = co_await WebAPI::Send<WebAPI::AlbumLoadEventAPI>(
        {.eventIds = fmt::to_string(fmt::join(eventIds, ","))},
        [](const WebAPI::AlbumLoadEventAPIResponse& reply) { Store().MasterEventList()->UpdateEvents(reply.events); });
    for (const auto& info : reply.eventMapInfos) _eventMapInfoResponses[info.eventId] = info;
}

// Builds the tree under key 0, which no member's tree uses: the root, then parts at depth 0, then
// chapters at depth 1. The scenarios and stills hang on the chapters.
void AlbumScene::SetMainStory() {
    auto root = MakeShared<AlbumContent>(ContentType::Content, 0, "メインストーリー");
    _contentDictionary[0] = root;
    Domain::StoryDataFactory factory;
    factory.InitStoryDataFactory(false);
    for (const auto& storyPart : factory.GenerateStoryDataList()) {
        // Passing -1 leaves the part at its initial depth of 0, so the chapters below come out at
        // 1.
        auto part = Group(root, 0, storyPart->Title(), -1);
        for (const auto& storyChapter : storyPart->GetChapterList()) {
            if (storyChapter->PartId() == 0 && storyChapter->ChapterId() == 0) continue;
            auto chapter = Group(part, 0, storyChapter->Title(), part->Depth() + 1);
            for (const auto& episode : storyChapter->GetEpisodeList()) {
                // An episode may lack either scenario, as an id of 0 adds nothing.
                AddScenarioAndCGContent(*chapter, episode->StartScenarioId());
                AddScenarioAndCGContent(*chapter, episode->EndScenarioId());
            }
            part->AddChild(chapter);
        }
        root->AddChild(part);
    }
}

// Works in two passes. The first files scenario ids under the members they concern; the second
// takes each member in the user's list, splits his ids by costume, partner and event, and builds a
// top group at depth 0 for each kind that has any, with the single groups at depth 1.
void AlbumScene::SetChara() {
    std::map<int, std::vector<int>> byMember;
    for (const auto& scenario : Store().ScenarioList()->GetScenarios()) {
        const int id = scenario->ScenarioId();
        const ScenarioId parts(id);
        switch (parts.ScnearioType()) {
            case ScenarioId::MainStory:
                if (id == MemberMainScenario) byMember[MemberMainScenarioChara].push_back(id);
                break;
            case ScenarioId::PairBond:
                // A pair's scenario belongs to both: one between 3 and 5 is filed under each, and
                // the second pass shows it under partner 5 for member 3 and under partner 3 for
                // member 5.
                byMember[parts.CharaId()].push_back(id);
                byMember[parts.TargetCharaId()].push_back(id);
                break;
            case ScenarioId::CostumeStory:
            case ScenarioId::EventEpisode: byMember[parts.CharaId()].push_back(id); break;
            default: break;
        }
    }

    const auto events = Store().MasterEventList();
    for (const auto& chara : Store().CharaList()->GetCharas()) {
        const int charaId = chara->CharaId();
        // Costumes and partners keep the order in which the scenarios first name them, while the
        // map below puts events in ascending order of id.
        OrderedGroups costumes, partners;
        std::map<int, std::vector<int>> eventGroups;
        for (const int id : byMember[charaId]) {
            const ScenarioId parts(id);
            // Needs its own branch: its type is MainStory, which none of the branches below takes.
            if (id == MemberMainScenario)
                costumes.Add(MemberMainScenarioCostume, id);
            else if (parts.ScnearioType() == ScenarioId::CostumeStory)
                costumes.Add(parts.CostumeId(), id);
            else if (parts.ScnearioType() == ScenarioId::PairBond)
                partners.Add(parts.CharaId() == charaId ? parts.TargetCharaId() : parts.CharaId(), id);
            else if (parts.ScnearioType() == ScenarioId::EventEpisode)
                eventGroups[parts.EventId()].push_back(id);
        }
        // An event whose map names the member and whose opening was read is listed even without scenarios of his.
        for (const auto& event : events->GetAll()) {
            const int eventId = event->EventId();
            const auto info = _eventMapInfoResponses.find(eventId);
            // An event that already has a group here needs no placeholder, and one without map
            // info cannot be tied to a member.
            if (event->ScenarioId() == 0 || eventGroups.contains(eventId) || info == _eventMapInfoResponses.end())
                continue;
            if (info->second.charaId1 != charaId && info->second.charaId2 != charaId) continue;
            // For event 12, whose map names member 3, a read opening gives him the group 12
            // holding just -1. The group then lists the opening alone.
            if (Store().ScenarioList()->IsRead(event->ScenarioId()))
                eventGroups[eventId].push_back(PlaceholderScenario);
        }

        auto root = MakeShared<AlbumContent>(ContentType::Content, charaId, "");
        if (!costumes.IsEmpty()) {
            auto top = Group(root, charaId, "衣装シナリオ", 0);
            for (const auto& [costumeId, ids] : costumes.Groups()) {
                const auto costume = Tables().MasterCostume()->TryFind(costumeId);
                // A costume missing from the table costs its own group and no other; partners and
                // events are handled the same way.
                if (!costume) {
                    Log::Warning("The album passes over costume {}, which the tables lack", costumeId);
                    continue;
                }
                auto group = Group(top, charaId, costume->name, 1);
                for (const int id : ids) AddScenarioAndCGContent(*group, id);
                top->AddChild(group);
            }
            root->AddChild(top);
        }
        if (!partners.IsEmpty()) {
            auto top = Group(root, charaId, "オルヴァネシナリオ", 0);
            for (const auto& [partnerId, ids] : partners.Groups()) {
                const auto partner = Tables().MasterChara()->TryFind(partnerId);
                if (!partner) {
                    Log::Warning("The album passes over member {}, whom the tables lack", partnerId);
                    continue;
                }
                auto group = Group(top, charaId, fmt::format("{0}とのオルヴァネ", partner->Name), 1);
                for (const int id : ids) AddScenarioAndCGContent(*group, id);
                top->AddChild(group);
            }
            root->AddChild(top);
        }
        if (!eventGroups.empty()) {
            auto top = Group(root, charaId, "イベント", 0);
            for (const auto& [eventId, ids] : eventGroups) {
                const auto event = events->GetEvent(eventId);
                if (!event) {
                    Log::Warning("The album passes over event {}, which the event list lacks", eventId);
                    continue;
                }
                auto group = Group(top, charaId, event->EventName(), 1);
                // The event's opening goes ahead of the member's own episodes, and is shown in the
                // group of each member who has one for this event.
                if (event->ScenarioId() != 0) AddScenarioAndCGContent(*group, event->ScenarioId());
                for (const int id : ids)
                    if (id != PlaceholderScenario) AddScenarioAndCGContent(*group, id);
                top->AddChild(group);
            }
            root->AddChild(top);
        }
        // A member with no groups gets a null entry, which ContentRoot passes on as null.
        _contentDictionary[charaId] = root->Children().empty() ? nullptr : root;
    }
}

// Builds one flat tree per member, with a group at depth 0 for each category that has listed
// voices. The groups hold bare voice ids.
void AlbumScene::SetVoice() {
    for (const auto& chara : Store().CharaList()->GetCharas()) {
        const int charaId = chara->CharaId();
        std::map<int, std::vector<Shared<const Master::MasterVoiceRecord>>> groups;
        for (const auto& voice : Tables().MasterVoice()->Finds(charaId))
            if (IsVoiceListed(*voice)) groups[voice->category].push_back(voice);
        // The member's own pass voices first, then those that others call to him; by id within each.
        if (groups.contains(PassVoices))
            std::ranges::stable_sort(groups.at(PassVoices), {}, [&](const auto& voice) {
                // False sorts before true, so for member 3 his own voices 40 and 12 and voice 7 of
                // member 5 come out as 12, 40, 7.
                return std::pair(voice->chara_id != charaId, voice->voice_id);
            });
        auto root = MakeShared<AlbumContent>(ContentType::Content, charaId, "");
        // Categories are shown in the order of their numbers; a voice with any other number is
        // grouped but never shown.
        for (int category = 1; category <= 5; ++category) {
            if (!groups.contains(category) || groups.at(category).empty()) continue;
            // Under the root, as every other tree's top groups are, so that closing reaches them.
            auto group = Group(root, charaId, VoiceGroupNames[category - 1], 0);
            for (const auto& voice : groups.at(category)) group->AddVoice(voice->voice_id);
            root->AddChild(group);
        }
        // No entry is made for a member without listed voices, and VoiceRoot then returns null for
        // him.
        if (!root->Children().empty()) _voiceContentDirctionary[charaId] = root;
    }
}

// Remakes the category cells, main story first and then the members in the user's order. The trees
// must be built before, since each cell counts its scenarios and stills as it is made and does not
// follow later changes.
void AlbumScene::CreateCategory() {
    _categories.clear();
    const auto add = [&](int charaId, std::string name) {
        // The plain pointer is used only while the cell is constructed. A null root leaves its
        // counts at 0.
        auto category = MakeShared<AlbumCategory>(charaId, std::move(name), ContentRoot(charaId).Pointer().get());
        _categoryDictionary[charaId] = category;
        _categories.push_back(category);
    };
    add(0, "メインストーリー");
    for (const auto& chara : Store().CharaList()->GetCharas()) add(chara->CharaId(), chara->Name());
}

// Looks up with find, so that asking for an unknown member adds no entry. Null means either no
// entry or a member without groups.
Shared<View::Album::AlbumContent> AlbumScene::ContentRoot(int charaId) const {
    const auto found = _contentDictionary.find(charaId);
    return found == _contentDictionary.end() ? nullptr : found->second;
}

Shared<View::Album::AlbumContent> AlbumScene::VoiceRoot(int charaId) const {
    const auto found = _voiceContentDirctionary.find(charaId);
    return found == _voiceContentDirctionary.end() ? nullptr : found->second;
}

}  // namespace Orvane::Scene
