// The titles, the collection book, the album and friends, played by taps.
#include <fstream>

#include "assets/loaders/game_asset_manager.h"
#include "config/scene_name.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/social/emblem.h"
#include "domain/social/friend.h"
#include "domain/story/adv.h"
#include "domain/story/scenario.h"
#include "domain/team/outfits.h"
#include "domain/user/user.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/text.h"
#include "features/collection/album/album_scene.h"
#include "features/collection/album/album_views.h"
#include "features/collection/book/book_scene.h"
#include "features/collection/book/book_views.h"
#include "features/collection/emblem/emblem_scene.h"
#include "features/collection/emblem/emblem_views.h"
#include "features/collection/friend/friend_scene.h"
#include "features/collection/friend/friend_views.h"
#include "master/master_data_manager.h"
#include "master/tables/challenge_tables.h"
#include "master/tables/chara_tables.h"
#include "master/tables/costume_tables.h"
#include "master/tables/voice_tables.h"
#include "platform/storage/folders.h"
#include "server/shared/rewards.h"
#include "server/shared/unlocks.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/screens.h"
#include "ui/emblems/emblem_view.h"
#include "ui/objects/chara_filter_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Domain::Store;

// Titles that must stay off the list: 201 for everyone, and 116 when member 16 is not in the club,
// even if the account owns it.
constexpr int OutOfPeriod = 201, LeaderTitleOfGo = 116;

std::vector<int> ListedIds(const View::Emblems::EmblemListView& list) {
    std::vector<int> ids;
    for (const auto& row : list.Rows()) ids.push_back(row.EmblemId());
    return ids;
}

TEST(Titles, AGoldTitleChosenThroughTheFilterBecomesTheClubRoomsMedal) {
    Journey game({.prepare = [](Server::Context& context) {
        // A member title of a member who is not in the club is not offered.
        context.account.charas.erase(16);
        // The title is owned on purpose: without it, its absence from the list could be put down
        // to its not having been won.
        context.account.emblems[LeaderTitleOfGo] = {.emblemId = LeaderTitleOfGo};
    }});
    game.Tap("@ButtonMenu");
    game.Tap("称号");
    game.WaitForScreen(SceneName::Emblem);
    const auto list = Scenes::Find<Scene::EmblemScene>()->ListView();
    EXPECT_THAT(ListedIds(*list), AllOf(Not(Contains(OutOfPeriod)), Not(Contains(LeaderTitleOfGo)), Contains(1)));
    game.Look("titles");

    game.Tap("取得数");
    game.WaitForText("個");
    game.Look("titles_rarity");
    // The four rows stay within the window's content, clear of its button.
    {
        Node& rarity = Scenes::ActiveRoot().FindInChildren<View::Emblems::EmblemRarityView>()->GetNode();
        const Node& content = *rarity.FindDescendant("Content");
        // Both rectangles are taken in screen coordinates, so they can be compared although their
        // nodes have different parents. A row that sticks out is cut by the intersection and no
        // longer equals itself.
        const Rect inside = LocalToScreen(content).Bounds(content.LocalRect());
        int rows = 0;
        for (const auto& child : content.Children()) {
            if (child.Name() != "Row") continue;
            ++rows;
            const Rect row = LocalToScreen(child).Bounds(child.LocalRect());
            EXPECT_EQ(row.Intersection(inside), row) << "row " << rows;
        }
        EXPECT_EQ(rows, 4);
    }
    game.Tap("閉じる");

    game.Tap("絞り込み");
    // The rarities start switched on and a tap switches one off, so three taps leave gold alone.
    // The grid follows only when the panel is confirmed.
    for (const char* rarity : {"ブロンズ", "シルバー", "プラチナ"}) game.Tap(rarity);
    game.RunFrames(30);
    game.Look("titles_filter");
    game.Tap("設定する");
    game.RunFrames(10);

    // The first owned gold title that the profile does not show yet.
    const auto& rows = list->Rows();
    // A row has an Emblem only if the account owns the title. The title now worn is left out
    // because its detail offers no change to make.
    const auto gold = std::ranges::find_if(rows, [](const View::EmblemObject& row) {
        return row.Rarity() == 3 && row.Emblem() && row.EmblemId() != Store().UserEmblem()->EmblemId();
    });
    ASSERT_NE(gold, rows.end());
    const std::string name = gold->Name();
    EXPECT_FALSE(game.Shows("ブロンズ"));
    game.Tap(name);
    game.WaitForText("変更");
    game.Look("titles_detail");
    game.Tap("変更");
    game.WaitForText("称号を変更しました！");
    // The change is followed through twice: the id in the request sent to the server, then the id
    // in the client's store after the reply.
    EXPECT_EQ(game.LastRequest("emblem/set_user").request["setEmblemId"], gold->EmblemId());
    EXPECT_EQ(Store().UserEmblem()->EmblemId(), gold->EmblemId());
    game.Tap("閉じる");

    game.Tap(name);
    game.WaitForText("設定中");
    // The worn title's detail shows a shut button in place of the change button, so the same title
    // cannot be set a second time.
    EXPECT_FALSE(game.CanPress("設定中"));
    game.Tap("戻る");

    // Cleared before going back, so that the wait for emblem/new_look can only be met by a request
    // sent on leaving or after it.
    game.ClearRequests();
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
    game.WaitForRequest("emblem/new_look");
    game.Tap("@ButtonUserRank");
    game.WaitForText(name);
    game.Look("titles_profile");
}

