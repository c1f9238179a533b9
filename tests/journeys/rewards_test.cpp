// The login bonus, the present box, the challenges and the item screen, played by taps.
#include "server/shared/rewards.h"
#include "config/define.h"
#include "config/scene_name.h"
#include "core/objects/object_sprite.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume.h"
#include "domain/chara/skill.h"
#include "domain/clubroom/global_menu.h"
#include "domain/common/sources.h"
#include "domain/reward/item.h"
#include "domain/reward/post.h"
#include "domain/story/adv.h"
#include "domain/user/account.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/rewards/challenges/challenge_scene.h"
#include "features/rewards/items/item_scene.h"
#include "features/rewards/items/item_views.h"
#include "features/rewards/loginbonus/login_bonus_scene.h"
#include "features/rewards/present/post_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/user_tables.h"
#include "server/shared/challenges.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/matches.h"
#include "tools/harness/game/match_games.h"
#include "tools/harness/game/screens.h"
#include "tools/harness/game/trips.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Domain::Store;
using Server::Context;

constexpr int FirstRound = 1010101;
// The club room's first-visit steps that are behind the coach.
constexpr int NameMark = 1, GuideMark = 3;
// The id under which the item list keeps シュートの教本. The won-match test takes that present by its
// name and then looks it up by this number, so the two have to stay a pair.
constexpr int ShootBook = 4;
// In seconds, the unit of the harness's clock. Sixteen of them make 57600, which brings a start at
// noon to 04:00 on the next morning.
constexpr int Hour = 3600;
// 04:00 on the morning after the harness's start.
constexpr int64_t NextMorning = Game::StartTime + 16 * Hour;

// Passed as a journey's preparation, so that it runs on the server's account before the game
// starts and a beginner is met by the login bonus instead of a tutorial step.
void TutorialOver(Context& context) { context.account.tutorialProgress = TutorialProgress::End; }

// The game waits in the background until then.
void LeaveUntil(Game& game, int64_t time) {
    // The order matters: the clock is moved between the pause and the return, so that the game
    // meets the new time as time spent in the background and not as a jump between two running
    // frames.
    game.GetEngine().Pause(true);
    game.SetClock(time);
    game.GetEngine().Pause(false);
}

// Taps through the challenge screen's guide.
void FollowTheChallengeGuide(Game& game) {
    game.WaitForScreen(SceneName::Challenge);
    // The step has two messages, counted from 1 as the message table counts them. A third one in
    // the table would need a longer loop here, or the wait for the tutorial's end below would not
    // be met.
    for (int message = 1; message <= 2; ++message) {
        const std::string text =
            Domain::Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Challenge, message);
        // Waits for the message's first line alone. A message without a line break works too: find
        // then gives npos, and substr(0, npos) is the whole text.
        game.WaitForText(text.substr(0, text.find('\n')));
        game.RunFrames(6);  // a reader's moment: a tap sooner would not take her on
        game.Tap({0, -100});
    }
    // This is the game's own record of the tutorial. The callers check the server's account
    // afterwards, so that both sides are known to agree.
    game.WaitUntil("the end of the tutorial", [] { return Store().UserTutorial()->IsTutorialEnd(); });
}

