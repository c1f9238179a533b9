/*
 * Decodes scenario ids into their parts and answers questions about the user's scenario records.
 * An id is cut from left to right, so the order of the reads is its layout. The list parses
 * compact strings into records, in bulk when it is built and one at a time afterwards.
 */
#include "domain/story/scenario.h"

#include "base/strings.h"
#include "domain/chara/costume_id.h"

namespace Orvane::Domain {

ScenarioId::ScenarioId(int scenarioId) : _id(scenarioId) {
    // Padding restores the leading zero of the type: 102030401 becomes "0102030401", which reads
    // as type 1, part 2, chapter 3, episode 4, half 1.
    const std::string text = fmt::format("{:010}", scenarioId);
    size_t position = 0;
    const auto take = [&](size_t digits) {
        return ParseInt(text.substr(std::exchange(position, position + digits), digits));
    };

    _type = take(2);
    switch (_type) {
        case MainStory:
            _part = take(2);
            _chapter = take(2);
            _episode = take(2);
            _half = take(2);
            break;
        case PairBond:
            _charaId = take(2);
            take(2);
            _targetCharaId = take(2);
            _episode = take(2);
            break;
        case CostumeStory:
            _costumeId = take(6);
            // The id has no digits for the member here, so it comes from the costume.
            _charaId = Domain::CostumeId(_costumeId).CharaId();
            _episode = take(2);
            break;
        case EventEpisode:
            _eventId = take(4);
            _charaId = take(2);
            _episode = take(2);
            break;
        case Promotion:
            _charaId = take(2);
            _promotionType = take(2);
            _episode = take(4);
            break;
        default: break;
    }
}

bool Scenario::GetSelectedFlag(int index) const {
    const auto choices = static_cast<uint32_t>(_response.selectFlag);
    // The range test comes first because shifting 32 bits by 32 or more is undefined. A selectFlag
    // of 5 holds choices 0 and 2.
    return 0 <= index && index < std::numeric_limits<uint32_t>::digits && (choices >> index & 1) != 0;
}

ScenarioList::ScenarioList(const std::vector<std::string>& responses)
    : ModelList(WebAPI::ReadCompactList<Record>(responses)) {}

bool ScenarioList::IsRead(int scenarioId) const {
    const auto scenario = GetScenario(scenarioId);
    return scenario && scenario->ReadFlag() == 1;
}

void ScenarioList::UpdateScenario(std::string_view response) {
    if (const auto record = WebAPI::ReadCompact<Record>(response)) Merge(*record);
}

void ScenarioList::UpdateScenarios(const std::vector<std::string>& responses) {
    for (const std::string& response : responses) UpdateScenario(response);
}

}  // namespace Orvane::Domain
