// The titles, the collection book, the album and friends, played by taps.
#include "config/scene_name.h"
#include "domain/common/sources.h"
#include "domain/social/emblem.h"
#include "domain/user/user.h"
#include "features/collection/emblem/emblem_scene.h"
#include "features/collection/emblem/emblem_views.h"
#include "master/tables/challenge_tables.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/screens.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using Domain::Store;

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
    game.Tap("閉じる");

    game.Tap("絞り込み");
    for (const char* rarity : {"ブロンズ", "シルバー", "プラチナ"}) game.Tap(rarity);
    game.RunFrames(30);
    game.Look("titles_filter");
    game.Tap("設定する");
    game.RunFrames(10);

    // The first owned gold title that the profile does not show yet.
    const auto& rows = list->Rows();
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
    EXPECT_EQ(game.LastRequest("emblem/set_user").request["setEmblemId"], gold->EmblemId());
    EXPECT_EQ(Store().UserEmblem()->EmblemId(), gold->EmblemId());
    game.Tap("閉じる");

    game.Tap(name);
    game.WaitForText("設定中");
    EXPECT_FALSE(game.CanPress("設定中"));
    game.Tap("戻る");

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
    const int owned = static_cast<int>(
        std::ranges::count_if(list->Rows(), [](const auto& row) { return static_cast<bool>(row.Emblem()); }));

    game.Tap("絞り込み");
    game.WaitForText(fmt::format("{}/{}", owned, all));
    game.Tap("未所持");
    game.WaitForText(fmt::format("{}/{}", owned, owned));
    game.Tap("所持");
    game.WaitForText("0/0");
    game.Tap("閉じる");
    game.RunFrames(10);
    // Reopened, the panel starts again from the grid's flags.
    game.Tap("絞り込み");
    game.WaitForText(fmt::format("{}/{}", owned, all));
}

}  // namespace
}  // namespace Orvane::Testing
