/*
 * Drives the team editor through taps, drags and holds in whole game journeys, and checks what the
 * client's store, the test server's account and the request log hold afterwards. The helpers read
 * the stored team and the log; Places flattens a team into fourteen numbers, which is the form the
 * expected teams are written in. Edits gather in the client's store and go out as one save when
 * the player leaves the scene, so a test leaves before it looks at the server. Tests that need
 * exact orders start from FixedRoster.
 */
#include "api/records/serializer.h"
#include "config/define.h"
#include "config/scene_name.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "engine/core/scenes.h"
#include "engine/widgets/image.h"
#include "engine/widgets/input.h"
#include "engine/widgets/scroll_view.h"
#include "master/tables/all_tables.h"
#include "server/shared/members.h"
#include "tests/support/journey/guide_watch.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/lesson_sight.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using Domain::Tables;
using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using testing::ResultOf;
using WebAPI::TeamResponse;
using Ids = std::vector<int>;

constexpr const char* Save = "team/team_edit";
constexpr int Mob = Define::MOB_CHARACTER_START_ID;

// The eleven, then the bench.
Ids Places(const TeamResponse& team) {
    // Slot n lands at index n - 1 and bench seat n at index n + 10, so seat 3 is index 13. An
    // empty place is 0.
    Ids ids;
    for (const auto slot : Server::MemberSlots) ids.push_back(team.*slot);
    for (const auto seat : Server::BenchSlots) ids.push_back(team.*seat);
    return ids;
}

// Returns a copy of the client's record, so a test can keep it as a snapshot or alter it. The
// server's side is read through game.Account() instead.
TeamResponse Team(int teamId = 1) { return Store().TeamList()->GetTeamByTeamId(teamId)->Response(); }
long Saves(Game& game) { return std::ranges::count(game.Requests(), Save); }
// The node must exist in the active scene, because the result is dereferenced at once.
Node& Find(const std::string& name) { return *Scenes::ActiveRoot().FindDescendant(name); }
std::string Slot(int slot) { return fmt::format("@ImageTeamMainField{}", slot); }
std::string Seat(int seat) { return fmt::format("@ImageTeamBench{}", seat); }
ScrollView& MemberList() { return Find("Members").FindChild("List")->Get<ScrollView>(); }

// Scrolls to the member's entry.
Target ListIcon(Game& game, int charaId) {
    game.RunFrames(2);
    Node& entry = Find(fmt::format("Chara{}", charaId));
    // The position runs from 1 at the top to 0 at the bottom: of 14 entries, index 0 gives 1 -
    // 0/13 = 1 and index 13 gives 0. The list needs at least two entries, as the last index is the
    // divisor.
    const auto last = static_cast<float>(entry.Parent()->ChildCount() - 1);
    MemberList().SetNormalizedPosition(Vertical, 1 - static_cast<float>(entry.SiblingIndex()) / last);
    return *entry.FindChild("ImageCharaIcon");
}

Ids ListedIds() {
    Ids ids;
    // Entries are named like "Chara12", so cutting the first five characters leaves the number.
    for (const Node& entry : MemberList().Content().Children()) ids.push_back(std::stoi(entry.Name().substr(5)));
    return ids;
}

// Starts from the team list. The choice takes effect with the last tap; the other answer to the
// same question keeps the old formation.
void ChangeFormation(Game& game, int formationId) {
    game.Tap("@ButtonFormation");
    game.Tap(fmt::format("@Formation{}", formationId));
    game.Tap("変更する");
}