// A fresh install's opening leads to the practice lessons first (practice_lesson_test.cpp); this is the tutorial's end.
TEST(Rewards, TheTutorialsLastStepTakesItToItsEndAndTheClubRoomsFirstVisit) {
    // The account is put on the tutorial's last step before the game starts, so the opening leads
    // straight to the challenge screen and no tap is needed to get there.
    Journey game({.player = StartAs::Beginner,
                  .prepare = [](Context& c) { c.account.tutorialProgress = TutorialProgress::Challenge; }});
    game.WaitForScreen(SceneName::Challenge);
    game.WaitForText("チャレンジを達成すると");
    game.Look("challenge_tutorial");
    FollowTheChallengeGuide(game);
    // Read from the server's account, while the guide above waited for the game's own store: the
    // end of the tutorial must have been sent and not just shown.
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::End);

    game.Tap("@ButtonBack");
    // ElementsAre asks for exactly these two titles in this order, so a third bonus, a missing one
    // or a swap of the two fails here.
    EXPECT_THAT(TakeLoginBonuses(game), ElementsAre("ログインボーナス 1日目！", "はじめての20日間 1日目！"));
    // The club room's first visit: the coach's name, and the way to the story.
    game.Tap("決定");
    game.Tap("わかった");
    // The menu is opened last because it can answer only once the first visit's steps no longer
    // hold the screen.
    game.Tap("@ButtonMenu");
    game.WaitFor("@MenuHelp");
}

TEST(Rewards, TheClubRoomsChallengeButtonLeadsToTheTutorialsLastStep) {
    Journey game({.player = StartAs::Beginner, .prepare = [](Context& c) {
                      c.account.tutorialProgress = TutorialProgress::ChallengeButton;
                      // With both marks already saved, the steps for the coach's name and the way
                      // to the story do not come up, and the first words in the club room are
                      // those of the tutorial's own guide.
                      c.account.saveIds = {NameMark, GuideMark};
                  }});
    // The club room's guide says her words first, and then points at the button.
    for (int message = 1; message <= 2; ++message) {
        const std::string text =
            Domain::Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::ChallengeButton, message);
        game.WaitForText(text.substr(0, text.find('\n')));
        game.RunFrames(6);  // a reader's moment: a tap sooner would not take her on
        game.Tap({0, -100});
    }
    // Up to here a tap on a free point was enough to go on. Now the named button itself has to be
    // tapped, and it must open the challenge screen, whose guide is then followed to its end.
    game.Tap("@ButtonChallenge");
    FollowTheChallengeGuide(game);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::End);
    // The preparation counted no match, so no reward is waiting and the button for taking them
    // together must not answer.
    EXPECT_FALSE(game.CanTap("まとめて受け取る"));
}

TEST(Rewards, ReceivingAllTakesTheFirstLinkOfEachChainAndTheNextIsThenOffered) {
    Journey game({.scene = "", .prepare = [](Context& c) {
                      // Three matches fulfil the challenge of one match and also the next link,
                      // that of three. The game starts with both conditions met, which shows
                      // whether the second link is held back until the first has been received.
                      for (int match = 0; match < 3; ++match) Server::CountMatch(c);
                  }});
    game.Goto(SceneName::Challenge);
    game.Tap("まとめて受け取る");
    game.WaitForText("以下のものをポストに送りました");
    // The request names challenge 1 alone, although the three matches would already do for the
    // link after it.
    EXPECT_EQ(game.LastRequest("challenge/receive_all").request["challengeIds"].AsString(), "1");
    game.Tap("閉じる");
    // The button comes back because the newly offered link is complete from the start, with three
    // matches out of three.
    game.WaitFor("まとめて受け取る");
    EXPECT_TRUE(game.Shows("試合を3回しよう"));
    // One challenge can be received again. A number that had merely been lowered by one for the
    // link just taken would leave nothing here.
    EXPECT_EQ(Store().GlobalMenu()->GetChallengeNumText(), "1");
}

// The practice match played as a player plays it: its games on the field, and the trip's taps to it and back.
bool PlaysThePracticeMatch(Game& game) {
    // On the field the match is played by the chain's moves, and on other screens the trip's own
    // act takes over. The trip is looked up afresh, so the act is the original one and not this
    // function, which the test puts into its own copy; otherwise it would call itself without end.
    if (Scenes::ActiveName() == SceneName::SoccerGame) return MovesOnInTheChain(game);
    return FindTrip("practice-match").act(game);
}

