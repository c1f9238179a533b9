// The dialogs that announce what the player has gained, and the lists of rivals and receipts.
#include "domain/chara/chara.h"
#include "domain/event/event_map.h"
#include "domain/match/encounter.h"
#include "domain/reward/item.h"
#include "domain/room/room_item.h"
#include "domain/social/emblem.h"
#include "domain/user/user.h"
#include "master/tables/all_tables.h"
#include "tests/journeys/object_views_fixture.h"
#include "ui/dialogs/event_unlock_condition_pop_up_window_view.h"
#include "ui/emblems/emblem_notice.h"
#include "ui/encounters/encounter_list_pop_up_window_view.h"
#include "ui/post/post_receive_log_list_view.h"
#include "ui/results/costume_waza_use_lv_pop_up.h"
#include "ui/results/orvane_map_auto_open_pop_up_window.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/results/result_get_object_view.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View;
using Domain::Store;
using Domain::Tables;
using Type = ObjectType;

// Checks the dialogs that announce gains, and the lists of rivals and receipts, by the texts of
// their rows and the scenes their buttons lead to. For gains the order of calls matters: objects
// are first added while the store still has the old holdings, then the holdings are raised, and
// the data is set last, so that a row can tell before and after. The notices collect their entries
// before they show them. Where a choice must reach the server, the account is read back as well.
class ObtainedObjects : public ObjectViewsTest {
protected:
    ObtainedObjects() { dialog->Init(); }

    void Add(const std::vector<Server::Reward>& rewards) {
        // Handed over one by one, so that merging has to work across calls and not just within one
        // list.
        for (const auto& reward : rewards) dialog->Adds({reward.Response()});
    }
    std::vector<std::string> OpenRows() {
        dialog->UpdatePopUp(true);
        return TextsOf(*dialog->GetNode().FindDescendant("Rows"));
    }
    // Of the shown rows' result texts, in lines of their own height.
    std::vector<float> ResultBoxLines() {
        std::vector<float> lines;
        // The search takes in hidden rows too, so only those active in the hierarchy are measured.
        // A box two lines high gives 2.
        for (const auto& row : dialog->GetNode().FindAllInChildren<ResultGetObjectView>())
            if (row->GetNode().IsActiveInHierarchy())
                lines.push_back(row->GetNode().FindChild("Result")->Size().y / ResultGetObjectView::ResultLineHeight);
        return lines;
    }

    Ref<ResultGetObjectPopUpWindowView> dialog = screen->Create<ResultGetObjectPopUpWindowView>("Result");
};

TEST_F(ObtainedObjects, ComeInTheOrderOfTheirTypesWithTheHoldingsBeforeAndAfter) {
    constexpr int Bench = 10000001;
    // The holdings before: 1,000 free and 200 paid stars are told as 1,200, and item 2 stands two
    // short of its limit of 999.
    Store().UpdateSStar({.freeSStar = 1000, .paySStar = 200});
    Store().UpdateItemList({{.itemId = 2, .itemNum = 997}});
    Store().UpdateRoomItemList({});
    dialog->Add(Type::Chara, 1, 1);
    EXPECT_FALSE(dialog->IsAddedObject());

    Add({{Type::RoomItem, Bench, 1},
         {Type::Item, 2, 3},
         {Type::EMP, 1, 40},
         {Type::Item, 1, 1},
         {Type::SStar, 5, 300}});
    Store().ItemList()->UpdateItems({{.itemId = 1, .itemNum = 1}, {.itemId = 2, .itemNum = 999}});
    // Item 2 is added again after the store has moved to 999. Its row must keep 997, the holding
    // at the first adding, and sum the amounts to 3 + 2 = 5. As 997 + 5 is over 999, the row also
    // carries the note about the post.
    dialog->Add(Type::Item, 2, 2);
    Store().UpdateSStar({.freeSStar = 1300, .paySStar = 200});
    Store().UpdateRoomItemList({{.roomItemId = Bench, .roomItemNum = 1}});
    Store().UpdateEventMapPoint(1, 40);
    dialog->SetData(*owner, "以下のものを受け取りました");

    EXPECT_THAT(OpenRows(),
                ElementsAre("Sスター 300個", "1,200 → 1,500", "EMP 40Pt", "0 → 40", "レモンのはちみつ漬け 5個",
                            "997 → 999\n(所持上限を超えた分はポストへ送られました)", "スポーツドリンク 1個", "0 → 1",
                            "木のベンチ 1個", "0 → 1"));
    EXPECT_THAT(ResultBoxLines(), ElementsAre(1, 1, 2, 1, 1));
    // 5 of item 2 and 1 of item 1. The 300 stars are not counted under the id 5 they were added
    // with.
    EXPECT_EQ(dialog->GetNum(Type::Item, ResultGetObjectPopUpWindowView::AnyId), 6);
    EXPECT_EQ(dialog->GetNum(Type::SStar, 5), 0);
    Look("obtained-items");
    game.Tap("閉じる");

    dialog->ClearnUp();
    Add({{Type::RecoveryItem, 1, 2}, {Type::Skill, 101, 1}, {Type::Costume, Kit, 1}});
    Store().RecoveryItemList()->UpdateItems({{.itemId = 1, .itemNum = Store().RecoveryItemList()->GetNum(1) + 2}});
    dialog->SetPostData(*owner, "以下のものをポストに送りました", false);
    EXPECT_THAT(OpenRows(),
                ElementsAre("【ユニフォーム】ひろと", "まっすぐな一撃", "ひとくちゼリー 2個", HasSubstr("→")));
    Look("obtained-posted");
}

