// A practice: one to three members train one skill together, draw closer, and may meet a rival or unlock a story.
#include "api/records/practice.h"
#include "config/object_type.h"
#include "config/practice_kinds.h"
#include "config/tutorial_progress.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/story_tables.h"
#include "server/match/event_bonus.h"
#include "server/rule_book.h"
#include "server/shared/bond_maps.h"
#include "server/shared/changes.h"
#include "server/shared/coach.h"
#include "server/shared/encounters.h"
#include "server/shared/lesson_replies.h"
#include "server/shared/members.h"
#include "server/shared/unlocks.h"

namespace Orvane::Server {
namespace {

constexpr int MaxMembers = 3;
// What a practice gives: to the coach per member, to each bond, and to each worn costume.
constexpr int CoachExpPerMember = 10, PracticeBond = 5, PracticeCostumeExp = 30;
// In percent. A success is decided first, and a practice that succeeds meets no rival.
constexpr int SuccessChance = 20, EncounterChance = 30;
constexpr int ScenarioTypeUnit = 100'000'000;
constexpr int PairBondType = 2, CostumeStoryType = 3;
// The rival of the practice-match lesson.
constexpr int LessonRival = 1;

// The lesson's first practice meets nobody; its second always meets the lesson's rival, once: a practice repeated
// after an interruption offers the same encounter again.
std::optional<SoccerGameEncounterResponse> LessonEncounter(Context& context) {
    if (context.account.tutorialProgress != TutorialProgress::PracticeTwoMembers) return std::nullopt;
    const auto& encounters = context.account.encounters;
    const auto met = std::ranges::find(encounters, LessonRival, &SoccerGameEncounterResponse::encounterEnemyId);
    if (met != encounters.end()) return *met;
    if (IsEncounterStockFull(context)) return std::nullopt;
    return CreateEncounter(context, LessonRival, context.now + EncounterLimitSeconds);
}

std::vector<int> Members(const PracticeExecute2APIRequest& request) {
    std::vector<int> members;
    for (const int charaId : {request.charaId0, request.charaId1, request.charaId2})
        if (charaId != 0) members.push_back(charaId);
    return members;
}

int& StatusOf(CharaResponse& chara, int status) {
    switch (status) {
        case PracticeKinds::Shoot: return chara.shoot;
        case PracticeKinds::Dribble: return chara.dribble;
        case PracticeKinds::Pass: return chara.pass;
        default: return chara.defense;
    }
}

int CapOf(const Context& context, int charaId, int status) {
    const auto caps = context.tables.MasterCharaParameter()->Find(charaId);
    switch (status) {
        case PracticeKinds::Shoot: return caps->ShootMax;
        case PracticeKinds::Dribble: return caps->DribbleMax;
        case PracticeKinds::Pass: return caps->PassMax;
        default: return caps->DefenseMax;
    }
}

int StatusGain(size_t memberCount) {
    const GameDefineResponse define = GameDefine();
    const int gain = memberCount == 3   ? define.practiceCharaStatusThree
                     : memberCount == 2 ? define.practiceCharaStatusTwo
                                        : define.practiceCharaStatusOne;
    return gain + define.practiceCharaStatusUserRankBonus;
}

void Train(Context& context, const std::vector<int>& members, int status) {
    const int gain = StatusGain(members.size());
    for (const int charaId : members) {
        int& value = StatusOf(OwnedChara(context.account, charaId), status);
        value = std::max(value, std::min(value + gain, CapOf(context, charaId, status)));
    }
}

// Alone with the coach, a member draws closer to him in the costume he wears; together, the members to each other.
void DeepenBonds(Account& account, const std::vector<int>& members) {
    if (members.size() == 1) {
        AddCostumeBond(WornCostume(account, members[0]), PracticeBond);
        return;
    }
    for (size_t first = 0; first < members.size(); ++first)
        for (size_t second = first + 1; second < members.size(); ++second)
            AddPairBond(account, members[first], members[second], PracticeBond);
}

std::vector<int> RaiseCostumes(Context& context, const std::vector<int>& members) {
    std::vector<int> wazaOpened;
    for (const int charaId : members) {
        CostumeResponse& costume = WornCostume(context.account, charaId);
        if (context.tables.MasterCostume()->Find(costume.costumeId)->wazaId <= 0) continue;
        if (AddCostumeExp(costume, PracticeCostumeExp)) wazaOpened.push_back(charaId);
    }
    return wazaOpened;
}

// The stories that these members can unlock now: a pair's that both practise, or one of a costume that a practising
// member wears, each only once its earlier episode is open.
std::vector<int> OpenableStories(Context& context, const std::vector<int>& members) {
    const auto practises = [&](int charaId) { return std::ranges::find(members, charaId) != members.end(); };
    std::set<int> worn;
    for (const int charaId : members) worn.insert(WornCostume(context.account, charaId).costumeId);
    std::vector<int> stories;
    for (const auto& row : context.tables.MasterScenario()->FindAll()) {
        const int id = row->scenario_id, type = id / ScenarioTypeUnit, episode = id % 100;
        const bool fits = type == PairBondType
                              ? members.size() >= 2 && practises(id / 1'000'000 % 100) && practises(id / 100 % 100)
                              : type == CostumeStoryType && worn.contains(id / 100 % 1'000'000);
        const bool isNext = episode == 1 || context.account.scenarios.contains(id - 1);
        if (fits && isNext && !context.account.scenarios.contains(id)) stories.push_back(id);
    }
    return stories;
}

PracticeExecuteResponse Practise(Context& context, const PracticeExecute2APIRequest& request) {
    Account& account = context.account;
    const std::vector<int> members = Members(request);
    Require(!members.empty(), "練習する部員がいません");
    Require(std::ssize(members) <= MaxMembers, "練習できるのは3人までです");
    for (const int charaId : members) {
        Require(account.charas.contains(charaId), "部員が見つかりません");
        Require(std::ranges::count(members, charaId) == 1, "同じ部員は選べません");
    }
    Require(request.status >= PracticeKinds::Shoot && request.status <= PracticeKinds::Defense,
            "練習の種類が正しくありません");
    Require(TrySpendCp(context, static_cast<int>(members.size())), "CPが足りません");

    const auto& types = PracticeKinds::TypesOfStatus.at(request.status - 1);
    PracticeExecuteResponse reply{.practiceType = types.at(context.random.Range(0, static_cast<int>(types.size()))),
                                  .variation = context.random.Range(1, PracticeKinds::VariationCount + 1),
                                  .addExp = CoachExpPerMember * static_cast<int>(members.size()),
                                  .addOrvane = PracticeBond,
                                  .addCostumeExp = PracticeCostumeExp,
                                  .costumeLvUpArrival = Limits::CostumeExpPerLevel,
                                  .costumeLvMax = Limits::CostumeLevel};
    Train(context, members, request.status);
    DeepenBonds(account, members);
    reply.wazaOpenCharaIds = RaiseCostumes(context, members);
    AddUserExp(context, reply.addExp);

    // The lesson teaches the practice itself, with no story in between.
    const bool isLesson = account.tutorialProgress != TutorialProgress::End;
    const std::vector<int> stories = isLesson ? std::vector<int>{} : OpenableStories(context, members);
    std::optional<int> story;
    if (!stories.empty() && context.random.Range(0, 100) < SuccessChance)
        story = stories.at(context.random.Range(0, static_cast<int>(stories.size())));
    if (story) {
        UnlockScenario(account, *story);
        reply.isSuccess = 1;
    } else if (isLesson) {
        if (const auto rival = LessonEncounter(context)) reply.encounters.push_back(*rival);
    } else if (context.random.Range(0, 100) < EncounterChance) {
        reply.isEncountMax = IsEncounterStockFull(context);
        if (const auto rival =
                MeetRival(context, [&](const auto& team) { return EventEncounterWeight(context, team); }))
            reply.encounters.push_back(*rival);
    }

    OpenFreeSquares<PracticeExecuteResponse>(context);
    FillChanges(context, reply);
    if (story) {
        // The client plays the first scenario of a success.
        const auto first = std::ranges::find_if(reply.scenarios, [&](const std::string& scenario) {
            return scenario.starts_with(fmt::format("{},", *story));
        });
        std::rotate(reply.scenarios.begin(), first, first + 1);
    }
    reply.updateCharas.clear();
    for (const int charaId : members) reply.updateCharas.push_back(account.charas.at(charaId));
    reply.cp = account.user.cp;
    reply.cpRecoveryTime = account.user.cpRecoveryTime;
    return reply;
}

PracticeExecuteResponse PractiseOnceInTheLesson(Context& context, const PracticeExecute2APIRequest& request) {
    return OncePerLessonStep(context, request, Practise);
}

// The two-member form belongs to an older client; this one never sends it.
PracticeExecuteResponse RefuseOldPractice(Context&, const PracticeExecuteAPIRequest&) {
    throw Refusal("この練習は行えません");
}

}  // namespace

void AddPracticeRules(RuleBook& rules) {
    rules.Add(PractiseOnceInTheLesson);
    rules.Add(RefuseOldPractice);
}

}  // namespace Orvane::Server