TEST(Titles, TheFilterCountsBeforeItIsSetAndClosingLeavesTheGridAlone) {
    Journey game({.scene = ""});
    game.Goto(SceneName::Emblem);
    const auto list = Scenes::Find<Scene::EmblemScene>()->ListView();
    const int all = static_cast<int>(list->Rows().size());
    // The grid lists titles the account lacks as well; those rows have a null Emblem, so counting
    // the others gives the owned ones.
    const int owned = static_cast<int>(
        std::ranges::count_if(list->Rows(), [](const auto& row) { return static_cast<bool>(row.Emblem()); }));

    game.Tap("絞り込み");
    // The panel shows owned matches over all matches, and updates with each tap. With ten titles
    // of which four are owned it would read 4/10, then 4/4 without the missing ones, then 0/0 with
    // the owned ones switched off too.
    game.WaitForText(fmt::format("{}/{}", owned, all));
    game.Tap("未所持");
    game.WaitForText(fmt::format("{}/{}", owned, owned));
    game.Tap("所持");
    game.WaitForText("0/0");
    // Closing is not confirming: the flags set to 0/0 are dropped, and the grid keeps all its
    // rows.
    game.Tap("閉じる");
    game.RunFrames(10);
    // Reopened, the panel starts again from the grid's flags.
    game.Tap("絞り込み");
    game.WaitForText(fmt::format("{}/{}", owned, all));
}

// Goes in through the menu as a player does, so the screen the game is on must have the menu
// button.
void OpenFriends(Game& game) {
    game.Tap("@ButtonMenu");
    game.Tap("フレンド");
    game.WaitForScreen(SceneName::Friend);
}

// Two devices on one server: one asks, the other accepts, and both lists show it; then a greeting for all.
TEST(Friends, ARequestFromOneDeviceIsAcceptedOnTheOtherAndGreetedOnceADay) {
    Journey first;
    // The second device joins the first one's server, so what one sends the other can find. Its
    // coach is renamed so that the two can be told apart in the lists.
    Journey second({.prepare = [](Server::Context& context) { context.account.user.name = "となりの監督"; },
                    .server = first.SharedServer()});
    // Each device has a runtime of its own, and a Scope makes it the current one until the block
    // ends. Everything done on a device, reading its account included, stands inside such a scope;
    // the blocks follow one another, so the two never overlap.
    const auto accountOf = [](Journey& game) {
        const Runtime::Scope scope(game.GetEngine().GetRuntime());
        return game.Account();
    };
    // Taken as copies, so that names and ids remain at hand in the other device's blocks. The view
    // id is the number coaches search by, and is separate from the user id.
    const Server::Account firstAccount = accountOf(first), secondAccount = accountOf(second);
    const int firstViewId = firstAccount.user.viewId, secondViewId = secondAccount.user.viewId;
    {
        const Runtime::Scope scope(first.GetEngine().GetRuntime());
        OpenFriends(first);
        // The sample coaches stand in every state.
        EXPECT_TRUE(first.Shows("しおかぜ監督"));
        first.Look("friends");
        first.Tap("@TabSearch");
        first.WaitForText(fmt::format("あなたのID\n{}", firstViewId));
        first.Tap("@ViewIdField");
        first.Type(std::to_string(secondViewId));
        first.Tap("@ButtonSearchViewId");
        first.WaitForText("申請");
        first.Look("friends_detail");
        first.Tap("申請");
        first.WaitForText("フレンド申請しました");
        first.Tap("閉じる");
        // The asking side lists the request under those it sent; the other device finds the same
        // request under those it received.
        first.Tap("@TabRequestTo");
        first.WaitForText(secondAccount.user.name);
    }
    {
        const Runtime::Scope scope(second.GetEngine().GetRuntime());
        OpenFriends(second);
        second.Tap("@TabRequestFrom");
        second.WaitForText(firstAccount.user.name);
        second.Tap(firstAccount.user.name);
        second.WaitForText("承認");
        second.Tap("承認");
        second.WaitForText("フレンドになりました");
        second.Tap("閉じる");
        second.Tap("@TabFriend");
        second.WaitForText(firstAccount.user.name);
    }
    {
        const Runtime::Scope scope(first.GetEngine().GetRuntime());
        // This device opened its friends screen before the request was accepted. Leaving and
        // entering again gives it a fresh list, with the new friend in it.
        first.Goto(SceneName::Clubroom);
        OpenFriends(first);
        first.WaitForText(secondAccount.user.name);
        // Read before the greeting, to have something to compare with: greeting earns cp, and the
        // exact amount is left open.
        const int cp = first.Account().user.cp;
        first.Tap("まとめてあいさつ");
        first.WaitForRequest("friend/greet_all");
        first.RunFrames(30);
        EXPECT_GT(first.Account().user.cp, cp);
        // The greeting for all uses up the single ones too, so both kinds of button are shut for
        // the rest of the day.
        EXPECT_FALSE(first.CanTap("まとめてあいさつ"));
        EXPECT_FALSE(first.CanTap("あいさつ"));
        first.Look("friends_greeted");
        // The next greeting day begins at 03:59:59.
        first.SetClock(first.Now() + 24 * 3600);
        first.Goto(SceneName::Clubroom);
        OpenFriends(first);
        EXPECT_TRUE(first.CanTap("まとめてあいさつ"));
    }
}