TEST_F(ObtainedObjects, CostumesAndSkillsTellWhatEachCopyDid) {
    Change([](Server::Context& context) {
        // at() throws unless the account already holds Kit. From 9 duplicates, the first of two
        // more copies reaches +10 and the second, past the maximum, turns into an item.
        context.account.costumes.at(Kit).duplicateCount = 9;
        context.account.skills[102] = {.skillId = 102};
    });
    const std::vector<Server::Reward> rewards{
        {Type::Skill, 102, 1}, {Type::Costume, Stranger * 10000 + 801, 2}, {Type::Costume, Kit, 2}};
    Add(rewards);
    // Granted only now, after Add has seen the old state; the other way round there would be no
    // rise to tell.
    Change([&](Server::Context& context) {
        for (const auto& reward : rewards) Server::Grant(context, reward);
    });
    dialog->SetData(*owner, "以下のものを受け取りました");

    EXPECT_THAT(
        OpenRows(),
        ElementsAre(HasSubstr("\n※入部していない部員です。"), StartsWith("新規獲得！\n+1に強化！\nシュートが"),
                    "【ユニフォーム】ひろと",
                    "+10に強化！\n最大強化済み。\nアイテムが送られました！\nシュートが3アップ！\nドリブルが2アップ！\n"
                    "パスが1アップ！\nディフェンスが1アップ！\n技発動率が1%アップ！",
                    "止まらない足", "+1に強化！\nスキル効果が2%アップ！"));
    // A row is as high as its lines, or its icon, or a name with a note, and no higher.
    std::vector<float> heights;
    for (const auto& row : dialog->GetNode().FindAllInChildren<ResultGetObjectView>())
        if (row->GetNode().IsActiveInHierarchy()) heights.push_back(row->GetNode().Size().y);
    const auto rowHeight = [](float inside) { return inside + 2 * ResultGetObjectView::Padding; };
    ASSERT_EQ(heights.size(), 3);
    // Its result's box holds its lines and no more: the skill's two lines are not raised to the icon's height.
    std::vector<float> lineCounts;
    // A text with seven line feeds, as Kit's result has, makes eight lines. The rows are walked in
    // the same way as in ResultBoxLines, so the two lists can be compared place by place.
    for (const auto& row : dialog->GetNode().FindAllInChildren<ResultGetObjectView>())
        if (row->GetNode().IsActiveInHierarchy())
            lineCounts.push_back(1 +
                                 std::ranges::count(row->GetNode().FindChild("Result")->Find<Text>()->GetText(), '\n'));
    EXPECT_EQ(ResultBoxLines(), lineCounts);
    EXPECT_EQ(ResultBoxLines()[2], 2);
    EXPECT_GE(heights[0], rowHeight(3 * ResultGetObjectView::NameLineHeight));
    // Here the eight result lines decide the height; in the next row two lines are lower than the
    // icon, which decides instead.
    EXPECT_EQ(heights[1], rowHeight(8 * ResultGetObjectView::ResultLineHeight));
    EXPECT_EQ(heights[2], rowHeight(ResultGetObjectView::IconSide));
    Look("obtained-costumes");
}

