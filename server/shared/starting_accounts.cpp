/*
 * Builds accounts in three states: freshly opened, well advanced, and stocked with nearly
 * everything the tables list. OpenAccount creates the stored account and wraps it in a context of
 * its own, which the setup steps then fill in turn. MakeVeteran and AddAllData work on an account
 * that already exists and build on its members and rooms. Order matters throughout: members come
 * before the teams, rooms and costumes that depend on them, and emblems are settled after the
 * steps that may earn them.
 */
#include "server/shared/starting_accounts.h"

#include "server/shared/encounters.h"

#include "config/define.h"
#include "master/tables/all_tables.h"
#include "server/shared/bond_maps.h"
#include "server/shared/challenges.h"
#include "server/shared/coach.h"
#include "server/shared/emblems.h"
#include "server/shared/events.h"
#include "server/shared/members.h"
#include "server/shared/rewards.h"
#include "server/shared/rooms.h"
#include "server/shared/secrets.h"
#include "server/shared/unlocks.h"
#include "util/cipher/cipher.h"

namespace Orvane::Server {
namespace {

using Master::PositionType;

// The smallest nine-digit number and the smallest ten-digit one, handed to Range as its bounds.
constexpr int FirstViewId = 100'000'000, ViewIdEnd = 1'000'000'000;
// Members 1 to 14 join every new account.
constexpr int FoundingMembers = 14;
constexpr int TeamCount = 3;
constexpr int StartingSStars = 50;
constexpr int StartingItems = 3;

// Selects the rank row whose exp the veteran is given; the rank itself is not set directly.
constexpr int VeteranRank = 15;
constexpr int VeteranItems = 20;
constexpr int LastSaveId = 6;
constexpr int PhotoDayScenario = 100010200;

// Each draw is looked up among the stored accounts and repeated on a clash, so the function
// returns only once it has found a free id.
int UnusedViewId(const Context& context) {
    for (;;) {
        const int viewId = context.random.Range(FirstViewId, ViewIdEnd);
        if (!context.store.FindIf([=](const Account& other) { return other.user.viewId == viewId; })) return viewId;
    }
}

// Needs an account that already has its userId. The user record is replaced as a whole, so that id
// is copied over from the old one, and fields not named go back to their defaults.
void SetUpCoach(Context& context) {
    Account& account = context.account;
    // A new coach starts with full CP: the maximum of rank 1 serves as both the current and the
    // largest value.
    const int maxCP = context.tables.MasterUserRank()->Find(1)->max_cp;
    account.user = {.userId = account.user.userId,
                    .viewId = UnusedViewId(context),
                    .name = "新米コーチ",
                    .rank = 1,
                    .cp = maxCP,
                    .maxCP = maxCP,
                    .clubroomCharaId = Define::CHARA_ID_HIROTO,
                    .cpRecoveryTime = context.now,
                    .createdAt = context.now};
    account.auth = {.key = NewKey(Halvery::Cipher::BlockSize), .iv = NewKey(Halvery::Cipher::BlockSize)};
    account.superUserKey = NewKey(Halvery::Cipher::BlockSize);
    account.config = {.bgmVolume = 0.6f, .seVolume = 0.8f, .voiceVolume = 0.8f, .isNotification = 1, .textSpeed = 1};
    account.strategy = {.strategyShoot = 1, .strategyDribble = 1, .strategyPass = 1, .strategyDefense = 1};
    // Works on the four strategies set just above, so it has to come after them.
    UpdateStrategyRates(account.strategy);
    // A date long past, so it can't match the day on which the account is opened.
    account.recoveryCPDaily.daily = "1970-01-01";
    // The first login bonus is due at once.
    account.loginBonusNextTime = 0;

    // The shown emblem must also be among those held, so the first row of the table is entered in
    // both places. An empty table makes at() throw.
    account.shownEmblemId = context.tables.MasterEmblem()->FindAll().at(0)->emblem_id;
    account.emblems[account.shownEmblemId] = {.emblemId = account.shownEmblemId};
}

// Members play their own position where the formation has room, and the others fill the gaps and then the bench.
TeamResponse PickTeam(const Context& context, int teamId, const Master::MasterFormationRecord& formation) {
    // Shared by all the passes below. A member who is placed is erased from it, so nobody appears
    // twice in one team, though the same member may play in several teams.
    std::vector<int> waiting;
    for (const auto& [id, chara] : context.account.charas) waiting.push_back(id);
    // Puts the first suitable waiting member into the place; without a position anyone suits. A
    // place that is already filled, or for which nobody is found, stays as it is, and 0 means
    // empty.
    const auto take = [&](int& place, std::optional<PositionType> position) {
        const auto found = std::ranges::find_if(waiting, [&](int id) {
            return !position || PositionType{context.tables.MasterChara()->Find(id)->PositionId} == position;
        });
        if (place != 0 || found == waiting.end()) return;
        place = *found;
        waiting.erase(found);
    };

    TeamResponse team{.teamId = teamId, .formationId = formation.FormationId, .leaderCharaId = Define::CHARA_ID_HIROTO};
    for (size_t slot = 0; slot < MemberSlots.size(); ++slot)
        take(team.*MemberSlots[slot], formation.PositionTypes[slot]);
    // Visits every slot again, but only those still at 0 change. If a formation asks for two of a
    // position and one is waiting, the second slot gets the first member left over here.
    for (const auto slot : MemberSlots) take(team.*slot, std::nullopt);
    for (const auto slot : BenchSlots) take(team.*slot, std::nullopt);
    return team;
}

// The members have to join first, since PickTeam chooses from the account's charas.
void SetUpClub(Context& context) {
    for (int charaId = 1; charaId <= FoundingMembers; ++charaId) AddMember(context, charaId);
    const auto formations = context.tables.MasterFormation()->FindAll();
    // The teams go through the formations in turn and start over when these run out: with two
    // formations, teams 1, 2 and 3 get the first, the second and the first.
    for (int teamId = 1; teamId <= TeamCount; ++teamId)
        context.account.teams[teamId] = PickTeam(context, teamId, *formations.at((teamId - 1) % formations.size()));
}

// Replaces any earlier record of the story, so it ends up both unlocked and cleared, and then
// unlocks what follows. Rewards and scenarios are left to the caller.
void ClearStory(Context& context, const Master::MasterStoryRecord& story) {
    context.account.stories[story.StoryId] = {.storyId = story.StoryId, .unlockFlag = 1, .clearFlag = 1};
    UnlockNextStory(context, story.StoryId);
}

// The first chapter is behind the veteran, so that there is both something to replay and something to reach.
void PlayFirstChapter(Context& context) {
    MarkScenarioRead(context, Define::OPENING_ADV_ID);
    // The day of photographs, which the first member's album keeps beside his first outfit.
    UnlockScenario(context.account, PhotoDayScenario);
    MarkScenarioRead(context, PhotoDayScenario);
    for (const auto& story : context.tables.MasterStory()->FindAll()) {
        // The opening is left out because OpenAccount has already cleared it; its first reward is
        // not given here either.
        if (story->StoryId == Define::OPENING_STORY_ID || story->PartId != 1 || story->ChapterId != 1) continue;
        ClearStory(context, *story);
        // Grant's result is not looked at, so a reward that would pass a cap is simply not given.
        for (const Reward& reward : ParseRewards(story->FirstReward)) Grant(context, reward);
        // A story may lack a scenario before or after it; ids of 0 or less are passed over.
        for (const int scenarioId : {story->StartScenarioId, story->EndScenarioId})
            if (scenarioId > 0) MarkScenarioRead(context, scenarioId);
    }
}

// Calls the function for three rows of every four, so that screens have missing things to show too.
template <class Table, class Function>
void ForMostRows(const Table& table, Function function) {
    // Rows count by their place in the table, not by id: the 4th, 8th, 12th and so on are skipped,
    // so ten rows give eight calls.
    for (int index = 0; const auto& row : table->FindAll())
        if (++index % 4 != 0) function(*row);
}

void RecruitAllButTheLast(Context& context) {
    const auto playable = context.tables.MasterChara()->FindPlayableCharaList();
    // Written as index + 1 < size() because size() - 1 would wrap round to a huge number on an
    // empty list.
    for (size_t index = 0; index + 1 < playable.size(); ++index) AddMember(context, playable[index]->CharaId);
}

// Runs after recruiting, since costumes are handed out only for members already in the club.
void StockUp(Context& context) {
    Account& account = context.account;
    const Master::MasterTables& tables = context.tables;
    // The last field marks S-stars as bought, so 3000 are free and 500 paid.
    for (const Reward& reward : {Reward{ObjectType::SStar, 0, 3000}, Reward{ObjectType::SStar, 0, 500, true},
                                 Reward{ObjectType::MP, 0, 5000}, Reward{ObjectType::ExchangePoint, 0, 1000}})
        Grant(context, reward);

    // Costumes already held are passed over, because a further copy would strengthen the costume
    // instead of adding one.
    ForMostRows(tables.MasterCostume(), [&](const auto& row) {
        if (account.charas.contains(row.charaId) && !account.costumes.contains(row.costumeId))
            Grant(context, {ObjectType::Costume, row.costumeId});
    });
    // No such check here: a skill the account already holds is strengthened by the copy.
    ForMostRows(tables.MasterSkill(), [&](const auto& row) { Grant(context, {ObjectType::Skill, row.SkillId}); });
    ForMostRows(tables.MasterItem(),
                [&](const auto& row) { Grant(context, {ObjectType::Item, row.item_id, VeteranItems}); });
    ForMostRows(tables.MasterRoomItem(),
                [&](const auto& row) { Grant(context, {ObjectType::RoomItem, row.RoomItemId, 2}); });
    for (const auto& row : tables.MasterRecoveryItem()->FindAll())
        Grant(context, {ObjectType::RecoveryItem, row->item_id, VeteranItems});
    for (const auto& row : tables.MasterKeyItem()->FindAll()) Grant(context, {ObjectType::KeyItem, row->item_id});
    // Counts from 0 and takes the even places, so the first, third and fifth emblems are entered,
    // and the one shown since the account was opened is among them.
    for (int index = 0; const auto& row : tables.MasterEmblem()->FindAll())
        if (index++ % 2 == 0) account.emblems[row->emblem_id] = {.emblemId = row->emblem_id};
}

// The figures differ from member to member but not from run to run, so tests can lean on them.
void Train(Context& context) {
    Account& account = context.account;
    // The inner loop takes only higher ids, so each pair is counted once. Its bond is 600 divided
    // by the gap between the ids: members 1 and 2 get 600, members 1 and 14 get 46.
    for (auto& [id, chara] : account.charas) {
        const auto caps = context.tables.MasterCharaParameter()->Find(id);
        // Closes a third of the gap to the cap, rounded down: 100 with a cap of 400 becomes 200,
        // and with a cap of 200 becomes 133.
        const auto thirdOfTheWay = [](int& value, int cap) { value += (cap - value) / 3; };
        thirdOfTheWay(chara.shoot, caps->ShootMax);
        thirdOfTheWay(chara.dribble, caps->DribbleMax);
        thirdOfTheWay(chara.pass, caps->PassMax);
        thirdOfTheWay(chara.defense, caps->DefenseMax);
        AddCharaExp(account, id, 900);
        // Odd ids get the exp of one whole costume level and even ids 45, so both cases occur
        // among the members.
        AddCostumeExp(WornCostume(account, id), id % 2 == 1 ? Limits::CostumeExpPerLevel : 45);
        // Falls as the id rises, in whole numbers: member 1 gets 1200, member 14 gets 85.
        AddCostumeBond(WornCostume(account, id), 1200 / id);
        // Neighbours are close, and the first and the last hardly know each other.
        for (const auto& [otherId, other] : account.charas)
            if (otherId > id) AddPairBond(account, id, otherId, 600 / (otherId - id));
    }
}

// The squares that open by themselves are open from the start, the tutorial's first scenario among them.
void OpenAllFreeSquares(Context& context) {
    // Each reward the squares give passes through this callback, so one that would pass a cap ends
    // up in the present box and is not lost.
    OpenFreeSquares(context, [&](const Reward& reward) { GrantOrSend(context, reward, BondMapMessage); });
}

// Titles for what an account starts with are not announced.
void SettleEmblems(Context& context) {
    // Awarding comes first, so that the loop also clears the flag of the emblems just earned.
    AwardEarnedEmblems(context);
    for (auto& [id, emblem] : context.account.emblems) emblem.newFlag = 0;
}

}  // namespace

// The given context only lends its store, tables, random source, time and the rest. The steps
// below act on the newly created account through the returned context.
Context OpenAccount(const Context& context) {
    Context opened{context.store.Create(), context.before, context.store,  context.tables,
                   context.random,         context.now,    context.baseUrl};
    SetUpCoach(opened);
    SetUpClub(opened);
    BuildRooms(opened, MemberIds(opened.account));

    // The opening is played by the tutorial. As a cleared story it stays out of the menu.
    ClearStory(opened, *opened.tables.MasterStory()->Find(Define::OPENING_STORY_ID));
    // Unlocked but not marked as read; PlayFirstChapter does that for the veteran.
    UnlockScenario(opened.account, Define::OPENING_ADV_ID);

    Grant(opened, {ObjectType::SStar, 0, StartingSStars});
    Grant(opened, {ObjectType::Item, opened.tables.MasterItem()->FindAll().at(0)->item_id, StartingItems});
    Grant(opened,
          {ObjectType::RecoveryItem, opened.tables.MasterRecoveryItem()->FindAll().at(0)->item_id, StartingItems});
    OpenAllFreeSquares(opened);
    // Stays last, so that titles earned through any of the steps above are awarded and lose their
    // new flag too.
    SettleEmblems(opened);
    return opened;
}

// Rivals wait for a practice match: one for three hours, one for good, and the event's own.
void MeetRivals(Context& context) {
    // In seconds, 10,800, as it is added to the context's time.
    constexpr int64_t ThreeHours = 3 * 60 * 60;
    constexpr int NearRival = 2, FarRival = 4, EventRival = 7;
    CreateEncounter(context, FarRival, NoLimit);
    CreateEncounter(context, EventRival, NoLimit);
    CreateEncounter(context, NearRival, context.now + ThreeHours);
}

// Expects an account from OpenAccount, with its founding members and their rooms. Recruiting
// precedes the rooms, the stock and the training, because these look at who is in the club.
void MakeVeteran(Context& context) {
    Account& account = context.account;
    account.user.name = "ベテラン監督";
    account.tutorialProgress = TutorialProgress::End;
    // Today's login bonus is behind the veteran.
    account.loginBonusNextTime = NextDayChange(context.now);
    for (int saveId = 1; saveId <= LastSaveId; ++saveId) account.saveIds.insert(saveId);
    // The exp listed for rank 15 is added to what the account has, not set in its place.
    AddUserExp(context, context.tables.MasterUserRank()->Find(VeteranRank)->exp);

    PlayFirstChapter(context);
    RecruitAllButTheLast(context);
    // The newest member has no room yet.
    std::vector<int> roomless = MemberIds(account);
    // The founders got their rooms when the account was opened. BuildRooms doesn't look for an
    // existing room, so without this they would each get a second one.
    std::erase_if(roomless, [&](int charaId) {
        return std::ranges::any_of(account.rooms, [&](const auto& room) { return room.second.charaId == charaId; });
    });
    // The check matters because pop_back on an empty vector is undefined.
    if (!roomless.empty()) roomless.pop_back();
    BuildRooms(context, roomless);
    StockUp(context);
    // Follows StockUp because it counts what is held and adds only what the rooms still need.
    FurnishRooms(context);
    Train(context);
    MeetRivals(context);
    // The ranking's scores come from practice; these stand for a fortnight of it, ranked in one and not in the other.
    account.rankingTotals[EventId::SkillContest] = {
        .roundStart = FindEvent(context, EventId::SkillContest).startTime, .offense = 5400, .defense = 800};
    // OpenAccount did this for the founders alone; the later recruits and the progress made since
    // call for another round.
    OpenAllFreeSquares(context);
    SettleEmblems(context);
}

// Can be used on an account in any state. Costumes and skills already held are skipped, while
// counted things grow with each call until they reach their caps.
void AddAllData(Context& context) {
    Account& account = context.account;
    const Master::MasterTables& tables = context.tables;
    // Whatever passes a cap is left out, not sent to the present box.
    const auto grantUpTo = [&](ObjectType type, int id, int num, int held, int cap) {
        // Grant refuses an amount as a whole if it passes a cap, so it is cut down first: with 990
        // held and a cap of 1000, asking for 20 gives 10. At the cap nothing is granted.
        if (const int room = std::min(num, cap - held); room > 0) Grant(context, {type, id, room});
    };
    const auto held = [](const ById<int>& counts, int id) {
        // Uses find, as the map is const and an item never held has no entry; that counts as 0.
        const auto found = counts.find(id);
        return found == counts.end() ? 0 : found->second;
    };

    for (const auto& chara : tables.MasterChara()->FindPlayableCharaList()) AddMember(context, chara->CharaId);
    // Read only after all members have joined, so that the new ones get rooms as well. Unlike the
    // veteran's setup, this leaves nobody without one.
    std::vector<int> roomless = MemberIds(account);
    std::erase_if(roomless, [&](int charaId) {
        return std::ranges::any_of(account.rooms, [&](const auto& room) { return room.second.charaId == charaId; });
    });
    BuildRooms(context, roomless);

    // Free and paid S-stars count together towards one cap.
    grantUpTo(ObjectType::SStar, 0, 3000, account.sstar.freeSStar + account.sstar.paySStar, Limits::SStar);
    grantUpTo(ObjectType::MP, 0, 5000, account.user.mp, Limits::MP);
    grantUpTo(ObjectType::ExchangePoint, 0, 1000, account.exchangePoint, Limits::ExchangePoint);
    for (const auto& row : tables.MasterCostume()->FindAll())
        if (account.charas.contains(row->charaId) && !account.costumes.contains(row->costumeId))
            Grant(context, {ObjectType::Costume, row->costumeId});
    // The row with id 0 is left out, and so are held skills, which a further copy would
    // strengthen.
    for (const auto& row : tables.MasterSkill()->FindAll())
        if (row->SkillId != 0 && !account.skills.contains(row->SkillId))
            Grant(context, {ObjectType::Skill, row->SkillId});
    for (const auto& row : tables.MasterItem()->FindAll())
        grantUpTo(ObjectType::Item, row->item_id, VeteranItems, held(account.items, row->item_id), Limits::Item);
    for (const auto& row : tables.MasterRoomItem()->FindAll())
        grantUpTo(ObjectType::RoomItem, row->RoomItemId, 2, held(account.roomItems, row->RoomItemId), Limits::Item);
    for (const auto& row : tables.MasterRecoveryItem()->FindAll())
        grantUpTo(ObjectType::RecoveryItem, row->item_id, VeteranItems, held(account.recoveryItems, row->item_id),
                  Limits::Item);
    // One more of each per call, even if some are held, as long as the cap allows it.
    for (const auto& row : tables.MasterKeyItem()->FindAll())
        grantUpTo(ObjectType::KeyItem, row->item_id, 1, held(account.keyItems, row->item_id), Limits::Item);
    // SettleEmblems is not called here, so this function leaves the new flags as they are.
    for (const auto& row : tables.MasterEmblem()->FindAll()) AwardEmblem(account, row->emblem_id);
    OpenAllFreeSquares(context);
}

}  // namespace Orvane::Server
