/*
 * Picks the scene that illustrates a finished match and fills its parts with players of both
 * sides. ChooseHighlight has PossiblePlays pair the mangas with main players and ChoosePlay draw
 * one of the best pairs; it then orders each side with Cast and hands out the parts through
 * TakeNext. The plays point into the user's Side, which must stay in place until the parts are
 * given. StarringMembers reads the members back from the finished manga.
 */
#include "server/match/highlight.h"

#include "base/errors.h"
#include "base/strings.h"
#include "config/define.h"
#include "master/tables/match_tables.h"

namespace Orvane::Server {
namespace {

using Master::PositionType;

// The numbers are compared with the table's MangaType column, so the order of the names is not
// free to change.
enum MangaType { Pass = 1, Shoot, Dribble, Catch, Punching, Dribblecut, Passcut };
enum Affiliation { User = 1, Enemy };
constexpr int MainRelation = 1;

// The turn that a kind of play belongs to, and who usually makes it.
struct PlayKind {
    MangaType type;
    Status turn;
    std::array<PositionType, 2> positions;
};
// The first position also decides whether the part is a keeper's, so GK has to stand first where a
// keeper is meant.
constexpr PlayKind PlayKinds[] = {
    {Pass, Status::Pass, {PositionType::MF, PositionType::DF}},
    {Shoot, Status::Shoot, {PositionType::FW, PositionType::MF}},
    {Dribble, Status::Dribble, {PositionType::FW, PositionType::MF}},
    {Catch, Status::Defense, {PositionType::GK}},
    {Punching, Status::Defense, {PositionType::GK}},
    {Dribblecut, Status::Defense, {PositionType::DF, PositionType::MF}},
    {Passcut, Status::Defense, {PositionType::DF, PositionType::MF}},
};

struct Play {
    Shared<const Master::MasterMangaPerformanceRecord> row;
    const Player* main;
    int wazaId;
    // The greater, the better it tells the match.
    std::tuple<bool, bool, bool, bool> merit;
};

// Apply wrote the turn into paramType, and SpecialMoves put the move's id into skillId, which is
// why that field is the result. 0 means that the player used no move in this turn.
int WazaUsed(const Battle& battle, Status turn, int charaId) {
    for (const auto& step : battle.show.wazaDataList)
        for (const auto& cause : step.charaDataList)
            if (Status{step.paramType} == turn && cause.charaId == charaId) return cause.skillId;
    return 0;
}

std::vector<Play> PossiblePlays(const Context& context, const Battle& battle, const Side& user) {
    std::vector<Play> plays;
    for (const auto& row : context.tables.MasterMangaPerformance()->FindAll()) {
        const auto kind = std::ranges::find(PlayKinds, row->MangaType, &PlayKind::type);
        // A win takes the rows whose IsFailed is 0, and a defeat takes the others.
        if (kind == std::end(PlayKinds) || (row->IsFailed == 0) != battle.IsWon()) continue;
        // A lead of 0 counts as a lost turn, as in the scoring, so after a defeat a level turn is
        // telling too.
        const bool isTelling = (battle.Lead(kind->turn) > 0) == battle.IsWon();
        for (const Player& player : user.players) {
            if (player.charaId <= 0 || player.IsKeeper() != (kind->positions[0] == PositionType::GK)) continue;
            const int wazaId = battle.IsWon() ? WazaUsed(battle, kind->turn, player.charaId) : 0;
            const bool isHisPart = std::ranges::count(kind->positions, player.position) > 0;
            // Tuples compare from the left, so a member who used his special move outside his
            // usual position beats one in position who used none. The position is a mere
            // preference among outfield players, while the keeper's parts are strictly his.
            plays.push_back({row, &player, wazaId, {isTelling, player.IsMember(), wazaId > 0, isHisPart}});
        }
    }
    return plays;
}

// Every fitting manga is as likely as any other, however many players could star in it.
Play ChoosePlay(std::vector<Play> plays, RandomSource& random) {
    if (plays.empty()) Throw("no manga fits the match");
    const auto best = std::ranges::max(plays, {}, &Play::merit).merit;
    std::erase_if(plays, [&](const Play& play) { return play.merit != best; });

    // Drawing the manga before its star evens the odds. If one manga has three possible stars and
    // another has one, each manga comes up 1 time in 2, and each of the three stars 1 time in 6.
    std::vector<Master::TableKey> mangas;
    for (const Play& play : plays)
        if (std::ranges::count(mangas, play.row->Key()) == 0) mangas.push_back(play.row->Key());
    const auto chosen = mangas.at(random.Range(0, static_cast<int>(mangas.size())));
    std::erase_if(plays, [&](const Play& play) { return play.row->Key() != chosen; });
    return plays.at(random.Range(0, static_cast<int>(plays.size())));
}

// The side's players in the order in which they are given parts: the lowest rank first, and by lot within a rank.
template <class RankOf>
std::deque<int> Cast(const Side& side, RandomSource& random, RankOf rankOf) {
    // The random number settles the order within a rank, and a multimap keeps both players even if
    // their numbers coincide. Empty slots get no part.
    std::multimap<std::pair<int, uint64_t>, int> ranked;
    for (const Player& player : side.players)
        if (player.charaId > 0) ranked.emplace(std::pair(rankOf(player), random.Next()), player.charaId);
    std::deque<int> cast;
    for (const auto& [rank, charaId] : ranked) cast.push_back(charaId);
    return cast;
}

// Goes round again, should a manga ask for more players than there are.
int TakeNext(std::deque<int>& cast) {
    // From 7, 8, 9 this returns 7 and leaves 8, 9, 7. An empty queue makes at() throw.
    cast.push_back(cast.at(0));
    cast.pop_front();
    return cast.back();
}

}  // namespace

SoccerMangaResponse ChooseHighlight(const Context& context, const Battle& battle, const Side& user,
                                    const Side& opponent, int fieldId) {
    const Play play = ChoosePlay(PossiblePlays(context, battle, user), context.random);
    SoccerMangaResponse manga{.mangaType = play.row->MangaType,
                              .isFailed = play.row->IsFailed,
                              .kind = play.row->Kind,
                              .variation = play.row->Variation,
                              .groundType = fieldId,
                              .placeType = fieldId,
                              .wazaId = play.wazaId};

    // Outfield members come first, then a member in goal, then mobs, and last the main player, who
    // already has his part. He is recognised by his address, so a copy of the side would not do
    // here.
    auto mates = Cast(user, context.random, [&](const Player& player) {
        return &player == play.main ? 3 : !player.IsMember() ? 2 : player.IsKeeper() ? 1 : 0;
    });
    // A shot is met by the keeper, and any other play by the captain.
    auto rivals = Cast(opponent, context.random, [&](const Player& player) {
        // For a shot the keeper comes ahead of the captain; otherwise he comes last, even if he is
        // the captain himself.
        if (player.IsKeeper()) return manga.mangaType == Shoot ? 0 : 3;
        return player.isLeader ? 1 : 2;
    });
    // An entry holds an affiliation, a relation and a number of players. From 1,1,2|2,1,1 come the
    // main player and one mate, then one rival.
    for (const std::string& entry : Split(play.row->CharaData, '|')) {
        const auto numbers = Split(entry, ',');
        const int affiliation = ParseInt(numbers.at(0)), relation = ParseInt(numbers.at(1));
        for (int index = 0; index < ParseInt(numbers.at(2)); ++index) {
            const bool isMain = affiliation == User && relation == MainRelation && index == 0;
            const int charaId = isMain ? play.main->charaId : TakeNext(affiliation == User ? mates : rivals);
            manga.charaDataList.push_back({.affiliation = affiliation, .relation = relation, .charaId = charaId});
        }
    }
    return manga;
}

std::vector<int> StarringMembers(const SoccerMangaResponse& manga) {
    std::vector<int> ids;
    // A member whom TakeNext has cast more than once is listed at his first appearance.
    for (const SoccerMangaPlayerResponse& player : manga.charaDataList)
        if (player.affiliation == User && player.charaId < Define::MOB_CHARACTER_START_ID &&
            std::ranges::count(ids, player.charaId) == 0)
            ids.push_back(player.charaId);
    return ids;
}

}  // namespace Orvane::Server