using Notices = ObjectViewsTest;

TEST_F(Notices, SpecialMovesAreAnnouncedOneByOneHoweverFastThePlayerTaps) {
    Store().CharaList()->GetChara(13)->UpdateCostume(130000);
    const auto control = screen->Create<CostumeWazaUseLvPopUpControl>("Waza");
    const auto beneath = kit::PrimaryButton(*screen, "Next", "次へ").At(420, -250);
    control->Entry(Stranger);
    EXPECT_FALSE(control->IsEntry());
    control->Entry(13);
    game.WaitUntil("the first picture", [&] { return control->IsLoadEnd(); });
    control->Entry(1);
    game.WaitUntil("the second picture", [&] { return control->IsLoadEnd(); });
    control->ShowPopUp();
    game.Look("waza-released");
    EXPECT_TRUE(game.Shows("「【ユニフォーム】まさむね」の技が開放！"));

    game.Tap("閉じる");
    // Calls the handler directly, right after the tap, as a second tap on the closing pop-up
    // would. It must not carry the player past the next member's announcement.
    control.GetNode().FindDescendant("ButtonClose")->Get<Button>().OnClick()();
    game.WaitUntil("the next member", [&] {
        // Checked at each poll of the wait, so the button beneath may not come within reach
        // between two announcements.
        EXPECT_FALSE(game.CanTap(beneath.GetNode()));
        return game.Shows("サンライズシュート");
    });
    EXPECT_FALSE(control->IsAllShowEnd());
    game.Tap("閉じる");
    EXPECT_TRUE(control->IsAllShowEnd());
    game.WaitFor("次へ");
}

TEST_F(Notices, TitlesComeByConditionAndClosingDropsAllThatWait) {
    using enum Master::EmblemConditionId;
    std::vector<WebAPI::EmblemResponse> earned;
    for (const int emblemId : {71, 61, 14, 9999, 2, 41}) earned.push_back({.emblemId = emblemId, .newFlag = 1});
    Store().EmblemList()->UpdateEmblems(earned);
    Store().EmblemList()->UpdateNoticeEmblem(earned);
    EmblemNotice notice;
    notice.SetNoticeEmblem(SCENARIO_OPEN);
    notice.Prep(screen);
    EXPECT_FALSE(notice.IsNotice());

    // Asking twice for one condition must not list its titles twice.
    for (int twice = 0; twice < 2; ++twice) notice.SetNoticeEmblem(LOGIN_NUM);
    notice.SetNoticeEmblemClubroom();
    notice.Prep(screen);
    notice.Show();
    EXPECT_THAT(TextsOf(*screen->FindDescendant("Rows")),
                ElementsAre("部室の常連", "晴原の伝説", "幼なじみコンビ", "キックオフ！"));
    game.Look("titles-earned");
    game.Tap("閉じる");
    EXPECT_FALSE(notice.IsNotice());
    // Six ids were waiting and four titles were shown, so closing has to drop the unshown ones
    // too.
    EXPECT_THAT(Store().EmblemList()->GetNoticeEmblemList(), IsEmpty());
}

