// The testers' overlay, played by taps: the pages for the story, stills, bond maps, events, login bonuses, rooms,
// skills, the rank and all data, each checked where a player sees its effect.
#include "config/scene_name.h"
#include "domain/bond_map/orvane_map.h"
#include "domain/chara/chara.h"
#include "domain/chara/skill.h"
#include "domain/common/sources.h"
#include "domain/event/event_map.h"
#include "domain/global_data.h"
#include "domain/match/soccer_end.h"
#include "domain/room/room_load.h"
#include "domain/story/adv.h"
#include "domain/story/cg.h"
#include "domain/story/story_user.h"
#include "domain/user/user.h"
#include "engine/core/scenes.h"
#include "engine/widgets/text.h"
#include "features/collection/album/album_scene.h"
#include "features/collection/album/album_views.h"
#include "features/debug/debug_progress_views.h"
#include "features/room/room_item_view.h"
#include "features/room/room_scene.h"
#include "master/tables/all_tables.h"
#include "server/shared/bond_maps.h"
#include "server/shared/episodes.h"
#include "server/shared/unlocks.h"
#include "tests/journeys/debug_menu_moves.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/matches.h"
#include "ui/widgets/animation_helpers.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Domain::Store;
using Domain::Tables;

// A veteran with the overlay, in the club room.
class InTheClubroom : public Journey {
public:
    // The extra preparation runs on the server's context after PastTheTutorial, so a test changes
    // an account that is already a veteran's. The default is an empty function, which would throw
    // if called, hence the check before the call. The constructor returns only once the club room
    // is up, so a test can open the overlay in its first line.
    explicit InTheClubroom(std::function<void(Server::Context&)> prepare = {})
        : Journey({.prepare =
                       [prepare](Server::Context& context) {
                           PastTheTutorial(context);
                           if (prepare) prepare(context);
                       },
                   .isDebug = true}) {
        WaitForScreen(SceneName::Clubroom);
    }
};

TEST(DebugPages, ClearingTheStoryOpensTheNextEpisodesInTheStoryMenu) {
    // The veteran has played the first chapter, and the second is open up to its first episode.
    InTheClubroom game;
    OpenPage(game, "Story");
    // Fill sends twelve backspaces before the text, so it replaces whatever a field holds only up
    // to twelve characters.
    Fill(game, "ClearStoryPartIdInputField", "1");
    Fill(game, "ClearStoryChapterIdInputField", "2");
    Fill(game, "ClearStoryEpisodeInputField", "2");
    game.Tap("ストーリークリア");
    game.WaitForText("ストーリーをクリア状態にしました(1,2,2)");
    game.Look("debug-story");
    // The ids are built from part, chapter and episode: 1, 02 and 01 give 10201. Clearing up to
    // episode 2 must also clear episode 1, and both sides have to agree: the client's store and
    // the server's account.
    for (const int storyId : {10201, 10202}) {
        EXPECT_TRUE(Store().StoryUser()->IsClearStory(storyId)) << storyId;
        EXPECT_EQ(game.Account().stories.at(storyId).clearFlag, 1) << storyId;
    }
    // Episode 3 is the upper bound. It stays uncleared, yet it is the one that the menu below must
    // newly offer.
    EXPECT_FALSE(Store().StoryUser()->IsClearStory(10203));

    // The club room's menu shows the story as it found it; the next visit shows the change.
    CloseMenu(game);
    game.Goto(SceneName::Clubroom);
    game.Tap("ストーリー");
    game.Tap("ストーリー第1部");
    game.Tap("第2章");
    // Waiting for the third episode first proves that the list is drawn. Without that, the missing
    // fourth episode would also pass on a list that is still empty.
    game.WaitForText("第3話");
    EXPECT_FALSE(game.Shows("第4話"));
    game.Look("debug-story-menu");
}