// "勝っても負けても数えられます": a practice match against a rival, played by taps from the club room to its result
// and back, is the day's first match and the week's first, and is counted once.
TEST(Rewards, APracticeMatchCountsForTheDaysAndTheWeeksMatchChallenges) {
    Journey game;
    Trip trip = FindTrip("practice-match");
    trip.act = PlaysThePracticeMatch;
    Pursue(game, trip);
    // One end of a match was reported, so the counts of 1 checked below cannot come from two
    // reports of the same match.
    EXPECT_EQ(game.Http().CountOf("soccer_game/end"), 1);

    game.Tap("@ButtonChallenge");
    game.WaitForScreen(SceneName::Challenge);
    game.WaitForText("試合を1回しよう");
    EXPECT_TRUE(game.Shows("1回/1回"));
    EXPECT_TRUE(game.CanPress("まとめて受け取る"));
    game.Look("challenge_after_a_practice_match");
    // The other tab keeps a separate count of the same match: one of one for the day, and one of
    // five for the week.
    game.Tap("ウィークリー");
    game.WaitForText("試合を5回しよう");
    EXPECT_TRUE(game.Shows("1回/5回"));
}

TEST(Rewards, TheStampedGridComesOnceAGameDayAndAgainAfterFour) {
    Journey game({.player = StartAs::Beginner, .prepare = TutorialOver});
    const auto scene = Scenes::Find<Scene::LoginBonusScene>();
    ASSERT_TRUE(scene);
    game.WaitForScreen(SceneName::LoginBonus);
    // The screen holds two bonuses, each with its own grid: index 0 is the round of seven days
    // seen here, and index 1 is the one of twenty days.
    const auto& grid = scene->ContentViews().at(0)->ContentsScrollManager();
    EXPECT_EQ(grid.ObjectNum(), 7);
    const auto first = grid.GetObjectFromObjectIndex<View::LoginBonus::LoginBonusObjectView>(0);
    // The image is on while the first day's gift is being given. On the next day the same cell is
    // expected to have its got flag set and this image off.
    EXPECT_TRUE(first->GetImage().IsActiveSelf());
    EXPECT_EQ(scene->ContentViews().at(0)->Message(),
              "1日目のログインボーナスにより\n<color=#ff40ff>Sスター(無償) 10個</color>を獲得しました！");
    game.Look("login_bonus");
    // Each of the two grids holds the screen for a frame between two of its pooled cells.
    EXPECT_EQ(scene->HeldFrames(Core::DesignedHold::LoginBonusGridCell), 2 * (Scene::LoginBonusScene::PoolCells - 1));
    // Holds are counted by kind, so a frame booked under the wrong kind would turn up here even if
    // the grid's own count were right.
    EXPECT_EQ(scene->HeldFrames(Core::DesignedHold::StoryManifestLine), 0);
    EXPECT_THAT(TakeLoginBonuses(game), SizeIs(2));
    EXPECT_EQ(Store().LoginBonusNextTime(), NextMorning);

    game.Goto(SceneName::Clubroom);
    // One second short of the morning, a new visit to the club room must stay there. Together with
    // the visit after the next change of clock, this pins the turn of the day from both sides.
    LeaveUntil(game, NextMorning - 1);
    game.Goto(SceneName::Clubroom);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Clubroom);

    // A second past it: the game's clock is set from the server's replies in whole seconds, and so may be up to a
    // second behind the device's.
    LeaveUntil(game, NextMorning + 1);
    game.Goto(SceneName::Clubroom);
    // Looked up again, because the bonus screen of the first day has ended and its scene and cells
    // cannot be used for the second.
    const auto nextDay = Scenes::Find<Scene::LoginBonusScene>();
    ASSERT_TRUE(nextDay);
    const auto& nextGrid = nextDay->ContentViews().at(0)->ContentsScrollManager();
    const auto got = nextGrid.GetObjectFromObjectIndex<View::LoginBonus::LoginBonusObjectView>(0);
    EXPECT_TRUE(got->Content()->GotFlag());
    EXPECT_FALSE(got->GetImage().IsActiveSelf());
    game.Look("login_bonus_next_day");
    EXPECT_THAT(TakeLoginBonuses(game), ElementsAre("ログインボーナス 2日目！", "はじめての20日間 2日目！"));
    // Two bonuses on each of two days, with every gift sent to the present box: 2 x 2 = 4
    // presents.
    EXPECT_EQ(game.Account().posts.size(), 4);
}