TEST_F(Notices, OpenedSquaresLeadToTheirMapsOnceTheTutorialIsOver) {
    using enum Master::OrvaneMapSpaceKind;
    const auto pair = Tables().MasterOrvaneMapChara()->FirstWhere([](const auto& square) {
        return square.chara_id == 1 && square.target_chara_id == 2 && square.space_kind == Item;
    });
    const auto costume = Tables().MasterOrvaneMapCostume()->FirstWhere(
        [](const auto& square) { return square.chara_id == 1 && square.space_kind == StatusUpShoot; });
    const auto dialog = screen->Create<OrvaneMapAutoOpenPopUpWindow>("Opened");
    int jumps = 0;
    // Runs three times on one dialog, so it clears the squares of the last time before it adds its
    // own; otherwise the rows would pile up.
    const auto open = [&] {
        dialog->Init();
        dialog->CleanUp();
        dialog->SetOnClickOrvaneMapButtonCallback({owner, [&] { ++jumps; }});
        dialog->CreateOrvaneMapChara(
            {{.charaId = 1, .targetCharaId = 2, .depthIndex = pair->depth_index, .heightIndex = pair->height_index}});
        dialog->CreateOrvaneMapCostume({{.charaId = 1,
                                         .costumeId = costume->target_costume_id,
                                         .depthIndex = costume->depth_index,
                                         .heightIndex = costume->height_index},
                                        {.charaId = Stranger, .costumeId = 170801, .depthIndex = 9, .heightIndex = 9}});
        dialog->Show();
        return TextsOf(*screen->FindDescendant("Rows"));
    };

    // The tutorial is not over at 20, and the rows come to three texts. Once it is at End, two of
    // the three squares handed in get a button to their map.
    Store().UpdateUserTutorial(WebAPI::TutorialResponse{.progress = 20});
    EXPECT_THAT(open(), ElementsAre(EndsWith("のオルヴァネマップ"), EndsWith("】ひろとのオルヴァネマップ"), _));
    Store().UpdateUserTutorial(WebAPI::TutorialResponse{.progress = TutorialProgress::End});
    EXPECT_THAT(open(), Contains("マップへ").Times(2));
    EXPECT_EQ(OrvaneMapAutoOpenContent::GetCharaBodyText(Scenario, 1, 2), "ひろととそうたのオルヴァネシナリオを開放");
    // The longest body there can be.
    game.Step();
    Text& body = screen->FindDescendant("Rows")->FindDescendant("Body")->Get<Text>();
    body.SetText(OrvaneMapAutoOpenContent::GetCostumeBodyText(Voice, 13));
    body.SetActive(true);
    Look("squares-opened");
    // Leaves the close button as the only one, so the maps are out of reach until open() fills the
    // dialog again below.
    dialog->DisplayEncount();
    game.Look("squares-opened-encounter");
    EXPECT_THAT(game.Buttons(), ElementsAre(HasSubstr("閉じる")));

    open();
    // Two rows bear this label. The scene's arguments tell that the first was tapped, the square
    // of members 1 and 2, and the count that the callback ran once.
    game.Tap("マップへ");
    game.WaitForScene(SceneName::OrvaneMap);
    EXPECT_EQ(jumps, 1);
    EXPECT_EQ(SceneArgument(SceneArg::OrvaneMap_SceneState), 1);
    EXPECT_EQ(SceneArgument(SceneArg::OrvaneMap_CharaCharaId2), 2);
}

TEST_F(Notices, ALockedEventNamesItsStory) {
    screen->Create<EventUnlockConditionPopUpWindowView>("Locked")->Show(10213);
    game.Look("event-locked");
    EXPECT_TRUE(game.Shows("第1部第2章第13話"));
}

class Encounters : public ObjectViewsTest {
protected:
    Encounters() { list->Init(); }

    // The same list goes to the account and to the store: the refusal test reads the account back,
    // so the server must know the rivals that the view shows.
    void Open(const std::vector<WebAPI::SoccerGameEncounterResponse>& encounters) {
        Change([&](Server::Context& context) { context.account.encounters = encounters; });
        Store().UpdateEncounterList(encounters);
        list->Open();
    }
    // The list is ordered by time, the latest first. The limit is a Unix time in seconds, or -1
    // for a rival without one.
    static WebAPI::SoccerGameEncounterResponse Rival(int manId, int enemyId, int time, int limit) {
        return {.manId = manId, .encounterEnemyId = enemyId, .encounterTime = time, .soccerGameLimitTime = limit};
    }
    static int Now() { return static_cast<int>(Halvery::TimeUtil::GetNowUnixTime()); }

    Ref<EncounterListPopUpWindowView> list = screen->Create<EncounterListPopUpWindowView>("Encounters");
};