TEST(DebugPages, AScenarioPlayedFromThePageReturnsToTheClubroom) {
    InTheClubroom game;
    constexpr int Welcome = 101010100;
    OpenPage(game, "Adv");
    Fill(game, "PlayAdvIdInputField", std::to_string(Welcome));
    game.Tap("シナリオ再生");
    game.WaitForScreen(SceneName::Adv);
    // The scene must run the id that was typed and know that it is a debug play, so both are read
    // while the scene is still active.
    EXPECT_EQ(Store().Adv()->AdvId(), Welcome);
    EXPECT_TRUE(Store().Adv()->IsDebugPlay());
    // The number of taps a scenario needs is not fixed, so the loop goes on until the active scene
    // changes. Each round prefers the end button, then the skip button, and otherwise taps at the
    // origin to move the text on. Ten frames follow each tap so the scene can react. After 200
    // rounds the test stops and prints the texts and buttons on screen, instead of hanging.
    for (int taps = 0; Scenes::ActiveName() == SceneName::Adv; ++taps) {
        ASSERT_LT(taps, 200) << testing::PrintToString(game.Texts()) << testing::PrintToString(game.Buttons());
        if (game.CanTap("終了"))
            game.Tap("終了");
        else
            game.Tap(game.CanTap("スキップ") ? Target("スキップ") : Target(0, 0));
        game.RunFrames(10);
    }
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_TRUE(game.Account().scenarios.contains(Welcome));
}

TEST(DebugPages, AStillIsTakenBackAndReleasedAgainWithAStatusForEachStep) {
    InTheClubroom game;
    // A still of the first member's costume story, which the veteran has seen: the page names stills by their
    // costume.
    int still = 0;
    Shared<const Master::MasterCostumeRecord> costume;
    // A still's id holds its member, month, number and variant. A costume belongs to the still
    // when member, month and number agree. The loops don't stop at the first hit, so the last
    // matching pair is used, and both halves are set together so they can't drift apart.
    for (const int cgId : game.Account().cgIds) {
        const Domain::CGId parts(cgId);
        if (parts.CharaId() != 1) continue;
        for (const auto& row : Tables().MasterCostume()->FindByCharaId(parts.CharaId()))
            if (row->month == parts.Month() && row->no == parts.No()) std::tie(still, costume) = std::pair(cgId, row);
    }
    // With no match the costume stays null and the still 0, and the lines below would dereference
    // the null pointer.
    ASSERT_TRUE(costume);
    const Domain::CGId parts(still);
    const auto chara = Tables().MasterChara()->Find(parts.CharaId());

    OpenPage(game, "CG");
    // The dropdown entries read as id, colon, name. Building them from the master tables keeps the
    // test valid when a name changes there.
    game.Pick("ReleaseCharaDropdown", fmt::format("{}:{}", chara->CharaId, chara->Name));
    game.Pick("ReleaseCostumeDropdown", fmt::format("{}:{}", costume->costumeId, costume->name));
    Fill(game, "ReleaseCGDiffInputField", std::to_string(parts.Diff()));
    // The veteran owns this still, so taking it back comes first. The four presses then walk
    // through both states: owned, already gone, missing, already released. Reordering them would
    // change which status appears.
    game.Tap("CG未開放");
    game.WaitForText(fmt::format("CGを未開放にしました({})", still));
    EXPECT_FALSE(Store().CGList()->GetCG(still));
    EXPECT_FALSE(game.Account().cgIds.contains(still));
    game.Tap("CG未開放");
    game.WaitForText(fmt::format("開放されていませんでした({})", still));
    game.Look("debug-cg");
    game.Tap("CG開放");
    // The release messages pad the id to eight digits with zeros, while the two messages for
    // taking back print it plain.
    game.WaitForText(fmt::format("CGを開放しました(id:{:08})", still));
    EXPECT_TRUE(Store().CGList()->GetCG(still));
    EXPECT_TRUE(game.Account().cgIds.contains(still));
    game.Tap("CG開放");
    game.WaitForText(fmt::format("既に開放されていました(id:{:08})", still));
    // The variant that no story releases.
    Fill(game, "ReleaseCGDiffInputField", "99");
    game.Tap("CG開放");
    // The variant is the lowest part of the id, so subtracting the old one and adding 99 names the
    // same costume's still with another variant. From variant 1, the expected id is 98 higher.
    game.WaitForText(fmt::format("CGが存在しませんでした(id:{:08})", still - parts.Diff() + 99));
}

