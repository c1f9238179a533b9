/*
 * Plays out one match as a series of shifts to two sets of totals, recording the shifts for the
 * client and then counting the turns. PlayBattle builds a Referee for a single Play, which works
 * on one shared Battle: strategies first, then field and bench skills, then special moves, then
 * the scoring. Skills and SpecialMoves gather effects by turn and leave the totals alone; Apply is
 * what changes them. Random draws come in a fixed order, the opponent's form, the bench, the
 * special moves, so reordering them changes what a given seed yields.
 */
#include "server/match/battle.h"

namespace Orvane::Server {
namespace {

using Master::MasterSkillRecord;
using Master::PositionType;
using Step = SoccerEndSkillDataResponse;

// How far an opponent may be from its usual form on the day, in percent: as a whole, and in each status besides.
constexpr int TeamSwing = 14, StatusSwing = 14;
// For each substitute in turn, until one has had his say.
constexpr int BenchSkillPercent = 25;

// What takes effect at one moment of a turn.
struct Effect {
    float user = 0, opponent = 0;
    std::vector<SoccerEndSkillCharaDataResponse> causes;
};
using EffectsByTurn = std::map<Status, Effect>;

bool Happens(RandomSource& random, int percent) { return random.Range(0, 100) < percent; }

// The two swings are added before they are applied, so a total moves by at most 28 percent either
// way. With a form of 10 and a status swing of -4, a total of 1000 becomes 1060.
Statuses OnTheDay(Statuses totals, RandomSource& random) {
    const int form = random.Range(-TeamSwing, TeamSwing + 1);
    for (int& total : totals.values) total += total * (form + random.Range(-StatusSwing, StatusSwing + 1)) / 100;
    return totals;
}

float RateOf(const StrategyResponse& points, Status strategy) {
    const std::array rates{points.strategyShootRate, points.strategyDribbleRate, points.strategyPassRate,
                           points.strategyDefenseRate};
    // Statuses count from 1 and the array from 0. A value outside the four makes at() throw.
    return rates.at(static_cast<size_t>(strategy) - 1);
}

// The client labels the opponent's strategy with the coach's own rate, so that is the rate it gets. Lest the coach's
// points help it, it takes the one that he has trained least, and of several the one that suits it best.
Status OpponentStrategy(const Statuses& totals, const StrategyResponse& points) {
    // Rates are compared first, and the negated total breaks a tie: with rates of 5, 3, 3 and 8
    // and totals of 900, 700, 800 and 600, the third status wins with (3, -800).
    return std::ranges::min(AllStatuses, {},
                            [&](Status status) { return std::pair(RateOf(points, status), -totals[status]); });
}

// None for a skill that reaches the whole team.
std::optional<PositionType> PositionReached(int target) {
    using Row = MasterSkillRecord;
    // Own-team and enemy-team targets give the same position, because Amount picks the side by
    // whether the skill lowers a value.
    if (target == Row::TARGET_MY_TEAM_FW || target == Row::TARGET_ENEMY_TEAM_FW) return PositionType::FW;
    if (target == Row::TARGET_MY_TEAM_MF || target == Row::TARGET_ENEMY_TEAM_MF) return PositionType::MF;
    if (target == Row::TARGET_MY_TEAM_DF || target == Row::TARGET_ENEMY_TEAM_DF) return PositionType::DF;
    if (target == Row::TARGET_MY_TEAM_GK || target == Row::TARGET_ENEMY_TEAM_GK) return PositionType::GK;
    return std::nullopt;
}

class Referee {
public:
    // Both sides and the random source are kept as references and must outlive the Referee.
    Referee(const Side& user, const Side& opponent, RandomSource& random)
        : _user(user),
          _opponent(opponent),
          _random(random),
          _battle{.user = user.Totals(), .opponent = OnTheDay(opponent.Totals(), random)} {}

    // Within a turn, the steps come in the order in which the client shows them.
    Battle Play(const StrategyResponse& points, std::optional<Status> strategy) {
        SoccerEndGameDataResponse& show = _battle.show;
        // Must come before the first Apply, which overwrites the totals in place.
        NoteFirstTotals();
        show.strategyData = strategy ? Apply(*strategy, {.user = Gain(_battle.user, *strategy, points)}) : Step{};
        const Status answer = OpponentStrategy(_battle.opponent, points);
        // Apply takes a turn by the user's status, so the opponent's choice has to be turned
        // round: a Defense strategy goes to the Shoot turn, where it raises the opponent's
        // Defense.
        show.targetStrategyData = Apply(Opposing(answer), {.opponent = Gain(_battle.opponent, answer, points)});
        // The effects are worked out from the players' figures, not from the running totals, so a
        // strategy's gain does not swell the skills that follow it.
        for (const auto& [turn, effect] : Skills()) show.skillDataList.push_back(Apply(turn, effect));
        for (const auto& [turn, effect] : SpecialMoves()) show.wazaDataList.push_back(Apply(turn, effect));
        show.afterUserTotalStatus = _battle.user.Sum();
        show.afterTargetTotalStatus = _battle.opponent.Sum();

        for (const Status turn : AllStatuses) Score(_battle.Lead(turn));
        // Four turns can tie only at 2 to 2, so this fifth point settles the match.
        if (_battle.userScore == _battle.targetScore) Score(_battle.TotalLead());
        return _battle;
    }

private:
    static float Gain(const Statuses& totals, Status strategy, const StrategyResponse& points) {
        return static_cast<float>(totals[strategy]) * RateOf(points, strategy) / 100;
    }

