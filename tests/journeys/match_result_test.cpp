#include "api/records/serializer.h"
#include "config/scene_name.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/match/soccer_end.h"
#include "master/tables/all_tables.h"
#include "tests/support/journey/journey.h"
#include "tests/support/journey/matches.h"

namespace Orvane::Testing {
namespace {

using Domain::GlobalSoccerEnd;
using testing::Contains;
using testing::IsSupersetOf;
using testing::Not;

constexpr int FirstRound = 1010101;

TEST(MatchResult, AWinIsPlayedFromKickOffToTheClubRoom) {
    Journey game({.scene = ""});
    game.StartMatch(FirstRound);
    KickOff(game);
    SkipMatchShow(game);
    const auto result = GlobalSoccerEnd::Instance()->SoccerResultData();
    game.WaitForText("WIN!");
    game.Look("result-win");

    game.WaitFor("@Comment/ButtonNext");
    game.Look("result-comment");
    game.Tap({-200, 0});
    game.WaitFor("@User/ButtonNext");
    game.Look("result-user");
    game.Tap("@User/ButtonNext");
    game.WaitFor("@Bond/ButtonNext");
    game.Look("result-bond");
    game.Tap("@Bond/ButtonNext");
    game.RunFrames(120);
    game.Look("result-members");
    game.Tap("@ButtonEnd");
    game.Look("result-rewards");
    game.Tap("試合結果をおわる");
    game.WaitForScreen(SceneName::Clubroom);
}

TEST(MatchResult, AnyMatchCanBePlayedThrough) {
    Journey game({.player = StartAs::Beginner, .scene = "", .prepare = [](Server::Context& c) {
                      c.account.tutorialProgress = TutorialProgress::End;
                  }});
    game.StartMatch(FirstRound);
    PlayMatch(game);
    game.WaitForScreen(SceneName::Clubroom);
}

}  // namespace
}  // namespace Orvane::Testing