TEST(DebugPages, EmpAddedOnTheEventPageShowsOnTheEventMap) {
    constexpr int CupOpening = 400010000;
    // The scenario is marked as read on the server before the game starts, so enterTheCup can wait
    // for the event map right after the banner.
    InTheClubroom game([](Server::Context& context) { Server::MarkScenarioRead(context, CupOpening); });
    const auto enterTheCup = [&] {
        game.Tap("@ButtonMenu");
        game.Tap("@Banner1");
        game.WaitForScreen(SceneName::EventMap);
    };
    enterTheCup();
    // The first entry brings a bonus dialog that covers the map. It is closed before the points
    // are read, so the bonus is already part of the starting value.
    game.WaitForText("イベント参加ボーナスで獲得");
    game.Tap("閉じる");
    ASSERT_TRUE(Store().EventMapPoint());
    // Both values are read before the page is used, because the store's points change with the
    // command. The expected results are all counted from here: a start of 100 would have to end at
    // 350.
    const int eventId = Store().EventMapPoint()->EventId(), before = Store().EventMapPoint()->EMP();
    OpenPage(game, "Event");
    Fill(game, "AddEventIdInputField", std::to_string(eventId));
    Fill(game, "AddEMPInputField", "250");
    game.Tap("EMP加算");
    game.WaitForText(fmt::format("EMPを加算しました({}->{})", before, before + 250));
    EXPECT_EQ(game.Account().eventPoints.at(eventId), before + 250);
    EXPECT_EQ(Store().EventMapPoint()->EMP(), before + 250);
    CloseMenu(game);
    game.Goto(SceneName::Clubroom);
    enterTheCup();
    // The readout may not exist yet while the scene is being built, so its absence counts as not
    // ready and the check is repeated until the new sum is shown.
    game.WaitUntil("the readout", [&] {
        const Node* readout = Scenes::ActiveRoot().FindDescendant("EventMapPoint");
        return readout && readout->FindDescendant("Value")->Get<Text>().GetText() == std::to_string(before + 250);
    });
}

TEST(DebugPages, ALoginBonusReceivedAgainIsShownAtTheNextClubroom) {
    InTheClubroom game;
    OpenPage(game, "LoginBonus");
    // Pressing without a selection must be refused. The list is loaded on request, so the refresh
    // has to come before the pick.
    game.Tap("ログボ再受取");
    game.WaitForText("ログインボーナスが選択されていません");
    game.Tap("一覧更新");
    game.WaitForText("ログインボーナス一覧をロードしました");
    game.Pick("LoginBonusDropdown", "1:[1]ログインボーナス");
    game.Tap("ログボ再受取");
    game.WaitForText("【1】のログインボーナスをもう一度受け取れるようにしました");
    game.Look("debug-login-bonus");
    // A next time that is not later than now means that the bonus is due, which is what makes the
    // next visit lead to the bonus screen.
    EXPECT_LE(Store().LoginBonusNextTime(), game.Now());

    CloseMenu(game);
    game.Goto(SceneName::Clubroom);
    game.WaitForScreen(SceneName::LoginBonus);
}