TEST(Rewards, TheDaysBelowTheGridAreReachedByWheelOrDragAndOnlyATapMovesOn) {
    Journey game({.player = StartAs::Beginner, .prepare = TutorialOver});
    game.WaitForScreen(SceneName::LoginBonus);
    // The scene is already the active one while the cover is still over it, so the test waits for
    // the cover to go before it makes the first tap.
    game.WaitUntil("the end of the switch", Game::IsUncovered);
    const auto scene = Scenes::Find<Scene::LoginBonusScene>();
    game.Tap("@ButtonNext");
    game.RunFrames(20);
    const auto twentyDays = scene->ContentViews().at(1);
    ASSERT_TRUE(twentyDays->GetNode().IsActiveSelf());
    const View::ScrollManager& grid = twentyDays->ContentsScrollManager();
    ASSERT_EQ(grid.ObjectNum(), 20);
    // Indexes count from 0, so 19 is the twentieth day. The cell is held here and must become
    // tappable once the grid has been scrolled to its end.
    const auto lastDay = grid.GetObjectFromObjectIndex<View::LoginBonus::LoginBonusObjectView>(19);
    // The scroll rate runs from 0 at the top to 1 at the bottom, so the grid opens on its first
    // days.
    EXPECT_FLOAT_EQ(grid.GetScrollRate(), 0);
    game.Look("login_bonus_first_days");
    // Every day tells how many it gives, the costume of the seventh too.
    for (int day = 0; day < 20; ++day) {
        const Node& count = *grid.GetObjectFromObjectIndex(day)->FindChild("Num");
        // The streamed number is the day counted from 1, since the addition binds before the
        // stream operator: a fault at index 6 is reported as day 7.
        EXPECT_TRUE(count.IsActiveSelf()) << day + 1;
        EXPECT_THAT(count.Get<Text>().GetText(), EndsWith(" 個")) << day + 1;
    }
    EXPECT_EQ(grid.GetObjectFromObjectIndex(6)->FindChild("Num")->Get<Text>().GetText(), "1 個");

    game.Wheel(-6, grid.GetNode());
    ComeToRest(game);
    EXPECT_FLOAT_EQ(grid.GetScrollRate(), 1);
    EXPECT_TRUE(game.CanTap(lastDay->GetNode()));
    game.Look("login_bonus_last_days");

    const Vec2 middle = game.WaitFor(grid.GetNode());
    // The finger goes 300 down the screen and the grid's content goes with it, back to its top.
    // The checks that follow make sure that letting go at the end was not taken for a tap, which
    // would have left this bonus.
    game.Drag({middle.x, middle.y}, {middle.x, middle.y - 300});
    ComeToRest(game);
    EXPECT_FLOAT_EQ(grid.GetScrollRate(), 0);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::LoginBonus);
    EXPECT_TRUE(twentyDays->GetNode().IsActiveSelf());

    // A tap on the grid, like one anywhere else, moves on: here past the last bonus.
    game.Tap(*grid.GetObjectFromObjectIndex(0));
    game.WaitForScreen(SceneName::Clubroom);
}