TEST(Friends, ASearchByMemberFindsOtherCoachesOnlyAndAMissShowsTheEmptyNotice) {
    Journey game({.scene = ""});
    game.Goto(SceneName::Friend);
    game.Tap("@TabSearch");
    // The notice stands before the first search as well, when there are no results to list.
    EXPECT_TRUE(game.Shows("該当するユーザーがいません"));
    game.Pick("CharaDropDown", "みなと");
    game.RunFrames(5);
    game.Tap("@ButtonSearchCharaId");
    game.WaitForText("ほしぞら監督");
    // The list offers names, but the request carries the member's id: picking みなと must send 8.
    EXPECT_EQ(game.LastRequest("friend/search_chara_id").request["charaId"], 8);
    game.Look("friends_search");
    // The search tab, still selected, opens its window again.
    game.Sounds().clear();
    game.Tap("@TabSearch");
    game.WaitFor("@ViewIdField");
    EXPECT_THAT(game.Sounds(), Contains("SE 1"));
    game.Tap("@ViewIdField");
    // No coach has this id. The search goes through and finds nobody, which brings the notice
    // back.
    game.Type("123");
    game.Tap("@ButtonSearchViewId");
    game.WaitForText("該当するユーザーがいません");
}

// A view id of ten digits that no 32-bit number holds is not sent; a coach without a title shows no medal.
TEST(Friends, AnIdBeyondThirtyTwoBitsIsNotSentAndTitleZeroShowsNoMedal) {
    Journey game({.scene = ""});
    game.Goto(SceneName::Friend);
    game.Tap("@TabSearch");
    game.Tap("@ViewIdField");
    game.Type("9999999999");
    // Typing 9999999999 is allowed, as the field takes ten digits, but the value lies above
    // 2147483647, the largest a signed 32-bit number can hold. The log is cleared and twenty
    // frames are run, so a request sent by the button would show up.
    game.ClearRequests();
    game.Tap("@ButtonSearchViewId");
    game.RunFrames(20);
    EXPECT_THAT(game.Requests(), Not(Contains("friend/search_view_id")));
    game.Tap("@ViewIdField");
    // Ten backspaces take out the ten digits typed before. The new number is the limit itself,
    // which must still be sent, unchanged.
    game.Type(std::string(10, '\b') + "2147483647");
    game.Tap("@ButtonSearchViewId");
    game.WaitForRequest("friend/search_view_id");
    EXPECT_EQ(game.LastRequest("friend/search_view_id").request["viewId"].AsInt(), 2147483647);
    game.WaitForText("該当するユーザーがいません");

    auto& window = *Scenes::ActiveRoot().FindInChildren<View::Friends::FriendDetailWindow>();
    const auto user = Store().User();
    const Domain::CostumeId worn = Domain::WornOutfit(Store().CharaList()->GetCharas().front()->CharaId());
    // The window is shown directly with records made here, so no such coach needs to exist on the
    // server. No title is set, which leaves its id at zero, and the costume is one really worn, so
    // the title is the only thing missing.
    window.Show(MakeShared<Domain::Friend>(WebAPI::FriendResponse{.userId = user->UserId(), .friendUserId = 77}),
                MakeShared<Domain::FriendUserDetail>(WebAPI::FriendUserDetailResponse{
                    .userId = 77, .viewId = 12345678, .name = "むめいの監督", .rank = 3, .costumeId = worn.Id()}));
    game.WaitForText("むめいの監督");
    EXPECT_FALSE(window.GetNode().FindInChildren<View::EmblemMedalView>()->GetNode().IsActiveSelf());
    EXPECT_TRUE(game.CanPress("申請"));

    // A costume that the tables lack has no name to show.
    const int unknown = Domain::CostumeId(worn.CharaId(), 99, 99).Id();
    ASSERT_FALSE(Domain::Tables().MasterCostume()->TryFind(unknown));
    window.Show(MakeShared<Domain::Friend>(WebAPI::FriendResponse{.userId = user->UserId(), .friendUserId = 78}),
                MakeShared<Domain::FriendUserDetail>(WebAPI::FriendUserDetailResponse{
                    .userId = 78, .viewId = 12345679, .name = "みしらぬ監督", .rank = 4, .costumeId = unknown}));
    game.WaitForText("みしらぬ監督");
    EXPECT_EQ(window.GetNode().FindDescendant("CostumeName")->Get<Text>().GetText(), "");
}