TEST(DebugPages, ARoomItemAddedIsInTheRoomsListAfterTheNextSignIn) {
    InTheClubroom game;
    constexpr int Sofa = 10000008;
    const std::string name = Tables().MasterRoomItem()->Find(Sofa)->Name;
    // The account has no entry for an item it never owned, and at() would throw on it, so a
    // missing entry counts as zero.
    const int before = game.Account().roomItems.contains(Sofa) ? game.Account().roomItems.at(Sofa) : 0;
    OpenPage(game, "Room");
    game.Pick("RoomItemIdDropdown", fmt::format("{}:{}", Sofa, name));
    game.Tap("部屋アイテム加算");
    // The number field is still empty here, so the first press tests the refusal and must not add
    // to the count checked later.
    game.WaitForText("加算数が不正な値です");
    Fill(game, "RoomItemAddNumInputField", "3");
    game.Tap("部屋アイテム加算");
    game.WaitForText(fmt::format("部屋アイテム数を加算しました({})", before + 3));

    game.RestartIn(SceneName::Room);
    const auto room = Scenes::Find<Scene::RoomScene>();
    // The room data is fetched from the scene only after it reports ready.
    game.WaitUntil("the rooms", [&] { return room->IsReady(); });
    const auto load = room->GetRoomLoad();
    const auto& listed = load->RoomLoadItemDataList()->DataArray();
    const auto found = std::ranges::find_if(listed, [&](const auto& entry) { return entry->RoomItemId() == Sofa; });
    ASSERT_NE(found, listed.end());
    EXPECT_EQ((*found)->RoomItemNum(), before + 3);

    // In a room's edit mode the list offers what is not placed yet.
    game.Tap("@Chara1");
    // Both conditions matter: the view must show the first member's room, and nothing may cover
    // the screen, or the next tap could land on something else.
    game.WaitUntil("the room", [&] { return room->GetView()->ShownCharaId() == 1 && Game::IsUncovered(); });
    game.Tap("模様替え");
    game.WaitUntil("edit mode", [&] { return room->GetView()->GetMode() == Scene::RoomScene::Mode::Edit; });
    game.Tap("床の家具");
    game.RunFrames(10);
    // The cell is found by the item id in its view's data, since the name of the node doesn't tell
    // which item it shows.
    const Node* cell = Scenes::FindNode([](Node& node) {
        const auto* view = node.Find<View::Room::RoomItemListLayoutView>();
        return view && view->GetItemData().itemId == Sofa;
    });
    ASSERT_TRUE(cell);
    // The list shows the count still available for placing, so it is compared with RoomItemHaveNum
    // and not with the total checked above.
    EXPECT_EQ(cell->Find<View::Room::RoomItemListLayoutView>()->GetItemData().itemHaveNum, (*found)->RoomItemHaveNum());
    EXPECT_TRUE(game.Shows(fmt::format("{}個", (*found)->RoomItemHaveNum())));
    game.Look("debug-room-list");
}

TEST(DebugPages, ASkillAddedOnTheSkillPageCanBeChosenForItsMember) {
    // A field skill of the first member, which the coach lacks.
    int skillId = 0;
    // The lambda writes the chosen id back through its reference while the game is being
    // constructed. The variable is therefore declared before the game, so it is there for the
    // lambda and outlives it.
    InTheClubroom game([&](Server::Context& context) {
        // Skills in either of the member's two field slots are passed over, because erasing one of
        // those would leave the member equipped with a skill the coach doesn't own. Of the
        // remaining rows the last one wins.
        for (const auto& row : context.tables.MasterSkill()->FindAll())
            if (row->SkillId != 0 && row->CharaId == 1 && row->Type == Master::MasterSkillRecord::TYPE_FIELD &&
                context.account.charas.at(1).fieldSkillId1 != row->SkillId &&
                context.account.charas.at(1).fieldSkillId2 != row->SkillId)
                skillId = row->SkillId;
        context.account.skills.erase(skillId);
    });
    // Zero means that no row qualified, and the lookups below would then have no skill to work
    // with.
    ASSERT_NE(skillId, 0);
    const auto skill = Tables().MasterSkill()->Find(skillId);
    ASSERT_FALSE(Store().SkillList()->IsSkill(skill->SkillId));
    const auto chara = Tables().MasterChara()->Find(1);
    OpenPage(game, "Skill");
    game.Pick("AddFieldSkillCharaIdDropdown", fmt::format("{}:{}", chara->CharaId, chara->Name));
    game.Pick("AddFieldSkillIdDropdown", fmt::format("{}:{}", skill->SkillId, skill->Name));
    game.Tap("スキル追加");
    game.WaitForText("スキル加算値が不正な値です");
    Fill(game, "AddFieldSkillNumInputField", "2");
    game.Tap("スキル追加");
    // Two copies are added to a coach who had none. The first grants the skill and the second
    // counts as a duplicate, so the count goes from 0 to 1 and the name later carries "+1".
    game.WaitForText("スキルを追加しました(被り回数：0->1)");
    game.Look("debug-skill");
    ASSERT_TRUE(Store().SkillList()->IsSkill(skill->SkillId));
    EXPECT_EQ(Store().SkillList()->GetSkill(skill->SkillId)->DuplicateCount(), 1);

    CloseMenu(game);
    game.Goto(SceneName::Clubmember);
    game.Tap("@ButtonFieldSkill2");
    game.WaitForScreen(SceneName::Skill);
    game.WaitForText(skill->Name + "+1");
}