TEST(Rewards, ALatePictureLandsOnlyOnTheDayThatItsCellStillShows) {
    Journey game({.player = StartAs::Beginner, .prepare = TutorialOver});
    game.WaitForScreen(SceneName::LoginBonus);
    ComeToRest(game);
    const auto scene = Scenes::Find<Scene::LoginBonusScene>();
    const auto& grid = scene->ContentViews().at(0)->ContentsScrollManager();
    const auto cell = grid.GetObjectFromObjectIndex<View::LoginBonus::LoginBonusObjectView>(0);
    const auto stars = cell->Content();
    const Shared<Sprite> starIcon = cell->ObjectImage().GetSprite();
    // Without a picture to begin with, the comparison at the end could pass with two empty sprites
    // and prove nothing.
    ASSERT_TRUE(starIcon);
    // The cell is given a day whose picture has not been loaded yet, and its own again while that is on its way.
    constexpr int UnseenGift = 101;
    cell->SetContents(MakeShared<View::LoginBonus::LoginBonusContent>(
        9, false, false,
        WebAPI::MasterLoginBonusContentResponse{
            .loginBonusId = 1, .loginDay = 9, .objectType = 4, .objectId = UnseenGift}));
    // Only the start of the loading is made here. No frame is run before the cell gets its old
    // content back, so the picture of day 9 arrives when the cell is already showing day 1 again.
    scene->StartRoutine(cell->LoadAsset());
    cell->SetContents(stars);
    ComeToRest(game);
    EXPECT_EQ(cell->ObjectImage().GetSprite(), starIcon);
}

TEST(Rewards, AWonMatchsChallengeGoesByThePresentBoxToTheItemScreen) {
    Journey game({.scene = "", .prepare = [](Context& c) { SetStatuses(c, 9999, 9999, 9999, 9999); }});
    game.StartMatch(FirstRound);
    PlayMatch(game);
    game.Goto(SceneName::Clubroom);
    EXPECT_EQ(Store().GlobalMenu()->GetChallengeNumText(), "1");

    game.Tap("@ButtonChallenge");
    game.WaitForScreen(SceneName::Challenge);
    game.Look("challenge");
    // A count that has gone stale, as the hub's can, is counted afresh rather than lowered by one.
    Store().GlobalMenu()->UpdateChallengeNum(3, true);
    game.Tap("受け取る");
    game.WaitForText("以下のものをポストに送りました");
    game.Look("challenge_received");
    // The stale 3 lowered by one would read 2. Counted afresh it is 0, as the next link needs
    // three matches and one has been played, and a count of 0 is shown as an empty text.
    EXPECT_EQ(Store().GlobalMenu()->GetChallengeNumText(), "");
    EXPECT_TRUE(game.Shows("試合を3回しよう"));
    game.Tap("閉じる");
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);

    game.Tap("@ButtonPost");
    game.WaitForScreen(SceneName::Post);
    game.Look("post");
    game.Tap("シュートの教本");
    game.WaitForText("シュートの教本 1個を\n受け取りますか？");
    game.Look("post_confirm");
    game.Tap("受け取る");
    game.WaitForText("以下のものを受け取りました");
    game.Tap("閉じる");
    EXPECT_EQ(Store().ItemList()->GetNum(ShootBook), 1);
    // The box held the challenge's reward alone, so its badge is empty after this one present is
    // taken.
    EXPECT_EQ(Store().GlobalMenu()->GetPostNumText(), "");

    game.Goto(SceneName::Item);
    const auto items = Scenes::Find<Scene::ItemScene>()->ListView();
    EXPECT_THAT(items->CategoryList(ObjectType::Item), Contains(ShootBook));
}