// A reply may give a user's details without a link record: that user is a stranger, to whom a request can go.
TEST(Friends, ADetailWithoutALinkRecordOffersARequest) {
    Journey game({.scene = ""});
    game.Goto(SceneName::Friend);
    auto& scene = *Scenes::Find<Scene::FriendScene>();
    const Domain::CostumeId worn = Domain::WornOutfit(Store().CharaList()->GetCharas().front()->CharaId());
    // The null stands for the missing link record. The window must open all the same and treat the
    // coach as a stranger: a request can be sent, and there is nothing to accept.
    scene.ShowDetail(
        nullptr, {.userId = 79, .viewId = 12345680, .name = "とおりすがりの監督", .rank = 5, .costumeId = worn.Id()});
    game.WaitForText("とおりすがりの監督");
    auto& window = *Scenes::ActiveRoot().FindInChildren<View::Friends::FriendDetailWindow>();
    EXPECT_TRUE(window.GetNode().IsActiveSelf());
    EXPECT_TRUE(game.CanPress("申請"));
    EXPECT_FALSE(game.CanPress("承認"));
}

// The first costume in the book that the account lacks.
int MissingCostume(const Server::Account& account) {
    for (const auto& costume : Domain::Tables().MasterCostume()->FindAll())
        if (!account.costumes.contains(costume->costumeId)) return costume->costumeId;
    return 0;
}

TEST(Book, CostumesStandUnderTheirMembersAndAReceivedOneRaisesTheCount) {
    Journey game;
    game.Tap("@ButtonMenu");
    game.Tap("図鑑");
    game.WaitForScreen(SceneName::Book);
    game.Tap("衣装");
    auto book = Scenes::Find<Scene::BookScene>()->ListView();
    // The entries are the grid's cells in order. A negative number is a member's heading, a
    // positive one a costume id, and zero is no costume at all.
    const std::vector<int> entries = book->Entries();
    ASSERT_FALSE(entries.empty());
    EXPECT_LT(entries.front(), 0) << "the first member's heading comes first";
    // The first number counts the costumes owned, the second all those listed. The veteran must
    // lack at least one, or there would be nothing left to receive below.
    const auto [owned, listed] = book->Counts();
    EXPECT_LT(owned, listed);
    EXPECT_TRUE(game.Shows(fmt::format("/{}", listed)));
    EXPECT_TRUE(game.Shows("?"));
    game.Look("book_costumes");

    // One member's costumes, without headings.
    game.Tap("@CharaFilter");
    const std::string name = Domain::Tables().MasterChara()->Find(2)->Name;
    game.Tap(name);
    game.RunFrames(10);
    std::vector<int> shown = book->Entries();
    // Zeros have to go before the loop, which looks up each remaining entry in the costume table.
    std::erase(shown, 0);
    ASSERT_FALSE(shown.empty());
    for (const int id : shown) EXPECT_EQ(Domain::Tables().MasterCostume()->Find(id)->charaId, 2) << id;
    game.Look("book_filtered");

    // An owned costume opens its detail; one that is not owned cannot be opened.
    const auto cell = book->Grid().GetObjectFromObjectIndex<View::Book::BookView>(0);
    ASSERT_TRUE(cell);
    if (cell->IsOwnedLook()) {
        game.Tap(cell->GetNode());
        game.WaitForText("閉じる");
        game.Look("book_detail");
        game.Tap("閉じる");
    }

    const int missing = MissingCostume(game.Account());
    ASSERT_NE(missing, 0);
    // The post is emptied before the present is sent, so that receiving everything at once brings
    // in this costume alone. Another costume among older presents would raise the count by more
    // than one.
    game.LocalServer().Game().EditAccount(game.UserId(), [&](Server::Account& account) { account.posts.clear(); });
    game.LocalServer().Game().RunAs(game.UserId(), [&](Server::Context& context) {
        Server::SendPresent(context, {ObjectType::Costume, missing, 1}, "衣装のおくりもの");
    });
    game.Goto(SceneName::Post);
    game.Tap("一括受け取り");
    game.Tap("受け取る");
    game.WaitForText("以下のものを受け取りました");
    game.Tap("閉じる");
    game.Goto(SceneName::Book);
    game.Tap("衣装");
    // The book scene has been left and loaded again, so its list must be fetched anew; the earlier
    // one belonged to the former scene.
    book = Scenes::Find<Scene::BookScene>()->ListView();
    EXPECT_EQ(book->Counts().first, owned + 1);
}