// Members 1 to 14 without skills or bonuses. From the best down:
//   shoot 14 13 ... 1, dribble 1 2 ... 14, defense 11 8 5 2 13 10 7 4 1 12 9 6 3 14, pass the even ones, then the odd.
// 3 has the strongest costume bond, and 6 and 12 tie after him.
GameOptions FixedRoster(std::function<void(Server::Context&)> adjust = [](Server::Context&) {}) {
    return {.player = StartAs::Beginner, .scene = SceneName::TeamEdit, .prepare = [=](Server::Context& c) {
                PastTheTutorial(c);
                // Every ability is overwritten by a formula, and costumes and skills add nothing,
                // so the orders depend on the member's number alone.
                for (auto& [id, chara] : c.account.charas) {
                    chara.shoot = 10 + id;
                    chara.dribble = 30 - id;
                    chara.pass = id % 2 == 0 ? 15 : 10;
                    // Multiplication and remainder come before the sum: 11 gives 10 + 55 % 14 =
                    // 23, the best, and 14 gives 10 + 70 % 14 = 10, the worst. The fourteen values
                    // are all different, so this order has no ties.
                    chara.defense = 10 + id * 5 % 14;
                    chara.fieldSkillId1 = chara.fieldSkillId2 = 0;
                    auto& costume = Server::WornCostume(c.account, id);
                    costume.shoot = costume.dribble = costume.pass = costume.defense = 0;
                    costume.orvane = id == 3 ? 50 : id == 6 || id == 12 ? 20 : 0;
                }
                // Runs last, so a test's own changes override the fixed values.
                adjust(c);
            }};
}

void AutoEdit(Game& game, const std::string& emphasis) {
    game.Tap("@ButtonAuto");
    game.Tap(emphasis);
    game.Tap("ＯＫ");
}

// Each kind of edit is made in turn, while `expected` is kept in step by hand. Nothing may be sent
// until the scene is left, and then one request has to carry everything.
TEST(TeamEdit, DragsFormationAndLeaderAreSavedOnceAndSurviveARestart) {
    Journey game;
    game.Tap("@MainMenu/ButtonTeamEdit");
    game.WaitForScreen(SceneName::TeamEdit);
    game.Look("team-list");
    Ids expected = Places(Team());
    const int reserve = Store().CharaList()->GetCharas().back()->CharaId();
    // The member must be in neither the eleven nor the bench, or the list would not let him be
    // dragged into the team.
    ASSERT_EQ(std::ranges::count(expected, reserve), 0);

    game.Tap("@ButtonPosition");
    // This drag is declined at the comparison, so `expected` stays as it is. The next one is
    // accepted, and slot 2 is index 1.
    game.Drag(ListIcon(game, reserve), Slot(3));
    game.Tap("このままにする");
    game.Drag(ListIcon(game, reserve), Slot(2));
    game.Look("team-compare");
    game.Tap("変更する");
    expected[1] = reserve;
    game.Drag(Slot(1), Slot(6));
    std::swap(expected[0], expected[5]);
    // Dropping a member away from every place takes him out, which leaves 0 at seat 3.
    game.Drag(Seat(3), {-200, 200});
    expected[13] = 0;
    // With a place empty, nobody else can be taken out.
    game.Drag(Seat(2), {-200, 200});
    game.Look("team-position");
    game.Tap("決定");
    game.WaitForText("ポジションを変更しました");
    game.Tap("閉じる");

    // Closing the message after the positions are confirmed leads straight on to the leader's
    // choice. Slot 2 now holds the reserve, hence the leader expected below.
    game.Tap("@LeaderEdit/Slot2");
    game.Look("team-leader");
    game.Tap("決定");
    game.Tap("@ButtonFormation");
    game.Look("team-formations");
    // The team is in formation 1 already, and the current formation is not offered.
    EXPECT_FALSE(Find("Formation1").IsActiveSelf());
    game.Tap("@Formation3");
    game.Look("team-formation-compare");
    game.Tap("変更する");
    game.Look("team-list-edited");
    EXPECT_EQ(Saves(game), 0);

    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_EQ(Saves(game), 1);
    // After a restart the team can only match if the save carried the places, the leader and the
    // formation together.
    game.RestartIn(SceneName::TeamEdit);
    EXPECT_EQ(Places(Team()), expected);
    EXPECT_EQ(Team().leaderCharaId, reserve);
    EXPECT_EQ(Team().formationId, 3);
}