TEST(Rewards, ReceivingAllLeavesACappedPresentAndSaysSo) {
    Journey game({.scene = "", .prepare = [](Context& c) {
                      // The stock has room for 2 more of item 1, and the first present brings 5.
                      // It is refused whole, not taken in part, which is why one present of the
                      // three is left at the end.
                      c.account.items[1] = Limits::Item - 2;
                      Server::SendPresent(c, {ObjectType::Item, 1, 5}, "多すぎる差し入れ");
                      Server::SendPresent(c, {ObjectType::MP, 0, 100}, "MPのおすそわけ");
                      Server::SendPresent(c, {ObjectType::SStar, 0, 20}, "運営からのおわび", 0);
                  }});
    game.Goto(SceneName::Post);
    EXPECT_TRUE(game.Shows("3 / 200"));
    EXPECT_TRUE(game.Shows("+1"));
    EXPECT_TRUE(game.Shows("上限のため受け取れません"));
    game.Look("post_capped");
    game.Tap("一括受け取り");
    game.Tap("受け取る");
    // Two dialogs come one after the other, first what was received and then the notice of what
    // was not. Each has to be closed for the next step to be reached.
    game.WaitForText("以下のものを受け取りました");
    game.Look("post_received");
    game.Tap("閉じる");
    game.WaitForText("受け取れなかったものがありました");
    game.Look("post_not_received");
    game.Tap("閉じる");
    game.RunFrames(15);
    // Three presents less the two that could be taken. As the one left is still over the limit,
    // the button for taking all has nothing to do and must not answer.
    EXPECT_TRUE(game.Shows("1 / 200"));
    EXPECT_TRUE(game.Shows("多すぎる差し入れ"));
    EXPECT_FALSE(game.CanTap("一括受け取り"));

    game.Tap("受け取り履歴");
    game.WaitForText("運営からのおわび");
    game.Look("post_history");
}

TEST(Rewards, ANewMemberFromThePresentBoxOpensTheFirstSquaresOfHisMaps) {
    Journey game({.scene = "", .prepare = [](Context& c) {
                      // The last of the playable members is one whom the harness's usual account
                      // does not have yet, so the present brings a new member and not a second
                      // copy.
                      const auto playable = c.tables.MasterChara()->FindPlayableCharaList();
                      Server::SendPresent(c, {ObjectType::Chara, playable.back()->CharaId, 1}, "入部の知らせ");
                  }});
    game.Goto(SceneName::Post);
    game.Tap("一括受け取り");
    game.Tap("受け取る");
    // A member is not counted among the things received, so no list of them comes first.
    game.WaitForText("オルヴァネマップのマスが開放されました");
    EXPECT_FALSE(game.Shows("以下のものを受け取りました"));
    game.Look("post_bond_map");
    // The path names the panel as well as its button, so a close button of another panel cannot be
    // tapped in its place.
    game.Tap("@OrvaneMapAutoOpen/ButtonClose");
    game.RunFrames(15);
    EXPECT_FALSE(game.Shows("オルヴァネマップのマスが開放されました"));
    EXPECT_TRUE(game.Shows("0 / 200"));
}

TEST(Rewards, AReceivedNumberThatTheScreenNeverListedIsPassedOver) {
    Journey game({.scene = ""});
    game.Goto(SceneName::Post);
    const auto scene = Scenes::Find<Scene::PostScene>();
    // The reply is handed to the screen directly, with a number that is in no present of the box,
    // and Complete runs the routine to its end. The number must be skipped without a fault being
    // logged.
    game.Complete(scene->ReceivePost({.receivedNos = {4242}, .userMP = -1, .updateExchangePoint = -1}));
    EXPECT_THAT(game.LoggedFaults(), IsEmpty());
}