TEST(DebugPages, TheRankSetOnTheUserPageIsTheClubroomsRank) {
    InTheClubroom game;
    const int before = Store().User()->Rank();
    OpenPage(game, "User");
    Fill(game, "SetUserRankInputField", "30");
    game.Tap("監督ランク設定");
    game.WaitForText(fmt::format("監督ランクを設定しました({}->30)", before));
    EXPECT_EQ(Store().User()->Rank(), 30);
    // The rank change must also leave the former rank in PrevUser, so a screen can compare the
    // two.
    EXPECT_EQ(Store().PrevUser()->Rank(), before);
    EXPECT_EQ(game.Account().user.rank, 30);
    CloseMenu(game);
    game.Goto(SceneName::Clubroom);
    game.WaitForText("監督ランク");
    // The texts are kept in one variable because the iterators from the search and the end must
    // belong to the same list. The rank is the text directly after its label, so the end is
    // checked twice before that neighbour is read.
    const auto texts = game.Texts();
    const auto label = std::ranges::find(texts, "監督ランク");
    ASSERT_NE(label, texts.end());
    ASSERT_NE(label + 1, texts.end());
    EXPECT_EQ(*(label + 1), "30");
}

TEST(DebugPages, AllDataBringsTheLastMemberIntoTheClubAfterARestart) {
    InTheClubroom game;
    const auto playable = Tables().MasterChara()->FindPlayableCharaList();
    const int last = playable.back()->CharaId;
    // The test proves something only if the member is missing at first.
    ASSERT_FALSE(Store().CharaList()->GetChara(last));
    OpenPage(game, "Common");
    game.Tap("全データ追加");
    game.WaitForText("全データを追加しました。アプリを再起動してください。");
    game.RestartIn(SceneName::ClubMemberList);
    ASSERT_TRUE(Store().CharaList()->GetChara(last));
    const std::string fullName = Tables().MasterCharaProfile()->GetCharaName(last);
    bool isListed = false;
    // The member may be listed under any of the three tabs, so one hit is enough. Each tab gets
    // ten frames to fill before it is searched.
    for (const char* tab : {"@Tab_1", "@Tab_2", "@Tab_3"}) {
        game.Tap(tab);
        game.RunFrames(10);
        isListed = isListed || game.Shows(fullName);
    }
    EXPECT_TRUE(isListed);
}