// Every editor is opened and left without a confirmation, with a swap, a leader and a formation
// chosen on the way. All of that has to be dropped, so neither the stored team nor the request log
// may change.
TEST(TeamEdit, LookingAndLeavingSendsNothing) {
    Journey game({.scene = SceneName::TeamEdit});
    const std::string before = WebAPI::ToJson(Team());
    game.Hold("@Page1/Slot1");
    game.Tap("ＯＫ");
    game.Tap("@ButtonTips");
    game.Look("team-tips");
    game.Tap("閉じる");
    game.Tap("@ButtonPosition");
    game.Drag(Slot(1), Slot(2));
    game.Tap("@ButtonBack");
    game.Tap("@ButtonLeader");
    game.Tap("@LeaderEdit/Slot1");
    game.Tap("@ButtonBack");
    game.Tap("@ButtonFormation");
    game.Tap("@Formation2");
    game.Tap("このままにする");
    game.Tap("@ButtonBack");
    game.Tap("@ButtonAuto");
    game.Look("team-auto");
    game.Tap("@ButtonBack");

    EXPECT_FALSE(game.CanTap("@ButtonPrev"));
    // The swipe to the left turns to the second team and the button to the third, the last, where
    // the next button is dead. Turning pages selects a team, yet causes no save.
    game.Drag({0, -150}, {-300, -150});
    game.Tap("@TeamList/ButtonNext");
    game.WaitFor("編成 3");
    EXPECT_FALSE(game.CanTap("@TeamList/ButtonNext"));
    EXPECT_EQ(Store().StoryUser()->SelectTeamId(), 3);

    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_EQ(Saves(game), 0);
    EXPECT_EQ(WebAPI::ToJson(Team()), before);
}

// Nothing is edited here. Opening the leader's choice for one team and then for another is enough
// for one save on leaving, unlike the test above, which stays with a single team while it opens
// the editors.
TEST(TeamEdit, OpeningASecondTeamCountsAsAChange) {
    Journey game({.scene = SceneName::TeamEdit});
    for (const char* step :
         {"@ButtonLeader", "@ButtonBack", "@TeamList/ButtonNext", "@Page2/ButtonLeader", "@ButtonBack", "@ButtonBack"})
        game.Tap(step);
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_EQ(Saves(game), 1);
}

TEST(TeamEdit, AFailedSaveCanBeTriedAgain) {
    Journey game({.scene = SceneName::TeamEdit});
    ChangeFormation(game, 2);
    game.LocalServer().Inject(Server::Fault::Parse(Save, "code=77"));
    game.Tap("@ButtonBack");
    // The team editor is the active scene already when the button is tapped, so waiting for the
    // screen alone could end before the save was tried.
    game.WaitForRequest(Save);
    game.WaitForScreen(SceneName::TeamEdit);
    // The refused save leaves the server at formation 1, while the client keeps its edit. Leaving
    // a second time sends it again without the player redoing anything.
    EXPECT_EQ(game.Account().teams.at(1).formationId, 1);
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_EQ(game.Account().teams.at(1).formationId, 2);
}

TEST(TeamEdit, ReturnsToTheMatchWithTheEditedTeam) {
    Journey game({.scene = ""});
    game.StartMatch(1010101);
    game.Tap("@TabTeam2");
    game.Tap("@ButtonEdit");
    game.WaitForScreen(SceneName::TeamEdit);
    game.Tap("@Page2/ButtonFormation");
    // The fifth formation is tapped after the list has been scrolled with the wheel over the
    // first.
    game.Wheel(-20, "@Formation1");
    game.Tap("@Formation5");
    game.Tap("変更する");
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::SoccerConfirm);
    game.Look("team-back-at-match");
    EXPECT_EQ(game.Account().teams.at(2).formationId, 5);
    EXPECT_TRUE(game.Shows(Domain::Formation(5).FormationName()));

    // Entered directly this time, the editor goes back to the clubroom: the return to the match
    // holds for the one visit that came from there.
    game.Goto(SceneName::TeamEdit);
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
}

