// The practice ground's replies: a practice run and a gift, read into their models and applied once, with what the
// screen asks of them afterwards.
#include "api/practice.h"
#include "domain/global_data.h"
#include "domain/match/encounter.h"
#include "domain/practice/little_present.h"
#include "domain/practice/practice_execute.h"
#include "tools/fuzz/targets/feeds.h"
#include "tools/fuzz/targets/reply_feed.h"

namespace Orvane::Fuzz {
namespace {

using namespace WebAPI;

// The members that the default request sends.
const std::vector<int> SentMembers{1, 2, 3};

void ApplyPractice(const PracticeExecuteResponse& reply) {
    Domain::PracticeExecute practice(reply);
    if (!practice.IsForMembers(SentMembers)) return;
    practice.UpdateGlobal();
    for (const int charaId : practice.CharaIdList()) practice.GetUpdateCharaResponseFromCharaId(charaId);
    if (practice.IsEncount()) {
        Domain::GlobalData::Instance()->EncounterList()->UpdateEncounters(practice.Encounters());
        practice.Encounter();
    }
    practice.GetScenarioId();
    practice.UpdateGlobal();
}

void ApplyGiftToTwo(const PracticeLittlePresent2Response& reply) {
    Domain::PracticeLittlePresent2 gift(reply);
    gift.UpdateGlobal();
    for (int member = 0; member < gift.PersonNum(); ++member)
        Glance(gift.GetCharaId(member), gift.AddShoot(member), gift.IsFavoriteFood(member));
}

constexpr Sender Senders[] = {
    [] { return SendTo<PracticeExecute2API>(ApplyPractice); },
    [] { return SendTo<PracticeExecuteAPI>(ApplyPractice); },
    [] {
        return SendTo<PracticeLittlePresentAPI>(
            [](const PracticeLittlePresentResponse& reply) { Domain::PracticeLittlePresent(reply).UpdateGlobal(); });
    },
    [] { return SendTo<PracticeLittlePresent2API>(ApplyGiftToTwo); },
};

}  // namespace

void FeedPracticeReplies(std::string_view input) { FeedReply(input, Senders); }

}  // namespace Orvane::Fuzz
