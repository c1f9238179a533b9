// Everything that the server remembers: one Account per user, and the World that they share.
#pragma once

#include <set>

#include "api/records/account.h"
#include "api/records/bond_map.h"
#include "api/records/friends.h"
#include "api/records/gacha.h"
#include "api/records/rewards.h"
#include "api/records/room.h"
#include "api/records/shop.h"
#include "api/records/soccer_game.h"
#include "config/tutorial_progress.h"
#include "server/stored.h"

namespace Orvane::Server {

// Rules speak of little else than the wire's records.
using namespace WebAPI;

// The practice match last started, kept from its start until the next one, so that a client cut off can resume it
// and, after its end, read the end again.
struct PracticeMatch : JsonModel {
    int manId{}, teamId{}, enemyTeamId{}, costCp{};
    std::string startReply, endReply;
    bool isEnded{};
    // The items laid out on the dribble course, which are all that the end can grant.
    std::vector<SoccerGameDribbleItemResponse> placedItems;
    // The last results the client reported.
    int dribbleResult = -1, passResult = -1, shootResult = -1, defenceResult = -1;
    JSON_FIELDS(manId, teamId, enemyTeamId, costCp, startReply, endReply, isEnded, placedItems, dribbleResult,
                passResult, shootResult, defenceResult)
};

// A gift or practice of the tutorial's lessons, kept by the step it was made at.
struct LessonReply : JsonModel {
    std::string path, request, reply;
    JSON_FIELDS(path, request, reply)
};

// How often an offer of the exchange was taken since its last reset, and when it was last taken.
struct ExchangeTaken : JsonModel {
    int num{};
    int64_t takenAt{};
    JSON_FIELDS(num, takenAt)
};

// A ranking event's two totals in one round. The rounds come again under the same event id, and each starts from 0.
struct RankingTotals : JsonModel {
    // The start of the round that the totals were scored in.
    int64_t roundStart{};
    int offense{}, defense{};
    JSON_FIELDS(roundStart, offense, defense)
};

struct Account {
    STORED_STRUCT()

    // The coach. user.cp is the CP at user.cpRecoveryTime; the frame settles it before every rule.
    STORED(UserResponse, user);
    STORED(UserConfigResponse, config);
    STORED(int, tutorialProgress, TutorialProgress::Opening);
    STORED(std::set<int>, saveIds);
    STORED(RecoveryCPDailyResponse, recoveryCPDaily);

    // Secrets.
    STORED(UserAuthResponse, auth);
    // The pairs that devices which gave the account away still hold, so that they can read why they are refused.
    STORED(std::vector<UserAuthResponse>, formerAuths);
    STORED(std::string, superUserKey);
    STORED(MigrationResponse, migration);
    // The device's key of the sign-up that made the account, until the account's first sign-in.
    STORED(std::string, signupKey);

    // The club. A bond has the smaller member id first.
    STORED(ById<CharaResponse>, charas);
    STORED(ById<CostumeResponse>, costumes);
    STORED(ById<SkillResponse>, skills);
    STORED(std::vector<CharaOrvaneResponse>, bonds);
    STORED(ById<ItemCharaStatusResponse>, itemCharaStatuses);
    STORED(ById<TeamResponse>, teams);
    STORED(StrategyResponse, strategy);

    // Holdings. The maps give the count of each item, and the points of each event.
    STORED(SStarResponse, sstar);
    STORED(int, exchangePoint);
    STORED(ById<int>, items);
    STORED(ById<int>, recoveryItems);
    STORED(ById<int>, keyItems);
    STORED(ById<int>, roomItems);
    STORED(ById<int>, eventPoints);

    // The story and the album.
    STORED(ById<StoryResponse>, stories);
    STORED(std::vector<StoryChapterKeyResponse>, storyChapterKeys);
    STORED(ById<ScenarioResponse>, scenarios);
    STORED(std::set<int>, cgIds);
    STORED(std::set<int>, voiceIds);

    // Titles.
    STORED(ById<EmblemResponse>, emblems);
    STORED(int, shownEmblemId);

    // The club room: the game days on which it was visited, the last of them, and the campaigns whose code was used.
    STORED(int, visitedDays);
    STORED(std::string, lastVisitedDay);
    STORED(std::set<int>, usedCodeIds);

    // The members' rooms, by room id, and the furniture placed in them, room by room in the order of the serial ids.
    STORED(ById<RoomResponse>, rooms);
    STORED(std::vector<RoomPlaceResponse>, roomPlaces);

    // Matches. The reply is the JSON text of the one with that id.
    STORED(int, lastMatchId);
    STORED(std::string, lastMatchReply);
    STORED(ById<int>, winsByLeader);
    STORED(std::vector<SoccerGameEncounterResponse>, encounters);
    STORED(int, lastEncounterManId);
    STORED(PracticeMatch, practiceMatch);
    STORED(ById<LessonReply>, lessonReplies);

    // Presents, challenges and the login bonus.
    STORED(ById<PostResponse>, posts);
    STORED(int, lastPostNo);
    STORED(std::vector<PostHistoryResponse>, postHistories);
    STORED(ById<ChallengeResponse>, challenges);
    // Due from the first sign-in on; each game day's first login bonus moves it to the next change of day.
    STORED(int64_t, loginBonusNextTime);
    STORED(ById<LoginBonusResponse>, loginBonuses);

    // Bond maps and events.
    STORED(std::vector<OrvaneMapCharaResponse>, orvaneMapCharas);
    STORED(std::vector<OrvaneMapCostumeResponse>, orvaneMapCostumes);
    STORED(ById<OrvaneMapCharaStatusResponse>, orvaneMapCharaStatuses);
    // The squares opened on the map of the current map event; by event, the game day of the last join bonus and the
    // totals of the rankings (rows that kept them without their round start again from 0).
    STORED(std::vector<EventMapResponse>, eventMaps);
    STORED(ById<std::string>, eventBonusDays);
    STORED(ById<RankingTotals>, rankingTotals);

    // The shop and the gacha.
    STORED(PurchaseLimitResponse, purchaseLimit);
    STORED(ById<PurchaseCountResponse>, purchaseCounts);
    STORED(int64_t, dailyGachaTime, Unchanged);
    // By gacha, and the paid-only draws by pay group.
    STORED(ById<GachaResponse>, gachas);
    STORED(ById<GachaPayDailyResponse>, gachaPayDailies);
    // The login bonuses that bought packs have started, and the offers of the exchange that were taken.
    STORED(ById<ProductLoginBonusResponse>, productLoginBonuses);
    STORED(ById<ExchangeTaken>, exchangeTaken);

    // Friends. Both sides of a link keep it, each by the other's user id.
    STORED(int, friendNewNum);
    STORED(int64_t, lastPlayedAt);
    STORED(ById<FriendResponse>, friends);
    STORED(ById<GreetResponse>, greets);
    STORED(bool, hasMetSampleCoaches);

    // A tester's own clock, which every rule of this account reads: seconds added to the server's time, or the Unix
    // time at which it stands still (0: it runs).
    STORED(int, debugTimeOffset);
    STORED(int64_t, debugTimeFreeze);
};

struct World {
    STORED_STRUCT()

    // What the catalogue's periods count from.
    STORED(int64_t, firstStartTime);
    STORED(int, lastUserId);
    // The store's transactions that have been credited, to whichever account.
    STORED(std::set<std::string>, creditedTransactions);
    // The coaches whom every player meets on the friend screen; made when somebody first opens it.
    STORED(std::vector<int>, sampleCoachIds);
};

}  // namespace Orvane::Server