TEST(TeamEdit, AnEmptySlotIsRefusedAndABenchedLeaderIsReplaced) {
    Journey game({.scene = SceneName::TeamEdit, .prepare = [](Server::Context& c) {
                      auto& team = c.account.teams.at(1);
                      // The leader stands in slot 4 and bench seat 1 is free, so dragging him
                      // there benches the leader and empties the slot in one move.
                      team.leaderCharaId = team.memberCharaId4;
                      team.benchCharaId1 = 0;
                  }});
    const TeamResponse before = Team();
    game.Tap("@ButtonPosition");
    game.Drag(Slot(4), Seat(1));
    // Whoever is in the team cannot come from the list.
    game.Drag(ListIcon(game, before.memberCharaId5), Slot(4));
    game.Tap("決定");
    game.WaitForText("設定できません");
    game.Look("team-refused");
    game.Tap("閉じる");

    game.Drag(ListIcon(game, Store().CharaList()->GetCharas().back()->CharaId()), Slot(4));
    game.Tap("決定");
    game.Tap("閉じる");
    // He stays on the bench, and the leadership passes to the member in slot 11.
    EXPECT_EQ(Team().benchCharaId1, before.leaderCharaId);
    EXPECT_EQ(Team().leaderCharaId, before.memberCharaId11);
    // After the positions comes the leader's choice, so going back leads first to the positions
    // and then to the team list.
    game.Tap("@ButtonBack");
    game.WaitFor(Slot(1));
    game.Tap("@ButtonBack");
    game.WaitFor("@ButtonPosition");
}

TEST(TeamEdit, APlacePreviewsTheMemberWhoIsDraggedOverIt) {
    Journey game({.scene = SceneName::TeamEdit});
    game.Tap("@ButtonPosition");
    game.Look("team-position-start");
    const auto shown = [](int slot) { return Find(Slot(slot).substr(1)).FindChild("Icon")->Get<Image>().GetSprite(); };
    const auto dragged = shown(2), own = shown(11);
    const Vec2 over = game.WaitFor(Slot(11));
    // Pressed and moved by hand, since the pointer has to stay down while the icons are compared.
    // It is never released, so no drop can account for the changed picture.
    Input::Press(game.WaitFor(Slot(2)));
    game.Step();
    Input::Move(over + Vec2(0, -50));
    game.Step();
    Input::Move(over);
    game.Look("team-dragging");
    EXPECT_EQ(shown(11), dragged);
    Input::Move(over + Vec2(0, -50));
    game.Step();
    EXPECT_EQ(shown(11), own);
}

TEST(TeamEdit, TheListSortsAndStartsAfreshOnASecondVisit) {
    Journey game(FixedRoster());
    game.Tap("@ButtonPosition");
    const Ids byName = ListedIds();
    EXPECT_TRUE(
        std::ranges::is_sorted(byName, {}, [](int id) { return Store().CharaList()->GetChara(id)->NameRuby(); }));
    // Three taps lead from the name to the pass. Ascending puts the odd members (10) before the
    // even (15), and equal values keep the order of their numbers in both directions.
    for (int i = 0; i < 3; ++i) game.Tap("@ButtonSortType");
    EXPECT_THAT(ListedIds(), ElementsAre(1, 3, 5, 7, 9, 11, 13, 2, 4, 6, 8, 10, 12, 14));
    game.Tap("昇順△");
    EXPECT_THAT(ListedIds(), ElementsAre(2, 4, 6, 8, 10, 12, 14, 1, 3, 5, 7, 9, 11, 13));
    // The next kind is the defense, and the descending order chosen before stays in force.
    game.Tap("@ButtonSortType");
    EXPECT_THAT(ListedIds(), ElementsAre(11, 8, 5, 2, 13, 10, 7, 4, 1, 12, 9, 6, 3, 14));

    game.Tap("@ButtonBack");
    game.Tap("@ButtonPosition");
    EXPECT_EQ(ListedIds(), byName);
    EXPECT_TRUE(game.Shows("名前") && game.Shows("昇順△"));
}