TEST(Rewards, TheItemScreenFiltersCostumesAndComesBackToTheirTab) {
    Journey game({.scene = ""});
    // Held as a value and not by reference, so it is a copy of the order before the item screen
    // has sorted anything.
    const auto skillsBefore = Store().SkillList()->GetSkills();
    game.Goto(SceneName::Item);
    const auto scene = Scenes::Find<Scene::ItemScene>();
    const auto items = scene->ListView();
    // The list of the user's skills keeps its order; the screen sorts a copy.
    EXPECT_EQ(Store().SkillList()->GetSkills(), skillsBefore);

    game.Tap("衣装");
    game.Tap("@CharaFilter");
    const std::string name = Domain::Tables().MasterCharaProfile()->GetCharaName(2);
    game.Tap(name);
    game.RunFrames(10);
    EXPECT_EQ(items->Filter(ObjectType::Costume), 2);
    std::vector<int> shown = items->Entries();
    // The entries may hold zeros, which are no costume ids. They are taken out first, because the
    // loop below looks up each remaining entry in the costume table.
    std::erase(shown, 0);
    // An empty list would let the loop pass without checking a single costume.
    ASSERT_FALSE(shown.empty());
    for (const int id : shown) EXPECT_EQ(Domain::Tables().MasterCostume()->Find(id)->charaId, 2) << id;
    game.Look("items_filtered");

    game.Tap(items->Grid().GetObjectFromObjectIndex<View::Item::ItemView>(0)->GetNode());
    game.WaitForText("衣装を変える");
    game.Look("items_detail");
    game.Tap("衣装を変える");
    game.WaitForScreen(SceneName::Costume);
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Item);
    // The scene is looked up again, since the way to the costume screen and back ended the first
    // one. The tab must therefore have been remembered outside the old list view.
    EXPECT_EQ(Scenes::Find<Scene::ItemScene>()->ListView()->SelectCategory(), ObjectType::Costume);
}

TEST(Rewards, EachCategoryKeepsWhereItWasScrolledTo) {
    Journey game({.scene = ""});
    game.Goto(SceneName::Item);
    const auto items = Scenes::Find<Scene::ItemScene>()->ListView();
    game.Tap("スキル");
    items->Grid().SetScrollPos(0.6f);
    game.Tap("差し入れ");
    // The place scrolled to belongs to the category: a first look at this one starts at its top,
    // not at the 0.6 of the skills.
    EXPECT_FLOAT_EQ(items->Grid().GetScrollRate(), 0);
    game.Tap("スキル");
    EXPECT_NEAR(items->Grid().GetScrollRate(), 0.6f, 0.01f);
}

// The item screen lets go of its object pictures as it ends, but its list goes on gliding under the cover until the
// next screen is there: the cells it fills then ask for nothing.
TEST(Rewards, AListStillGlidingAsItsScreenEndsAsksForNoPictures) {
    Journey game({.scene = ""});
    game.Goto(SceneName::Item);
    game.Tap("衣装");
    const auto items = Scenes::Find<Scene::ItemScene>()->ListView();
    // The grid needs more entries than fit on the screen at once, so that the jump to its end
    // below makes cells take new content.
    ASSERT_GT(items->Grid().ObjectNum(), 40);
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
    // The moment wanted lies between two events: the pictures' owner is already gone, while the
    // item scene, checked on the next line, is still there.
    game.WaitUntil("the end of the screen", [] { return Core::ObjectSprite::IsInstanceNull(); });
    ASSERT_TRUE(Scenes::Find<Scene::ItemScene>());
    items->Grid().SetScrollPos(1);
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_THAT(Faults::Logged(), IsEmpty());
}

TEST(Rewards, ALatePictureLandsOnlyOnThePanelThatStillShowsItsObject) {
    Journey game({.scene = ""});
    game.Goto(SceneName::Item);
    const auto detail = Scenes::Find<Scene::ItemScene>()->DetailView();
    const auto costumes = Store().CostumeList()->GetCostumes();
    const int first = costumes.at(1)->CostumeId(), second = costumes.at(2)->CostumeId();
    // The second's picture is at hand, so it is shown at once, and the first's comes after it.
    detail->Open(ObjectType::Costume, second);
    ComeToRest(game);
    detail->Open(ObjectType::Costume, first);
    // No frame is run between these two calls, so the first costume's picture is still on its way
    // when the panel turns back to the second.
    detail->Open(ObjectType::Costume, second);
    ComeToRest(game);
    const Image& picture = detail->GetNode().FindDescendant("Costume")->FindDescendant("Picture")->Get<Image>();
    EXPECT_EQ(picture.GetSprite(),
              Core::ObjectSprite::Instance()->GetSprite(ObjectType::Costume, second, ImageSize::Format::Normal));
}