TEST(Book, EachCategoryKeepsItsScrollAndTheRoomItemsOfNobodyHaveNoHeading) {
    Journey game({.scene = ""});
    game.Goto(SceneName::Book);
    const auto book = Scenes::Find<Scene::BookScene>()->ListView();
    EXPECT_EQ(book->SelectCategory(), ObjectType::Item);
    game.Tap("スキル");
    // Half way down is a place that neither a reset to the top nor the other category's own
    // position would give by chance. The rate read back may differ by a hundredth.
    book->Grid().SetScrollPos(0.5f);
    game.Tap("差し入れ");
    game.Tap("スキル");
    EXPECT_NEAR(book->Grid().GetScrollRate(), 0.5f, 0.01f);
    game.Tap("部屋アイテム");
    const std::vector<int> entries = book->Entries();
    // Headings are negative, so a positive first entry means that the list starts with an item. An
    // account without room items passes.
    if (!entries.empty()) EXPECT_GT(entries.front(), 0);
    game.Look("book_room_items");
}

// The filter button shows the member picked last, whatever the order in which the members' faces come.
TEST(Book, AFaceThatComesLateOnTheFilterButtonGivesWayToTheMemberPickedAfterIt) {
    constexpr int Late = 2, AtHand = 3;
    Journey game({.scene = ""});
    game.Goto(SceneName::Book);
    game.Tap("衣装");
    const auto book = Scenes::Find<Scene::BookScene>()->ListView();
    const auto icon = Scenes::ActiveRoot().FindDescendant("CharaFilter")->Get<View::CharaFilterView>().IconImage();
    ASSERT_TRUE(icon);
    const auto loader = Core::GameAssetManager::Instance();
    // With the loader's pictures dropped and only the second member's face loaded again, the first
    // one's has to be fetched while the second one's is there at once. That makes the faces come
    // in the opposite order to the picks.
    loader->ClearLoadedAsset();
    Shared<Sprite> atHand;
    loader->LoadCharaIconImage(AtHand, {book.Get(), [&](Shared<Sprite> sprite) { atHand = std::move(sprite); }});
    game.WaitUntil("a face at hand", [&] { return static_cast<bool>(atHand); });

    // The first pick starts a slow load and the second is answered before it is done. Thirty
    // frames then let the late face arrive, and it must not replace the one picked last.
    book->SetFilter(ObjectType::Costume, Late);
    book->SetFilter(ObjectType::Costume, AtHand);
    game.RunFrames(30);
    EXPECT_EQ(icon->GetSprite(), atHand);

    // "All" has no face: the late one must not appear on it either.
    loader->ClearLoadedAsset();
    book->SetFilter(ObjectType::Costume, Late);
    book->SetFilter(ObjectType::Costume, View::CharaFilterView::All);
    game.RunFrames(30);
    // The late face is loaded for comparison only after the check frames have run. Loaded earlier
    // it would be at hand, and the case under test would not arise.
    Shared<Sprite> late;
    loader->LoadCharaIconImage(Late, {book.Get(), [&](Shared<Sprite> sprite) { late = std::move(sprite); }});
    game.WaitUntil("the late face", [&] { return static_cast<bool>(late); });
    EXPECT_NE(icon->GetSprite(), late);
    EXPECT_TRUE(game.Shows("すべて"));
}

using View::Album::AlbumContent;
using View::Album::ContentType;

// The first voice names the second as its next one in the voice table, so playing 1020000 goes on
// to 1020001 by itself.
constexpr int Hiroto = 1, ChainedVoice = 1020000, ChainedNext = 1020001;

// Gives the label as the screen shows it, since taps go by text: a group named A with three
// scenarios is "A(3)". A tab that counts stills needs a different number.
std::string RowText(const AlbumContent& row, bool withCount = true) {
    return withCount ? fmt::format("{}({})", row.Name(), row.GetScenarioNum()) : row.Name();
}

// Searches only the rows now listed. Rows inside a closed group are not among them, so the group
// has to be tapped open first; null means that no row fits.
Shared<AlbumContent> FindRow(Scene::AlbumScene& album, const std::function<bool(const AlbumContent&)>& test) {
    for (const auto& row : album.ContentsList()->Rows())
        if (test(*row)) return row;
    return nullptr;
}

// The album, opened at Hiroto's contents in one of its tabs.
Scene::AlbumScene& OpenHiroto(Game& game, const std::string& tab) {
    // The result points into the scene just entered, so it must be fetched again after the album
    // has been left, as it is after a replay.
    game.Goto(SceneName::Album);
    auto& album = *Scenes::Find<Scene::AlbumScene>();
    game.Tap(Domain::Tables().MasterChara()->Find(Hiroto)->Name);
    game.Tap(tab);
    return album;
}