// In 4-4-2, slot 1 is the keeper's, 2 to 5 are the defence, 6 to 9 the midfield, and 3, 7 and 10 the skill slots.
TEST(TeamAutoEdit, EachEmphasisGivesItsTeam) {
    // With the stress on shooting, 14 and 13 take slots 10 and 11, then 12 to 9 the midfield, 8 to
    // 5 the defence and 4 the goal. The leader is the strongest bond within the eleven, and a tie
    // goes to the earlier slot: 3 is benched, 6 stands in slot 4 and 12 in slot 6, so 6 leads.
    const std::tuple<const char*, Ids, int> cases[] = {
        {"シュート重視", {4, 8, 7, 6, 5, 12, 11, 10, 9, 14, 13, 3, 2, 1}, 6},
        {"ドリブル重視", {11, 1, 2, 3, 4, 7, 8, 9, 10, 5, 6, 12, 13, 14}, 3},
        {"パス重視", {7, 12, 6, 14, 11, 8, 2, 10, 4, 5, 13, 1, 9, 3}, 12},
        {"ディフェンス重視", {11, 8, 5, 2, 13, 10, 7, 4, 1, 12, 9, 6, 3, 14}, 12},
    };
    Journey game(FixedRoster());
    for (const auto& [emphasis, places, leader] : cases) {
        AutoEdit(game, emphasis);
        EXPECT_EQ(Places(Team()), places) << emphasis;
        EXPECT_EQ(Team().leaderCharaId, leader) << emphasis;
    }
}

TEST(TeamAutoEdit, ASkillTakesASkillSlotAndDrawsTheBestToItsPosition) {
    Journey game(FixedRoster([](Server::Context& c) {
        using Skill = Master::MasterSkillRecord;
        // Each matching skill replaces the one before on member 1, so he ends with the last of
        // them.
        for (const auto& skill : c.tables.MasterSkill()->FindAll()) {
            if (skill->Type != Skill::TYPE_FIELD || skill->Target != Skill::TARGET_MY_TEAM_DF) continue;
            c.account.skills[skill->SkillId] = {.skillId = skill->SkillId};
            c.account.charas.at(1).fieldSkillId2 = skill->SkillId;
        }
    }));
    AutoEdit(game, "シュート重視");
    // Member 1 is the worst shooter, yet his skill puts him in skill slot 10. As it strengthens
    // defenders, 14 to 11 move into slots 2 to 5.
    EXPECT_THAT(Places(Team()), ElementsAre(5, 14, 13, 12, 11, 9, 8, 7, 6, 1, 10, 4, 3, 2));
}

TEST(TeamAutoEdit, MobsFillUpASmallClub) {
    // The stored teams still name the members who have gone, and one has no leader.
    Journey game(FixedRoster([](Server::Context& c) {
        std::erase_if(c.account.charas, [](const auto& entry) { return entry.first > 8; });
        c.account.teams.at(1).leaderCharaId = 0;
        c.account.teams.at(2).leaderCharaId = 14;
    }));
    game.Tap("@ButtonLeader");
    game.Tap("@ButtonBack");
    AutoEdit(game, "シュート重視");
    // Eight members fill slots 10 and 11, the midfield, then 2 and 3. The three slots left get
    // mobs numbered by place, Mob + slot - 1, so slot 4 has Mob + 3. The bench stays empty.
    EXPECT_THAT(Places(Team()), ElementsAre(Mob, 2, 1, Mob + 3, Mob + 4, 6, 5, 4, 3, 8, 7, 0, 0, 0));
    game.Look("team-mobs");

    game.Tap("@ButtonLeader");
    game.Tap("@LeaderEdit/Slot1");
    game.Tap("決定");
    // Slot 1 holds a mob, and choosing him changes nothing: 3, with the strongest bond, still
    // leads.
    EXPECT_EQ(Team().leaderCharaId, 3);
    game.Tap("@ButtonPosition");
    game.Tap("決定");
    game.WaitForText("設定できません");
}