TEST(DebugPages, TheMemoryToggleSwitchesTheStartUpObjectsDisplay) {
    Journey game({.player = StartAs::Visitor, .isDebug = true});
    game.WaitForScreen(SceneName::Title);
    game.WaitFor("@ButtonDebugMenuOpen");
    Node* bootLoader = Scenes::FindNode("BootLoader");
    ASSERT_TRUE(bootLoader);
    // The same component is checked through both presses, so the button has to switch it on and
    // off and not replace it.
    auto* memory = bootLoader->Find<View::AllocMem>();
    ASSERT_TRUE(memory);
    EXPECT_FALSE(memory->IsEnabled());
    EXPECT_FALSE(game.Shows("MEM "));
    game.Tap("@ButtonDebugMenuOpen");
    game.Tap("メモリ表示");
    EXPECT_TRUE(memory->IsEnabled());
    // The text follows the switch only when frames run, so two pass before the screen is checked,
    // here and after switching off.
    game.RunFrames(2);
    EXPECT_TRUE(game.Shows("MEM "));
    game.Look("debug-memory-display");
    game.Tap("メモリ表示");
    EXPECT_FALSE(memory->IsEnabled());
    game.RunFrames(2);
    EXPECT_FALSE(game.Shows("MEM "));
}

// The title downloads the tables and signs in; a jump away from it would cut that short, and every scene after it
// would read tables that are not there.
TEST(DebugPages, AJumpFromTheTitleIsRefusedAndItsPagesStayUnfilled) {
    Journey game({.player = StartAs::Visitor, .isDebug = true});
    game.WaitForScreen(SceneName::Title);
    game.Tap("@ButtonDebugMenuOpen");
    const auto overlay = Scenes::Find<Scene::DebugMenuScene>();
    // On the title the page's item view must have no root, which shows that the page was not
    // built.
    EXPECT_FALSE(
        overlay->GetNode().FindChild("Canvas/PanelDebugMenu/Page/Item")->Find<Scene::DebugMenuItemView>()->HasRoot());
    for (const char* button : {"シーン移動", "キャラビューア"}) {
        SCOPED_TRACE(button);
        game.Pick("DropdownSceneList", "Clubroom");
        game.Tap(button);
        game.WaitForText("タイトルからはシーン移動できません");
        // The message alone doesn't prove that the jump was dropped. Thirty frames give a wrongly
        // started scene change time to show itself.
        game.RunFrames(30);
        EXPECT_EQ(Scenes::ActiveName(), SceneName::Title);
    }
}

// The common commands are not the pages: on the title they act on the account that this device keeps, and the start
// goes on past the tutorial that was skipped there.
TEST(DebugPages, TheCommonCommandsActOnTheTitleOnTheKeptAccount) {
    Journey game({.player = StartAs::Beginner, .scene = "", .isDebug = true});
    // The restart puts a beginner, whose account already exists, back on the title, where the
    // commands below are pressed before any sign-in.
    game.Restart();
    game.WaitForScreen(SceneName::Title);
    game.Tap("@ButtonDebugMenuOpen");
    game.Tap("チュートリアルスキップ");
    game.WaitForText("チュートリアルをスキップしました(チュートリアル進行中の場合はアプリを再起動してください)。");
    Fill(game, "SetTimeSecInputField", "90");
    game.Tap("オフセット設定");
    game.WaitForText("タイムオフセットを設定しました(90秒)");
    game.Tap("全データ追加");
    game.WaitForText("全データを追加しました。アプリを再起動してください。");
    // Before the sign-in there is no user record, so the MP has nothing to start from: nothing is sent.
    game.ClearRequests();
    Fill(game, "AddMpInputField", "10");
    game.Tap("MP加算");
    // A request might leave some frames after the tap, so its absence is checked only after thirty
    // frames.
    game.RunFrames(30);
    EXPECT_THAT(game.Requests(), Not(Contains("debug/add_mp")));
    // The account is read before the start is tapped, so both values come from the title's
    // commands and not from the sign-in.
    const Server::Account account = game.Account();
    EXPECT_EQ(account.tutorialProgress, TutorialProgress::End);
    EXPECT_EQ(account.debugTimeOffset, 90);

    game.Tap("@ButtonDebugMenuClose");
    game.Tap("タップしてスタート");
    game.WaitUntil("the first screen", [] { return Scenes::ActiveName() != SceneName::Title; });
    // A login bonus may come before the club room, so either screen shows that the tutorial was
    // left behind.
    EXPECT_THAT(Scenes::ActiveName(), AnyOf(SceneName::Clubroom, SceneName::LoginBonus));
}