// Taps through the story player until it has come back.
void ReadToTheEnd(Game& game) {
    game.WaitForScreen(SceneName::Adv);
    // A choice is taken before a skip, and a skip before a plain tap in the middle of the screen.
    // The limit of 200 keeps a story that never finishes from hanging the test; the assertion then
    // leaves this helper, not the calling test.
    for (int taps = 0; !Store().Adv()->IsFinished(); ++taps) {
        ASSERT_LT(taps, 200);
        if (game.CanTap("@Choice1"))
            game.Tap("@Choice1");
        else if (game.CanTap("スキップ"))
            game.Tap("スキップ");
        else
            game.Tap({0, 0});
        game.RunFrames(10);
    }
}

TEST(Album, AReplayedBondScenarioComesBackToItsOpenGroupWithoutItsNewMark) {
    // A bond scenario of the first two members that the veteran has yet to read.
    Journey game({.prepare = [](Server::Context& context) { Server::UnlockScenario(context.account, 201000201); }});
    game.Tap("アルバム");
    game.WaitForScreen(SceneName::Album);
    auto album = Scenes::Find<Scene::AlbumScene>();
    const auto& categories = album->Categories();
    const auto hiroto =
        std::ranges::find_if(categories, [](const auto& category) { return category->CharaId == Hiroto; });
    ASSERT_NE(hiroto, categories.end());
    // Kept from before the replay, because the count at the end must be exactly one lower.
    const int unread = (*hiroto)->NewScenarioNum;
    ASSERT_GE(unread, 1) << "the veteran has an unread bond scenario";
    game.Look("album");

    game.Tap(Domain::Tables().MasterChara()->Find(Hiroto)->Name);
    const auto bonds = FindRow(*album, [](const AlbumContent& row) { return row.Name() == "オルヴァネシナリオ"; });
    ASSERT_TRUE(bonds);
    game.Tap(RowText(*bonds));
    // The way down is taken one level at a time, category, partner, scenario, because each row is
    // listed only once the one above it is open. The unread count picks the branch that holds the
    // new scenario.
    const auto partner =
        FindRow(*album, [](const AlbumContent& row) { return row.Depth() == 1 && row.GetNewScenarioNum() > 0; });
    ASSERT_TRUE(partner);
    game.Tap(RowText(*partner));
    const auto item = FindRow(*album, [](const AlbumContent& row) {
        return row.Type() == ContentType::Scenario && row.GetNewScenarioNum() > 0;
    });
    ASSERT_TRUE(item);
    // Remembered as an id, since the rows are built again when the album comes back and this row
    // will not be among them.
    const int scenarioId = item->GetTypeParam<int>();
    game.Look("album_bonds");
    // The deeper a row, the further in it begins; all end at one edge.
    std::set<int> rightEdges, leftEdges;
    for (const auto& row : Scenes::ActiveRoot().FindAllInChildren<View::Album::AlbumContentsView>()) {
        const Node* text = row->GetNode().FindChild("Text");
        if (!row->GetNode().IsActiveInHierarchy() || !text->IsActiveInHierarchy()) continue;
        // The left and right ends of each visible label are taken in screen coordinates and
        // rounded to whole pixels, so that tiny differences do not count as edges. Three open
        // levels then give three left edges and a single right one.
        const Affine toScreen = LocalToScreen(*text);
        leftEdges.insert(static_cast<int>(std::lround((toScreen * text->LocalRect().At({0, 0.5f})).x)));
        rightEdges.insert(static_cast<int>(std::lround((toScreen * text->LocalRect().At({1, 0.5f})).x)));
    }
    EXPECT_EQ(leftEdges.size(), 3u);
    EXPECT_THAT(rightEdges, SizeIs(1));
    game.Tap(item->Name());
    ReadToTheEnd(game);

    game.WaitForScreen(SceneName::Album);
    ComeToRest(game);
    album = Scenes::Find<Scene::AlbumScene>();
    ASSERT_TRUE(album->SelectCategory());
    EXPECT_EQ(album->SelectCategory()->CharaId, Hiroto);
    const auto back = FindRow(*album, [&](const AlbumContent& row) {
        return row.Type() == ContentType::Scenario && row.GetTypeParam<int>() == scenarioId;
    });
    ASSERT_TRUE(back) << "the replayed scenario's group is open again";
    EXPECT_EQ(back->GetNewScenarioNum(), 0);
    // The mark must go from the row and from the sums above it: the member's root now counts one
    // unread scenario fewer.
    EXPECT_EQ(album->ContentRoot(Hiroto)->GetNewScenarioNum(), unread - 1);
    game.Look("album_back");
}