TEST(TeamEdit, NoPieceOverlapsAnotherInAnyFormation) {
    Journey game({.scene = SceneName::TeamEdit});
    const auto expectApart = [](const Node& board, int formationId) {
        for (int a = 1; a <= Domain::TeamSlotCount; ++a) {
            const Node& piece = *board.FindChild(fmt::format("Slot{}", a));
            const Vec2 place = piece.AnchoredPosition(), size = piece.Size();
            // The place is measured from the board's centre, so twice the distance plus the
            // piece's size must fit the board: a piece 80 wide at 260 needs 600.
            EXPECT_TRUE(glm::all(glm::lessThanEqual(2.0f * glm::abs(place) + size, board.Size()))) << formationId;
            for (int b = 1; b < a; ++b) {
                // Two pieces are clear of each other when their centres are a full piece apart on
                // either axis; touching edges pass. Taking b below a tests each pair once.
                const Vec2 apart = glm::abs(place - board.FindChild(fmt::format("Slot{}", b))->AnchoredPosition());
                EXPECT_TRUE(apart.x >= size.x || apart.y >= size.y) << formationId << ": " << a << " and " << b;
            }
        }
    };
    for (const int formationId : Tables().MasterFormation()->GetFormationIdList()) {
        TeamResponse team = Team();
        team.formationId = formationId;
        // The formation is put straight into the client's store, and entering the scene again
        // draws it.
        Store().TeamList()->UpdateTeam(team);
        game.Goto(SceneName::TeamEdit);
        game.Look(fmt::format("team-formation-{}", formationId));
        expectApart(*Find("Page1").FindDescendant("Board"), formationId);
        game.Tap("@ButtonFormation");
        expectApart(*Find("FormationEdit").FindChild("Current/Board"), formationId);
    }
}

TEST(TeamEdit, TheLessonLeadsThroughTheFormationsAndOut) {
    Journey game(
        {.scene = SceneName::TeamEdit, .prepare = [](Server::Context& c) { c.account.tutorialProgress = -1; }});
    const auto read = [&](int first, int last) {
        for (int index = first; index <= last; ++index) {
            game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(-1, index));
            // The buttons a player could press now, each name cut at its first space, are compared
            // below; formations count too, so one left open to her during the lesson would show.
            game.RunFrames(6);  // a reader's moment: a tap sooner would not take her on
            game.Tap("@TapArea");
        }
    };
    const auto usable = [&] {
        std::vector<std::string> names;
        for (const std::string& button : game.Buttons())
            if (button.starts_with("@Button") || button.starts_with("@Formation"))
                names.push_back(button.substr(0, button.find(' ')));
        return names;
    };
    read(1, 6);
    game.Look("team-lesson-formation");
    EXPECT_THAT(usable(), ElementsAre("@ButtonFormation", "@ButtonTips"));
    game.Tap("@ButtonFormation");
    read(7, 9);
    game.Look("team-lesson-back");
    EXPECT_THAT(usable(), ElementsAre("@ButtonBack"));
    // Her arrow comes from below onto the back button at the window's corner, its picture whole in the window, on the
    // formations and on the team list alike.
    const auto expectWholeOnTheBackButton = [&] {
        // The arrow moves, so its place and angle are measured once everything is at rest.
        ComeToRest(game);
        ExpectArrowTipOn(Named("ButtonBack"), "the back button");
        EXPECT_EQ(ArrowDegrees(), 90);
        EXPECT_THAT(LessonFaults(game), Not(Contains(ResultOf(IsTheArrowOutOfTheWindow, true))));
    };
    expectWholeOnTheBackButton();
    game.Tap("@ButtonBack");
    expectWholeOnTheBackButton();
    EXPECT_THAT(usable(), ElementsAre("@ButtonBack", "@ButtonTips"));
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::End);
    // The formations were opened but nothing was changed, so the lesson ends without a save.
    EXPECT_EQ(Saves(game), 0);
}

}  // namespace
}  // namespace Orvane::Testing
