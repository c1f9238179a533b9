/*
 * Finds what differs between two states of an account and puts it into the forms that replies
 * carry. Overloads of one comparison handle lists, records by id and sets of ids, and some results
 * are then turned into compact strings. Plain counts are compared separately and wrapped into
 * records in the constructor's body. The comparison runs from the later state, so what was removed
 * from the account does not show up in the result.
 */
#include "server/shared/changes.h"

#include "api/records/serializer.h"

namespace Orvane::Server {
namespace {

// Records have no equality of their own, so their JSON is compared.
template <class Record>
std::vector<Record> Changed(const std::vector<Record>& before, const std::vector<Record>& after) {
    // Position plays no part: a record is left out if an equal one stands anywhere in the earlier
    // list. Reordering alone therefore reports nothing, and an edited record is reported whole.
    const Json known = ToJsonValue(before);
    std::vector<Record> changed;
    for (const Record& record : after)
        if (std::ranges::count(known.AsArray(), ToJsonValue(record)) == 0) changed.push_back(record);
    return changed;
}

// The id finds the earlier record directly, so each record is compared with just one other.
template <class Record>
std::vector<Record> Changed(const ById<Record>& before, const ById<Record>& after) {
    std::vector<Record> changed;
    for (const auto& [id, record] : after)
        if (!before.contains(id) || ToJsonValue(before.at(id)) != ToJsonValue(record)) changed.push_back(record);
    return changed;
}

std::vector<int> Changed(const std::set<int>& before, const std::set<int>& after) {
    std::vector<int> added;
    // set_difference needs both ranges sorted, which std::set ensures. From {1, 2} to {1, 2, 5} it
    // gives 5.
    std::ranges::set_difference(after, before, std::back_inserter(added));
    return added;
}

template <class Record>
std::vector<std::string> Compact(const std::vector<Record>& records) {
    std::vector<std::string> texts;
    for (const Record& record : records) texts.push_back(record.ToStrResponse());
    return texts;
}

// From 10 to 0 gives 0, which is a real new value; from 10 to 10 gives Unchanged.
int ChangedNumber(int before, int after) { return before == after ? Unchanged : after; }

// A count that fell to 0 is reported as long as its entry is still in the map. If the entry were
// erased, the client would not be told that the last one is gone.
template <class Function>
void ForChangedCounts(const ById<int>& before, const ById<int>& after, Function function) {
    for (const auto& [id, count] : after)
        if (!before.contains(id) || before.at(id) != count) function(id, count);
}

}  // namespace

// The four lists of counted things are missing from the initialisers: they start empty and are
// filled in the body, since the account holds bare numbers for them.
Changes::Changes(const Account& before, const Account& after)
    : charas(Changed(before.charas, after.charas)),
      teams(Changed(before.teams, after.teams)),
      bonds(Changed(before.bonds, after.bonds)),
      itemCharaStatuses(Changed(before.itemCharaStatuses, after.itemCharaStatuses)),
      costumes(Compact(Changed(before.costumes, after.costumes))),
      skills(Compact(Changed(before.skills, after.skills))),
      scenarios(Compact(Changed(before.scenarios, after.scenarios))),
      posts(Compact(Changed(before.posts, after.posts))),
      stories(Changed(before.stories, after.stories)),
      storyChapterKeys(Changed(before.storyChapterKeys, after.storyChapterKeys)),
      emblems(Changed(before.emblems, after.emblems)),
      orvaneMapCharas(Changed(before.orvaneMapCharas, after.orvaneMapCharas)),
      orvaneMapCostumes(Changed(before.orvaneMapCostumes, after.orvaneMapCostumes)),
      orvaneMapCharaStatuses(Changed(before.orvaneMapCharaStatuses, after.orvaneMapCharaStatuses)),
      voiceIds(Changed(before.voiceIds, after.voiceIds)),
      cgIds(Changed(before.cgIds, after.cgIds)),
      isSStarChanged(ToJsonValue(before.sstar) != ToJsonValue(after.sstar)),
      mp(ChangedNumber(before.user.mp, after.user.mp)),
      exchangePoint(ChangedNumber(before.exchangePoint, after.exchangePoint)) {
    ForChangedCounts(before.items, after.items, [&](int id, int count) {
        // Unlike the other three kinds, an item's record also carries the user's id and the object
        // type.
        items.push_back({.userId = after.user.userId,
                         .itemType = static_cast<int>(ObjectType::Item),
                         .itemId = id,
                         .itemNum = count});
    });
    ForChangedCounts(before.recoveryItems, after.recoveryItems,
                     [&](int id, int count) { recoveryItems.push_back({.itemId = id, .itemNum = count}); });
    ForChangedCounts(before.keyItems, after.keyItems,
                     [&](int id, int count) { keyItems.push_back({.itemId = id, .itemNum = count}); });
    ForChangedCounts(before.roomItems, after.roomItems,
                     [&](int id, int count) { roomItems.push_back({.roomItemId = id, .roomItemNum = count}); });
}

void PutStoryFirst(std::vector<StoryResponse>& stories, const StoryResponse& played) {
    // The copy is needed because `played` may refer to an element of `stories`, which erase_if
    // would move or destroy. The story is put in front even if the list did not contain it, so a
    // replay that changed nothing is still reported.
    const StoryResponse first = played;
    std::erase_if(stories, [&](const StoryResponse& story) { return story.storyId == first.storyId; });
    stories.insert(stories.begin(), first);
}

}  // namespace Orvane::Server