    void NoteFirstTotals() {
        SoccerEndGameDataResponse& show = _battle.show;
        std::tie(show.beforeUserTotalShoot, show.beforeUserTotalDribble, show.beforeUserTotalPass,
                 show.beforeUserTotalDefense) = std::tuple_cat(_battle.user.values);
        std::tie(show.beforeTargetTotalShoot, show.beforeTargetTotalDribble, show.beforeTargetTotalPass,
                 show.beforeTargetTotalDefense) = std::tuple_cat(_battle.opponent.values);
    }

    // Both totals are references into _battle, so the step must copy the old values before the
    // changes. Fractions are rounded up on both sides, which softens a hindrance: -12.9 takes away
    // 12. The opponent's total stops at 0, and the reported change follows suit: from 10, an
    // effect of -25.5 gives 0 and a change of -10.
    Step Apply(Status turn, const Effect& effect) {
        int &user = _battle.user[turn], &opponent = _battle.opponent[Opposing(turn)];
        Step step{.charaDataList = effect.causes,
                  .paramType = static_cast<int>(turn),
                  .beforeUserParam = user,
                  .beforeTargetParam = opponent};
        step.afterUserParam = user += static_cast<int>(std::ceil(effect.user));
        step.afterTargetParam = opponent = std::max(opponent + static_cast<int>(std::ceil(effect.opponent)), 0);
        step.userParamValue = step.afterUserParam - step.beforeUserParam;
        step.targetParamValue = step.afterTargetParam - step.beforeTargetParam;
        return step;
    }

    // Field skills always take effect, as the totals on the team screens promise.
    EffectsByTurn Skills() {
        EffectsByTurn effects;
        for (const int slot : _user.skillSlots) {
            const Player& player = _user.players.at(slot - 1);
            for (const EquippedSkill& skill : player.fieldSkills)
                _battle.fieldSkillIds.push_back(Use(player, skill, effects) ? skill.row->SkillId : 0);
        }
        for (const Player& player : _user.bench) {
            // A substitute who passes the draw with a skill that has no effect does not end the
            // search. If all their skills work, the third has his say with a chance of 0.75 * 0.75
            // * 0.25, about 14 percent.
            if (!Happens(_random, BenchSkillPercent) || !Use(player, player.benchSkill, effects)) continue;
            _battle.benchSkillIds.push_back(player.benchSkill.row->SkillId);
            break;
        }
        return effects;
    }

    // False when the skill has no bearing on a match.
    bool Use(const Player& player, const EquippedSkill& skill, EffectsByTurn& effects) const {
        const auto status = StatusOf(skill.row->Status);
        const float amount = status ? Amount(player, skill, *status) : 0;
        // Leaves before effects is indexed, since indexing would create an entry and so an empty
        // step in the replay. An empty slot ends here too, as its value of 0 makes the amount 0.
        if (amount <= 0) return false;

        const bool isHindrance = skill.row->IsValueDown();
        // Entries go by the user's status: a skill that lowers the opponent's Defense is filed
        // under Shoot, the turn in which it counts.
        Effect& effect = effects[isHindrance ? Opposing(*status) : *status];
        isHindrance ? effect.opponent -= amount : effect.user += amount;
        effect.causes.push_back({.charaId = player.charaId, .skillId = skill.row->SkillId});
        return true;
    }

    // An added value counts once for each player reached, so 30 on three forwards gives 90;
    // otherwise the value is a percentage of their summed status, so 5 on 2000 gives 100. A skill
    // on its owner alone uses his figure without the formation's bonus, a wider one the fielded
    // figures. For the opponent these are the usual ones, before the swing of the day.
    float Amount(const Player& owner, const EquippedSkill& skill, Status status) const {
        int reached = 0, total = 0;
        if (skill.row->Target == MasterSkillRecord::TARGET_MYSELF) {
            reached = 1;
            total = owner.own[status];
        } else {
            const auto position = PositionReached(skill.row->Target);
            for (const Player& player : (skill.row->IsValueDown() ? _opponent : _user).players) {
                if (position && player.position != *position) continue;
                ++reached;
                total += player.fielded[status];
            }
        }
        return skill.row->IsCalcTypeAdd() ? skill.value * static_cast<float>(reached)
                                          : skill.value / 100 * static_cast<float>(total);
    }

    // A special move multiplies its player's own status.
    EffectsByTurn SpecialMoves() {
        EffectsByTurn effects;
        for (const Player& player : _user.players) {
            const auto status = player.waza ? StatusOf(player.waza->TargetStatus) : std::nullopt;
            if (!status || !Happens(_random, player.wazaPercent)) continue;
            // The total already holds the status once, so just the excess over a factor of 1 is
            // added: 800 at 1.5 gives 400.
            effects[*status].user += static_cast<float>(player.own[*status]) * (player.waza->Value - 1);
            effects[*status].causes.push_back({.charaId = player.charaId, .skillId = player.waza->WazaId});
            _battle.wazaIds.push_back(player.waza->WazaId);
        }
        return effects;
    }

    void Score(int lead) { ++(lead > 0 ? _battle.userScore : _battle.targetScore); }

    const Side &_user, &_opponent;
    RandomSource& _random;
    Battle _battle;
};

}  // namespace

Battle PlayBattle(const Side& user, const Side& opponent, const StrategyResponse& points,
                  std::optional<Status> strategy, RandomSource& random) {
    return Referee(user, opponent, random).Play(points, strategy);
}

}  // namespace Orvane::Server
