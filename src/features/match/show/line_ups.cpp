/*
 * Orders a side's players for each parameter, so that those who matter most to it come first. Both
 * overloads turn their team into the same plain Player records, and Arrange does the rest: it
 * dresses the goalkeepers, ranks the players by Prominence and drops repeated characters.
 */
#include "features/match/show/line_ups.h"

#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/team/team.h"
#include "domain/team/team_enemy.h"

namespace Orvane::View::Match {
namespace {

using Master::PositionType;

struct Player {
    Domain::CostumeId costume;
    PositionType position;
    bool isLeader;
    // In the order of the parameters; all 0 for a mob who fills a slot.
    std::array<int, 4> statuses{};
};

// The higher, the nearer to the front.
std::pair<int, int> Prominence(const Player& player, ParamType param) {
    using enum PositionType;
    // The total has to be dealt with first, as the tables below have entries for the four single
    // parameters only.
    if (param == ParamType::Total)
        return {player.isLeader, std::accumulate(player.statuses.begin(), player.statuses.end(), 0)};
    // From the position that has least to do with the parameter.
    constexpr std::array<std::array<PositionType, 4>, 4> Orders{
        {{GK, DF, MF, FW}, {GK, DF, FW, MF}, {GK, FW, DF, MF}, {FW, MF, DF, GK}}};
    // The position outweighs the number. For Shoot, a forward with 50 gives {3, 50} and goes ahead
    // of a midfielder with 900, who gives {2, 900}.
    const auto& order = Orders.at(IndexOf(param));
    return {std::ranges::find(order, player.position) - order.begin(), player.statuses.at(IndexOf(param))};
}

// Takes the players by value, since it changes their costumes and sorts them again for each
// parameter. The sort is stable, so players who tie keep their order from the parameter before. A
// character who occurs twice stays only at the higher rank, in that entry's costume. Without
// players, each parameter still gets an empty list.
LineUps Arrange(std::vector<Player> players) {
    for (Player& player : players)
        if (player.position == PositionType::GK) player.costume.ChangeGK();

    LineUps lineUps;
    for (const ParamType param : AllParams) {
        std::ranges::stable_sort(players, std::greater(), [&](const Player& each) { return Prominence(each, param); });
        auto& lineUp = lineUps[param];
        for (const Player& player : players)
            if (!std::ranges::count(lineUp, player.costume.CharaId(), &Domain::CostumeId::CharaId))
                lineUp.push_back(player.costume);
    }
    return lineUps;
}

}  // namespace

LineUps LineUpsOf(const Domain::Team& team) {
    std::vector<Player> players;
    for (const int id : team.MemberCharaIdList()) {
        if (id <= 0) continue;
        Player player{{id, 0, 0}, team.GetPositionType(id), id == team.LeaderCharaId()};
        // A member who isn't in the user's list keeps the plain costume made from the id, and
        // zeros for the numbers.
        if (const auto chara = Domain::Store().CharaList()->GetChara(id)) {
            player.costume = Domain::CostumeId(chara->CostumeId());
            player.statuses = {chara->Shoot(), chara->Dribble(), chara->Pass(), chara->Defense()};
        }
        players.push_back(player);
    }
    return Arrange(std::move(players));
}

LineUps LineUpsOf(const Domain::OpponentTeam& team) {
    std::vector<Player> players;
    // CharaId decides the face, while EnemyCharaId identifies the member for the position and the
    // leader. The leader is looked up inside the loop, so an empty team needs none.
    for (const auto& enemy : team.MemberCharaList())
        players.push_back({{enemy->CharaId, 0, 0},
                           team.GetPositionType(enemy->EnemyCharaId),
                           enemy->EnemyCharaId == team.LeaderChara()->EnemyCharaId,
                           {enemy->Shoot, enemy->Dribble, enemy->Pass, enemy->Defense}});
    return Arrange(std::move(players));
}

}  // namespace Orvane::View::Match
