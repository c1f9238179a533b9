// Titles and the album's events.
#include "api/records/collection.h"
#include "base/strings.h"
#include "server/rule_book.h"
#include "server/shared/emblems.h"
#include "server/shared/events.h"

namespace Orvane::Server {
namespace {

// Awards what has been earned since the last look, so that the list includes it.
EmblemLoadAPIResponse Load(Context& context, const EmblemLoadAPIRequest&) {
    AwardEarnedEmblems(context);
    return {.emblems = Values(context.account.emblems)};
}

// Gives back only the titles whose mark it cleared.
EmblemNewLookAPIResponse NewLook(Context& context, const EmblemNewLookAPIRequest&) {
    EmblemNewLookAPIResponse reply;
    // Taken by reference: clearing the mark on a copy would leave the account's title marked as
    // new.
    for (auto& [id, emblem] : context.account.emblems) {
        if (emblem.newFlag == 0) continue;
        emblem.newFlag = 0;
        // Copied after the clearing, so the reply shows the mark as 0. A second call in a row
        // gives an empty list.
        reply.emblems.push_back(emblem);
    }
    return reply;
}

EmblemSetUserAPIResponse SetUser(Context& context, const EmblemSetUserAPIRequest& request) {
    // Refuses before the account is changed, so the shown title stays one that it owns.
    RequireOwned(context.account.emblems, request.setEmblemId, "この称号は持っていません");
    context.account.shownEmblemId = request.setEmblemId;
    return {.userEmblem = UserEmblemResponse{.emblemId = request.setEmblemId}};
}

// Finished rounds count too: the album replays what was read. Ids that are not events are passed over.
AlbumLoadEventAPIResponse LoadEvents(Context& context, const AlbumLoadEventAPIRequest& request) {
    AlbumLoadEventAPIResponse reply;
    const std::vector<MasterEventResponse> events = Events(context);
    std::set<int> seen;
    // Keeps the order of the request and takes an id once: "9,4,9,x" looks up 9, then 4.
    for (const std::string& part : Split(request.eventIds, ',')) {
        const auto id = TryParseInt(Trim(part));
        if (!id || !seen.insert(*id).second) continue;
        const auto event = std::ranges::find(events, *id, &MasterEventResponse::eventId);
        if (event == events.end()) continue;
        reply.events.push_back(*event);
        // Map events alone bring map members, so this list can be shorter than the events and must
        // not be matched with them by index.
        if (event->eventType == MapEvent || event->eventType == PracticeMapEvent)
            reply.eventMapInfos.push_back(MapMembers(*id));
    }
    return reply;
}

}  // namespace

void AddCollectionRules(RuleBook& rules) {
    rules.Add(Load);
    rules.Add(NewLook);
    rules.Add(SetUser);
    rules.Add(LoadEvents);
}

}  // namespace Orvane::Server