// A fresh install has no account yet: a command that the server refuses for that brings the refusal's own dialog
// back to the title, whose start then goes on.
TEST(DebugPages, OnAFreshInstallsTitleACommandEndsInTheRefusalAndTheStartGoesOn) {
    Journey game({.player = StartAs::Visitor, .isDebug = true});
    game.WaitForScreen(SceneName::Title);
    game.Tap("@ButtonDebugMenuOpen");
    game.Tap("チュートリアルスキップ");
    game.WaitForText("認証に失敗しました\nタイトルへ戻ります");
    game.Tap("タイトルへ");
    game.WaitFor("タップしてスタート");
    game.Tap("タップしてスタート");
    // A fresh install has to accept the terms before the start goes on.
    game.Tap("同意する");
    game.WaitUntil("the first screen", [] { return Scenes::ActiveName() != SceneName::Title; });
}

TEST(DebugPages, APairSquareOpenedOnTheMapPageIsOpenAfterReturningToTheTitle) {
    InTheClubroom game;
    // The MP and the open rate are read before the page is used: the first must stay the same and
    // the second must grow.
    const int mp = Store().User()->MP(), rate = Store().OrvaneMapCharaList()->GetOpenRate(1, 2);
    OpenPage(game, "OrvaneMap");
    // Chosen the other way round, the pair is still the map of the smaller id.
    game.Pick("OrvaneMapCharaOpenCharaIdDropdown", fmt::format("2:{}", Tables().MasterChara()->Find(2)->Name));
    game.Pick("OrvaneMapCharaOpenTargetCharaIdDropdown", fmt::format("2:{}", Tables().MasterChara()->Find(2)->Name));
    // The refusals come in a fixed order: equal ids, then depth, then height. Each step below
    // mends just one input, so the next message shows which check is reached. A height of 0 is
    // valid, while an empty field is not.
    game.Tap("友情マス開放");
    game.WaitForText("同じキャラIDが指定されています");
    game.Pick("OrvaneMapCharaOpenTargetCharaIdDropdown", fmt::format("1:{}", Tables().MasterChara()->Find(1)->Name));
    game.Tap("友情マス開放");
    game.WaitForText("depth値が不正な値です");
    Fill(game, "OrvaneMapCharaOpenDepthIndexInputField", "1");
    game.Tap("友情マス開放");
    game.WaitForText("height値が不正な値です");
    Fill(game, "OrvaneMapCharaOpenHeightIndexInputField", "0");
    game.Tap("友情マス開放");
    game.WaitForText("友情のオルヴァネマップを開放しました。タイトルから入り直してください。");
    game.Look("debug-bond-map");
    EXPECT_EQ(game.Account().user.mp, mp);

    game.RestartIn(SceneName::OrvaneMap);
    EXPECT_GT(Store().OrvaneMapCharaList()->GetOpenRate(1, 2), rate);
    game.Tap("友情のオルヴァネマップ");
    game.Tap("朝比奈 大翔");
    game.Tap("水瀬 颯太");
    // The node's name holds depth and height, so 1 and 0 are the square entered on the page.
    game.WaitFor("@Node_1_0");
    game.Tap("@Node_1_0");
    // An opened square must not offer to be opened again.
    EXPECT_FALSE(game.CanPress("開放する"));
    game.Look("debug-bond-map-opened");
}