TEST_F(Encounters, AreListedNewestFirstWhileTheyExist) {
    // The rows are 2, 3 and 1 by their times; 4, whose enemy is -1, is left out although its 300
    // lies between. Enemy 9999 shows question marks for a name. 3,605 seconds read as one hour and
    // five seconds, the zero minutes skipped, and the overdue rival keeps a row with nothing but
    // its name and the notice.
    Open({Rival(1, 1, 100, Now() - 1), Rival(2, 5, 400, Now() + 3605), Rival(3, 9999, 200, -1), Rival(4, -1, 300, -1)});
    EXPECT_THAT(TextsOf(*screen->FindDescendant("Rows")),
                ElementsAre("VS 黒鉄大附属", "あと1時間5秒", _, _, "VS ？？？？", _, _, "VS 若草学園", "時間切れ"));
    Look("encounters");

    Store().EncounterList()->Reject(2);
    list->Open();
    game.Tap("試合する");
    game.WaitForScene(SceneName::SoccerGameConfirm);
    EXPECT_EQ(SceneArgument(SceneArg::SoccerGameConfirm_EncounterManId), 3);
}

TEST_F(Encounters, CanBeTurnedDownUntilTheirTimeIsOver) {
    Open({Rival(1, 1, 100, -1), Rival(2, 2, 200, Now() + 10)});
    game.Tap("拒否");
    game.Look("encounter-reject");
    // These 360 frames carry the clock past rival 2's ten seconds while the question is open. The
    // check made each second is then called by hand and has to close the question.
    game.RunFrames(12 * 30);
    list->UpdateSecondly();
    game.RunFrames(10);
    EXPECT_FALSE(game.Shows("拒否しますか"));

    game.Tap("拒否");
    game.Tap("拒否する");
    game.WaitForText("対戦できる相手がいません");
    game.Look("encounters-none");
    EXPECT_FALSE(game.Shows("若草学園"));
    EXPECT_FALSE(Store().EncounterList()->GetEncounter(1));
    // Only rival 1 was refused. Rival 2 merely ran out, so it stays in the account although the
    // view has nobody left to play.
    EXPECT_THAT(game.Account().encounters, ElementsAre(Field(&WebAPI::SoccerGameEncounterResponse::manId, 2)));
}

using ReceiptHistory = ObjectViewsTest;

TEST_F(ReceiptHistory, IsFetchedOnceAndShownLatestFirst) {
    Change([](Server::Context& context) {
        for (int num = 1; num <= 30; ++num) {
            const Type type = num % 2 == 1 ? Type::SStar : Type::Item;
            Server::RecordReceipt(context, {.objectType = static_cast<int>(type),
                                            .objectId = 2,
                                            .objectNum = num,
                                            .message = "最大強化済みのため交換されました"});
        }
        // Index 9 is the tenth receipt, the one of 10 items. Moved an hour ahead, it must come
        // first and read 13:00.
        context.account.postHistories.at(9).receiveTime += 3600;
    });
    const auto history = screen->Create<Post::PostReceiveLogListView>("History");
    history->Initialize();
    history->Open();
    Look("receipts");
    const auto texts = game.Texts();
    const auto first = std::ranges::find(texts, "レモンのはちみつ漬け 10個");
    // Covers a missing text, where the difference is 0, as well as a list too short for the three
    // texts read next.
    ASSERT_GE(texts.end() - first, 4);
    EXPECT_THAT(std::vector(first + 1, first + 4), ElementsAre("2026/04/15 13:00", _, "Sスター(無償) 1個"));

    game.Tap("閉じる");
    // The second opening has to make do with the first answer, so the request is logged once.
    history->Open();
    game.WaitForText("Sスター(無償) 1個");
    EXPECT_THAT(game.Requests(), Contains("post/history").Times(1));
}

TEST_F(ReceiptHistory, SaysSoWhenItIsEmpty) {
    const auto history = screen->Create<Post::PostReceiveLogListView>("History");
    history->Initialize();
    history->Open();
    game.WaitForText("受け取り履歴はありません");
    game.Look("receipts-none");
}

}  // namespace
}  // namespace Orvane::Testing