TEST(Album, ElevenStillsOfOneGroupKeepTenThumbnailsAndEachCellItsOwn) {
    Journey game({.scene = ""});
    auto* album = &OpenHiroto(game, "CG");
    const auto costumes = FindRow(*album, [](const AlbumContent& row) { return row.Name() == "衣装シナリオ"; });
    ASSERT_TRUE(costumes);
    // On this tab a label carries the number of stills instead of scenarios, so RowText does not
    // fit here.
    game.Tap(fmt::format("{}({})", costumes->Name(), costumes->GetCGNum()));
    // The cache holds at most ten thumbnails, so a group of eleven or more cannot keep them all at
    // once. A smaller one would never push a picture out.
    const auto group = FindRow(*album, [](const AlbumContent& row) { return row.CGList().size() >= 11; });
    ASSERT_TRUE(group) << "the photo day's group holds eleven stills";
    game.Tap(fmt::format("{}({})", group->Name(), group->GetCGNum()));
    ComeToRest(game);
    game.Look("album_cg");
    EXPECT_LE(album->ThumbnailCache().size(), 10u);
    // Down to the last row of the grid and back: no cell stays blank.
    game.Wheel(-20, {0, -100});
    ComeToRest(game);
    game.Wheel(20, {0, -100});
    ComeToRest(game);
    EXPECT_THAT(MissingPictures(game), IsEmpty());
    EXPECT_LE(album->ThumbnailCache().size(), 10u);

    const int still = group->CGList().front();
    // Opens the large still directly. A tap anywhere closes it, but its picture stays in the
    // separate cache for large stills, which then holds this one alone.
    album->SetCG(still);
    ComeToRest(game);
    EXPECT_TRUE(album->IsStillShown());
    game.Look("album_still");
    game.Tap({0, 0});
    EXPECT_FALSE(album->IsStillShown());
    EXPECT_THAT(album->CgCache(), ElementsAre(still));
}

// Scenarios of a costume, a partner or an episode that the tables lack are passed over; a group left with nothing
// says so in the tab shown, and a member left without any story of his own that there is nothing to see yet.
TEST(Album, WhatTheTablesLackIsPassedOverAndAnEmptyGroupOrMemberSaysSo) {
    constexpr int UnknownCostume = 301990101, UnknownPartner = 201009901, UnknownEpisode = 301060199;
    constexpr int bare = 8;
    Journey game({.scene = "", .prepare = [&](Server::Context& c) {
                      // The records are written straight into the account, already read, as if the
                      // server knew scenarios that the client's tables do not.
                      for (const int id : {UnknownCostume, UnknownPartner, UnknownEpisode})
                          c.account.scenarios[id] = {.scenarioId = id, .readFlag = 1};
                      // Takes away every scenario in which this member is the owner or the
                      // partner. Main story chapters stay, as they are not a story of his own.
                      std::erase_if(c.account.scenarios, [&](const auto& entry) {
                          const Domain::ScenarioId id(entry.first);
                          return id.ScnearioType() != Domain::ScenarioId::MainStory &&
                                 (id.CharaId() == bare || id.TargetCharaId() == bare);
                      });
                  }});
    // The costume that the tables lack has no group; the member's own costumes do.
    auto* album = &OpenHiroto(game, "衣装シナリオ");
    game.RunFrames(10);
    int groups = 0;
    // Adds one for each row directly under a heading. The sum is checked further down, to show
    // that the known costumes still have their groups.
    for (const auto& row : album->ContentsList()->Rows()) groups += row->Depth() == 1;
    // That costume's scenario is one of them, so its group has nothing to list in either tab, and says so in each.
    const std::string away = Domain::Tables().MasterCostume()->Find(10601)->name + "(0)";
    game.Tap(away);
    game.WaitForText("シナリオがありません");
    game.Tap("CG");
    const auto texts = game.Texts();
    // The number of stills in this label is not known here, so it is found among the texts on
    // screen by its beginning, and then tapped in full.
    const auto costumes =
        std::ranges::find_if(texts, [](const auto& text) { return text.starts_with("衣装シナリオ("); });
    ASSERT_NE(costumes, texts.end());
    game.Tap(*costumes);
    game.Tap(away);
    game.WaitForText("CGがありません");
    EXPECT_FALSE(game.Shows("シナリオがありません"));
    EXPECT_GT(groups, 0);
    // Skipping unknown ids must also be quiet: a fault logged for any of the three would show
    // here.
    EXPECT_TRUE(game.LoggedFaults().empty()) << testing::PrintToString(game.LoggedFaults());
    game.Tap("@ButtonBack");
    game.Tap(Domain::Tables().MasterChara()->Find(bare)->Name);
    game.WaitForText("まだ見られるものがありません");
}