TEST(LoginBonusRecords, TheDayGoesRoundTheLongestRowAndABonusWithoutRowsHasADayOfOne) {
    using Domain::LoginBonus::MasterLoginBonus;
    std::vector<MasterLoginBonus::ContentResponse> rows;
    for (int day = 1; day <= 10; ++day) rows.push_back({.loginBonusId = 1, .loginDay = day});
    rows.push_back({.loginBonusId = 2, .loginDay = 0});
    // The first bonus states 7 days but has rows up to day 10, and the rows decide. The second has
    // a single row for day 0 and the third has none, which give a last day of 0 and of -1.
    const MasterLoginBonus ten({.loginBonusId = 1, .maxDayNum = 7}, rows), broken({.loginBonusId = 2}, rows),
        empty({.loginBonusId = 3}, rows);
    // With ten days in a round, day 10 is still the tenth, day 11 starts again at 1, and day 15 is
    // the fifth of the second round.
    for (const auto& [loginDay, day] : {std::pair(1, 1), {10, 10}, {11, 1}, {15, 5}})
        EXPECT_EQ(ten.DayOfCycle(loginDay), day) << loginDay;
    EXPECT_EQ(broken.GetMaxLoginDay(), 0);
    // A last day of 0 or -1 cannot serve as the length of a round, so both bonuses answer day 1
    // whatever the login day.
    EXPECT_EQ(broken.DayOfCycle(5), 1);
    EXPECT_EQ(empty.GetMaxLoginDay(), -1);
    EXPECT_EQ(empty.DayOfCycle(5), 1);
}

TEST(LoginBonusRecords, OnlyDefinedBonusesThatAskToBeShownAreShown) {
    // Four bonuses were updated. Number 9 has no definition and number 2 has its display window at
    // 0, so 1 and 3 are left, in the order of the updates.
    WebAPI::LoginBonusExecuteAPIResponse reply{.status = 1,
                                               .updateLoginBonusResponses = {{.loginBonusId = 1},
                                                                             {.loginBonusId = 9},
                                                                             {.loginBonusId = 2},
                                                                             {.loginBonusId = 3}},
                                               .masterLoginBonusResponses = {{.loginBonusId = 1, .displayWindow = 1},
                                                                             {.loginBonusId = 2, .displayWindow = 0},
                                                                             {.loginBonusId = 3, .displayWindow = 1}}};
    std::vector<int> shown;
    for (const auto& bonus : Domain::LoginBonus::ShownLoginBonuses(reply))
        shown.push_back(bonus.loginBonus->loginBonusId());
    EXPECT_THAT(shown, ElementsAre(1, 3));
    // The same reply with a status of 0 shows nothing, whatever bonuses it carries.
    reply.status = 0;
    EXPECT_THAT(Domain::LoginBonus::ShownLoginBonuses(reply), IsEmpty());
}

TEST(LoginBonusRecords, AMemberWhoIsNotInTheClubWearsTheBasicOutfit) {
    Journey game({.scene = ""});
    using View::LoginBonus::LoginBonusContentView;
    const auto playable = Domain::Tables().MasterChara()->FindPlayableCharaList();
    const int stranger = playable.back()->CharaId;
    ASSERT_FALSE(Store().CharaList()->GetChara(stranger));
    // An outfit of -1 means that none was asked for. For a member outside the club the id is then
    // made from his own, so that member 12 would get 120000; a club member, as the last check
    // shows, keeps the costume he is wearing.
    EXPECT_EQ(LoginBonusContentView::OutfitOf(stranger, -1).Id(), stranger * 10000);
    EXPECT_EQ(LoginBonusContentView::OutfitOf(1, 10601).Id(), 10601);
    EXPECT_EQ(LoginBonusContentView::OutfitOf(1, -1).Id(), Store().CharaList()->GetChara(1)->CostumeId());
}

}  // namespace
}  // namespace Orvane::Testing