TEST(DebugPages, TheMangaPageHandsTheNextMatchItsMangaOnce) {
    InTheClubroom game;
    OpenPage(game, "Manga");
    game.Pick("MangaType", "シュート");
    game.Tap("漫画を登録");
    game.WaitForText("デバッグ情報を登録しました。試合を行ってください。");
    game.Look("debug-manga");
    WebAPI::Nullable<WebAPI::SoccerMangaResponse> manga;
    // DebugManga fills its argument and gives the stored manga away, so the second call with a
    // fresh variable must leave it empty.
    Store().StoryUser()->DebugManga(manga);
    ASSERT_TRUE(manga);
    EXPECT_EQ(manga->mangaType, 2);
    EXPECT_EQ(manga->kind, 1);
    EXPECT_EQ(manga->placeType, 2);
    ASSERT_EQ(manga->charaDataList.size(), 3u);
    // Only the manga's type was picked, so the players come from the page's own initial choices.
    EXPECT_EQ(manga->charaDataList[0].charaId, 1);
    EXPECT_EQ(manga->charaDataList[1].charaId, 2);
    EXPECT_EQ(manga->charaDataList[2].charaId, 10'004);
    WebAPI::Nullable<WebAPI::SoccerMangaResponse> again;
    Store().StoryUser()->DebugManga(again);
    EXPECT_FALSE(again);
}

TEST(DebugPages, TheNextMatchShowsTheMangaChosenOnTheMangaPage) {
    // The cup's first round, which the veteran can play at once.
    constexpr int MatchEpisode = 1010101;
    InTheClubroom game;
    OpenPage(game, "Manga");
    game.Pick("MangaType", "パンチング");
    Fill(game, "groundTypeInputField", "2");
    game.Tap("漫画を登録");
    game.WaitForText("デバッグ情報を登録しました。試合を行ってください。");
    CloseMenu(game);

    // The stored manga is not read here beforehand, because reading it would use it up before the
    // match could show it.
    game.StartMatch(MatchEpisode);
    KickOff(game);
    const auto& shown = Domain::GlobalSoccerEnd::Instance()->SoccerResultData()->SoccerMangaResponse();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->mangaType, 5);
    EXPECT_EQ(shown->groundType, 2);
    // The place was not entered on the page, so it keeps the same value as in the test before.
    EXPECT_EQ(shown->placeType, 2);
}

TEST(DebugPages, AMangasPlayersGetTheirMembersByAffiliationRelationAndPlace) {
    using Manga = Scene::DebugMenuMangaView;
    // All four ids differ, so each result shows which role supplied it.
    const Manga::Cast cast{.hero = 1, .partner = 2, .mob1 = 10'001, .mob2 = 10'002};
    const auto ids = [&](std::string_view data, int type) {
        std::vector<int> result;
        // The result is held in a variable because the loop walks through what is inside it. Each
        // group in the data is affiliation, relation and count, and groups are separated by a bar.
        const auto players = Manga::CastPlayers(data, type, cast);
        for (const auto& player : players.value()) result.push_back(player.charaId);
        return result;
    };
    // Own mobs past the second share one face.
    EXPECT_THAT(ids("1,0,4|1,1,1", 1), ElementsAre(10'001, 10'002, 10'003, 10'003, 1));
    // Relations 2 and 3 both give the partner. An unknown relation such as 9, or an affiliation
    // such as 3, gives id 0 but still takes its place in the list.
    EXPECT_THAT(ids("1,2,1|1,3,1|1,9,1|3,1,1", 1), ElementsAre(2, 2, 0, 0));
    // Opposing mobs count from their place in the whole list, but a shot's third has the first mob id.
    EXPECT_THAT(ids("1,1,1|2,4,4", 2), ElementsAre(1, 10'003, 10'004, 10'000, 10'006));
    // The opposing ids are 10'002 plus the place counted from zero: the first member takes place
    // 0, so the four mobs at places 1 to 4 get 10'003 to 10'006. In the shot above, place 3 gives
    // 10'000 instead.
    EXPECT_THAT(ids("1,1,1|2,4,4", 3), ElementsAre(1, 10'003, 10'004, 10'005, 10'006));
    // Empty groups are skipped, while a group with a missing field or a field that is no number
    // makes the whole cast fail.
    EXPECT_THAT(ids("||1,1,1|", 1), ElementsAre(1));
    EXPECT_FALSE(Manga::CastPlayers("1,1", 1, cast));
    EXPECT_FALSE(Manga::CastPlayers("1,x,1", 1, cast));
}

}  // namespace
}  // namespace Orvane::Testing
