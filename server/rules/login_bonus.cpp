// The login bonuses: once per game day, each running one moves on a day and sends that day's rewards to the present
// box.
#include "config/define.h"
#include "master/tables/challenge_tables.h"
#include "server/rule_book.h"
#include "server/shared/challenges.h"
#include "server/shared/products.h"
#include "server/shared/rewards.h"

namespace Orvane::Server {
namespace {

// Holds what one day gives: the main reward and any extras sent along with it. The extras take the
// main reward's isPaid when they are sent, so setting the flag on an extra alone has no effect.
struct Day {
    Reward reward;
    std::vector<Reward> further{};
};

// One row of the table that Bonuses builds. The user's progress is not kept here but in the
// account, under the same id.
struct Bonus {
    // Keys the progress in account.loginBonuses, so it must be unique and stay the same once users
    // have progress. Definition also sends it as the group and the priority.
    int id;
    const char* name;
    int charaId;
    // 0 repeats for good; otherwise the bonus ends after so many rounds.
    int loopNum;
    // The first entry is day 1, and the size is the length of a round. It must not be empty,
    // because Execute divides by it.
    std::vector<Day> days;
    // Runs only once its pack has been bought, and again from its first day after each purchase.
    bool isBought = false;
};

constexpr int SevenDayId = 1, WelcomeId = 2;
// Ids count separately for each ObjectType: Drink and Jelly are both 1, but one is an Item and the
// other a RecoveryItem.
constexpr int Drink = 1, HoneyLemon = 2, Bento = 3, ShootBook = 4;
constexpr int Jelly = 1, HalfDrink = 2, FullDrink = 3;
constexpr int HirotoSummerKit = 10601;

Reward Stars(int num, bool isPaid = false) { return {ObjectType::SStar, 0, num, isPaid}; }
Reward Of(ObjectType type, int id, int num) { return {type, id, num}; }

// Built on the first call and shared from then on. The order of the rows is the order in which
// ExecuteAll runs them. Changing a repeating bonus's number of days moves users to another day: a
// loginDay of 9 is day 2 of seven, but would be day 1 of eight.
const std::vector<Bonus>& Bonuses() {
    using enum ObjectType;
    static const std::vector<Bonus> bonuses{
        {SevenDayId,
         "ログインボーナス",
         Define::CHARA_ID_HIROTO,
         0,
         {{Stars(10)},
          {Of(Item, Drink, 3)},
          {Of(MP, 0, 500)},
          {Of(RecoveryItem, Jelly, 2)},
          {Of(Item, HoneyLemon, 2), {Of(MP, 0, 300)}},
          {Of(ExchangePoint, 0, 100)},
          {Stars(50), {Of(RecoveryItem, HalfDrink, 1)}}}},
        {WelcomeId,
         "はじめての20日間",
         2,
         1,
         {{Stars(30)},
          {Of(Item, Drink, 5)},
          {Of(MP, 0, 1000)},
          {Of(RecoveryItem, Jelly, 3)},
          {Stars(30)},
          {Of(Item, HoneyLemon, 3)},
          {Of(Costume, HirotoSummerKit, 1)},
          {Of(MP, 0, 1500)},
          {Of(Item, ShootBook, 1)},
          {Stars(50)},
          {Of(RecoveryItem, HalfDrink, 2)},
          {Of(Item, Bento, 2)},
          {Of(MP, 0, 2000)},
          {Of(ExchangePoint, 0, 300)},
          {Stars(50), {Of(Item, Drink, 3)}},
          {Of(Item, HoneyLemon, 5)},
          {Of(MP, 0, 3000)},
          {Of(RecoveryItem, FullDrink, 1)},
          {Of(Item, Bento, 3)},
          {Stars(100)}}},
        {PackLoginBonusId, "毎日Sスター便", 3, 1, std::vector<Day>(PackLoginBonusDays, Day{Stars(20)}), true},
    };
    return bonuses;
}

// Both the login reply and the testers' list take their definitions from here, so the two agree.
MasterLoginBonusResponse Definition(const Bonus& bonus) {
    return {.loginBonusId = bonus.id,
            .GroupId = bonus.id,
            .priority = bonus.id,
            .name = bonus.name,
            .loopNum = bonus.loopNum,
            .maxDayNum = static_cast<int>(bonus.days.size()),
            .displayWindow = 1};
}

// Adds the whole schedule, not just today's entry: the seven-day bonus gives one definition and
// seven content rows, numbered from 1. Extras have no rows of their own but travel as text in
// addObject.
void Describe(const Bonus& bonus, LoginBonusExecuteAPIResponse& reply) {
    reply.masterLoginBonusResponses.push_back(Definition(bonus));
    for (int day = 1; const Day& row : bonus.days) {
        reply.masterLoginBonusContentResponses.push_back({.loginBonusId = bonus.id,
                                                          .loginDay = day++,
                                                          .objectType = static_cast<int>(row.reward.type),
                                                          .objectId = row.reward.id,
                                                          .objectNum = row.reward.num,
                                                          .addObject = RewardString(row.further),
                                                          .isPaySStarBuy = row.reward.isPaid});
    }
}

// A bonus without progress has not begun, so it is not over. With 20 days and one round the last
// day is 20: a loginDay of 19 still runs, 20 does not. For a loopNum of 0 the last day works out
// as 0, so without the loopNum test a repeating bonus would end after its first run.
bool IsOver(const Account& account, const Bonus& bonus) {
    const auto progress = account.loginBonuses.find(bonus.id);
    const int lastDay = bonus.loopNum * static_cast<int>(bonus.days.size());
    return bonus.loopNum > 0 && progress != account.loginBonuses.end() && progress->second.loginDay >= lastDay;
}

// Moves the bonus on a day and sends that day's rewards.
void Execute(Context& context, const Bonus& bonus, int64_t nextTime, LoginBonusExecuteAPIResponse& reply) {
    Account& account = context.account;
    // An existing entry is left as it is, so createdAt keeps the time of the first run. The fields
    // set below are refreshed on every run.
    const auto [entry, isNew] = account.loginBonuses.try_emplace(
        bonus.id,
        LoginBonusResponse{.userId = account.user.userId, .loginBonusId = bonus.id, .createdAt = context.now});
    LoginBonusResponse& progress = entry->second;
    // Counts days over all rounds and does not go back to 1 when a new round starts; IsOver relies
    // on that total.
    ++progress.loginDay;
    progress.nextTime = nextTime;
    progress.updatedAt = context.now;
    progress.charaId = bonus.charaId;
    progress.isMember = account.charas.contains(bonus.charaId);

    // Folds the total into a day from 1 to the length of the round. With seven days, 7 gives (7 -
    // 1) % 7 + 1 = 7 and 8 gives 1.
    const int dayOfCycle = (progress.loginDay - 1) % static_cast<int>(bonus.days.size()) + 1;
    const Day& day = bonus.days.at(dayOfCycle - 1);
    const std::string message = fmt::format("{}{}日目の報酬です", bonus.name, dayOfCycle);
    SendPresent(context, day.reward, message);
    // Taken by value because the table is const and shared, while the flag has to be set for
    // sending.
    for (Reward further : day.further) {
        further.isPaid = day.reward.isPaid;
        SendPresent(context, further, message);
    }
    // Added only after the fields above are set. ExecuteAll also reads from this list whether any
    // bonus ran.
    reply.updateLoginBonusResponses.push_back(progress);
    Describe(bonus, reply);
}

// Nothing is due before the next change of day: the reply then only says when that is.
LoginBonusExecuteAPIResponse ExecuteAll(Context& context, const LoginBonusExecuteAPIRequest&) {
    Account& account = context.account;
    LoginBonusExecuteAPIResponse reply{.loginBonusNextTime = account.loginBonusNextTime,
                                       .tutorial = TutorialResponse{}};
    if (context.now < account.loginBonusNextTime) return reply;

    // One step is taken however long the user was away, so missed days are not made up. The
    // account and each bonus run now get the same next time.
    const int64_t nextTime = NextDayChange(context.now);
    account.loginBonusNextTime = reply.loginBonusNextTime = nextTime;
    // Stands below the early return, so it counts once per game day, even when no bonus is left to
    // run.
    CountChallenge(context, Master::ChallengeConditionId::LOGIN);
    for (const Bonus& bonus : Bonuses())
        if (!IsOver(account, bonus) && (!bonus.isBought || account.productLoginBonuses.contains(bonus.id)))
            Execute(context, bonus, nextTime, reply);
    // 1 when at least one bonus moved on, 0 when all were over or not bought.
    reply.status = reply.updateLoginBonusResponses.empty() ? 0 : 1;
    return reply;
}

}  // namespace

// For the testers' list of login bonuses.
std::vector<MasterLoginBonusResponse> LoginBonusDefinitions() {
    // Lists every bonus, including those that are over or not bought for a given user.
    std::vector<MasterLoginBonusResponse> definitions;
    for (const Bonus& bonus : Bonuses()) definitions.push_back(Definition(bonus));
    return definitions;
}

void AddLoginBonusRules(RuleBook& rules) { rules.Add(ExecuteAll); }

}  // namespace Orvane::Server
