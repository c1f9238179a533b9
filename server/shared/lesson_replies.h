// The gifts and practices of the tutorial's lessons grant once per step. A client killed after its request and before
// it reported the step starts the step again and sends the same request: that gets the reply it had, and the account
// stays as it was.
#pragma once

#include "api/records/practice.h"
#include "api/records/serializer.h"
#include "config/tutorial_progress.h"
#include "server/context.h"

namespace Orvane::Server {

// The steps of the practice ground's lessons that give or practise.
inline bool IsGrantingLessonStep(int step) {
    using namespace TutorialProgress;
    return step == Present || step == PresentSecond || step == Practice || step == PracticeTwoMembers;
}

// What makes two requests of a step the same. Members come in the order in which they were placed, and a player who
// starts the step again may place them the other way round.
template <class Request>
std::string LessonRequestText(const Request& request) {
    return ToJson(request);
}

inline std::string LessonRequestText(PracticeExecute2APIRequest request) {
    std::array members{request.charaId0, request.charaId1, request.charaId2};
    std::ranges::sort(members);
    std::tie(request.charaId0, request.charaId1, request.charaId2) = std::tie(members[0], members[1], members[2]);
    return ToJson(request);
}

inline std::string LessonRequestText(PracticeLittlePresent2APIRequest request) {
    if (request.charaId1 < request.charaId0) std::swap(request.charaId0, request.charaId1);
    return ToJson(request);
}

template <class Request, class Rule>
typename Request::Reply OncePerLessonStep(Context& context, const Request& request, Rule rule) {
    Account& account = context.account;
    const int step = account.tutorialProgress;
    if (!IsGrantingLessonStep(step)) return rule(context, request);
    const std::string sent = LessonRequestText(request);
    const auto kept = account.lessonReplies.find(step);
    if (kept != account.lessonReplies.end() && kept->second.path == Request::Path && kept->second.request == sent)
        return FromJson<typename Request::Reply>(kept->second.reply);
    typename Request::Reply reply = rule(context, request);
    account.lessonReplies[step] = {.path = std::string(Request::Path), .request = sent, .reply = ToJson(reply)};
    return reply;
}

}  // namespace Orvane::Server