// The first voice, cut short by a tap on another, ends a frame later: that must not end the second.
TEST(Album, AVoiceCutShortDoesNotEndTheOneThatCutIt) {
    Journey game({.scene = ""});
    auto* album = &OpenHiroto(game, "ボイス");
    game.Tap("トップページボイス");
    std::vector<Shared<AlbumContent>> single;
    // Voices that lead on to another are left out. With those, a voice that plays on could be the
    // next in its chain, and its end would say nothing about the tap.
    for (const auto& row : album->ContentsList()->Rows())
        if (row->Type() == ContentType::Voice &&
            Domain::Tables().MasterVoice()->Find(row->GetTypeParam<int>())->next_voice_id == 0)
            single.push_back(row);
    ASSERT_GE(single.size(), 2u);
    const auto heard = [&](const AlbumContent& row) {
        return std::ranges::count(game.Sounds(), fmt::format("VOICE {}", row.GetTypeParam<int>())) > 0;
    };
    game.Sounds().clear();
    game.Tap(single.at(0)->Name());
    game.WaitUntil("the first voice", [&] { return heard(*single.at(0)); });
    game.RunFrames(5);
    game.Tap(single.at(1)->Name());
    game.WaitUntil("the second voice", [&] { return heard(*single.at(1)); });
    // The end of the first voice is reported a frame after the cut, so three frames are enough for
    // it to arrive. The second must still count as playing, with its indicator on.
    game.RunFrames(3);
    EXPECT_TRUE(album->IsVoicePlaying());
    EXPECT_TRUE(game.Shows("再生中"));
    game.WaitUntil("the end of the second", [&] { return !album->IsVoicePlaying(); });
}

// A voice whose cue the cue tables lack plays nothing; it ends at once, so the indicator goes and another can play.
TEST(Album, AVoiceWithoutACueEndsAtOnce) {
    constexpr int Mute = 1019999;
    Journey game({.scene = ""});
    {
        // The row is added to the downloaded table on disk. The braces close the file, and so
        // write it out, before Cleanup drops the tables in memory and the next lookup reads them
        // again.
        std::ofstream table(Runtime::Service<Platform::Folders>().data / "LocalData/Download/master/m_voice.tsv",
                            std::ios::app);
        table << fmt::format("{}\t1\t{}\t0\t1\t0\tこえのないこえ\t0\n", Mute, Hiroto);
    }
    Master::MasterDataManager::Instance()->Cleanup();
    ASSERT_TRUE(Domain::Tables().MasterVoice()->Find(Mute));
    auto* album = &OpenHiroto(game, "ボイス");
    game.Tap("トップページボイス");
    game.Sounds().clear();
    // Its row is listed last, below the fold.
    ASSERT_TRUE(FindRow(*album, [](const AlbumContent& row) {
        return row.Type() == ContentType::Voice && row.GetTypeParam<int>() == Mute;
    }));
    // The row lies out of reach of a tap, so the voice is started directly. The assertion before
    // it has shown that the album does list it.
    album->PlayVoice(Mute);
    game.RunFrames(10);
    EXPECT_FALSE(album->IsVoicePlaying());
    EXPECT_FALSE(game.Shows("再生中"));
    EXPECT_THAT(game.Sounds(), Not(Contains(fmt::format("VOICE {}", Mute))));

    // A voice that never ended would leave the player busy. Hearing another one after a tap shows
    // that it is free again.
    game.Tap(FindRow(*album, [](const AlbumContent& row) {
                 return row.Type() == ContentType::Voice && row.GetTypeParam<int>() == ChainedNext;
             })->Name());
    game.WaitUntil("the next voice",
                   [&] { return std::ranges::count(game.Sounds(), fmt::format("VOICE {}", ChainedNext)) > 0; });
}

TEST(Album, AChainedVoicePlaysOnAfterTheFirstAndTheIndicatorGoesOff) {
    Journey game({.scene = ""});
    auto* album = &OpenHiroto(game, "ボイス");
    game.Tap("トップページボイス");
    const auto voice = FindRow(*album, [](const AlbumContent& row) {
        return row.Type() == ContentType::Voice && row.GetTypeParam<int>() == ChainedVoice;
    });
    ASSERT_TRUE(voice);
    game.Sounds().clear();
    game.Tap(voice->Name());
    // Only the first voice was tapped, so the second one in the log must have been started by the
    // chain.
    game.WaitUntil("both voices",
                   [&] { return std::ranges::count(game.Sounds(), fmt::format("VOICE {}", ChainedNext)) > 0; });
    game.Look("album_voice");
    game.WaitUntil("the end of the second", [&] { return !album->IsVoicePlaying(); });
    game.RunFrames(5);
    // Other sounds, such as that of the tap, may be in the log too, so it is only asked to contain
    // both voices.
    EXPECT_THAT(game.Sounds(), IsSupersetOf<std::string>(
                                   {fmt::format("VOICE {}", ChainedVoice), fmt::format("VOICE {}", ChainedNext)}));
    EXPECT_FALSE(game.Shows("再生中"));

    // The pass voices of others come after his own.
    game.Tap("トップページボイス");
    // The first step back goes from the member's contents to the list of members, the second from
    // there to the club room.
    game.Tap("@ButtonBack");
    game.Tap("@ButtonBack");
    game.WaitForScreen(SceneName::Clubroom);
}

}  // namespace
}  // namespace Orvane::Testing
