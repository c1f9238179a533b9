// The episode that ends in a manga: from the menu, through the manga and its replay, to the ending and back.
#include <set>

#include "config/define.h"
#include "config/define_audio.h"
#include "domain/common/sources.h"
#include "domain/story/adv.h"
#include "domain/story/story_user.h"
#include "master/tables/match_tables.h"
#include "master/tables/skill_tables.h"
#include "master/tables/story_tables.h"
#include "server/shared/episodes.h"
#include "server/shared/unlocks.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using Domain::Tables;
using testing::Contains;

constexpr int Episode = 10204, TwelfthTry = 10202;

// Every episode before this one has been cleared.
void ReachEpisode(Server::Context& context, int episode) {
    for (const auto& story : context.tables.MasterStory()->FindAll()) {
        if (story->StoryId >= episode) continue;
        MarkEpisodeCleared(context, FindEpisode(context, story->StoryId));
        MarkScenarioRead(context, story->StartScenarioId);
    }
}

void SkipToEnd(Journey& game) {
    game.Tap("スキップ");
    game.WaitUntil("a choice or the end", [&] { return game.CanTap("@Choice1") || Store().Adv()->IsFinished(); });
    if (Store().Adv()->IsFinished()) return;
    game.RunFrames(20);
    game.Tap("@Choice1");
    game.Tap("スキップ");
    game.WaitUntil("the end", [] { return Store().Adv()->IsFinished(); });
}

TEST(StoryManga, PlaysAfterItsEpisodeAndLeadsToTheEnding) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) { ReachEpisode(c, Episode); }});
    const auto manga = Tables().MasterSoccerMangaData()->Find(Tables().MasterStory()->Find(Episode)->StartScenarioId);
    const std::string technique = Tables().MasterWaza()->Find(manga->WazaId)->Name;
    Store().StoryUser()->SetDisplayStoryId(Episode);
    game.Goto(SceneName::Clubroom);
    game.Tap("第4話");
    game.WaitForScreen(SceneName::Adv);
    game.Sounds().clear();
    SkipToEnd(game);
    game.WaitForRequest("scenario/read");
    game.RunFrames(20);
    game.Look("story-manga-cover");

    game.WaitForText("獲物は");
    EXPECT_THAT(game.Buttons(), testing::IsEmpty());
    game.WaitForText(technique);
    game.Look("story-manga-technique");
    game.WaitFor("@ButtonRestart");
    game.Look("story-manga-end");
    EXPECT_TRUE(game.Shows("たいが先輩、")) << "the row presets the lines that are addressed to the partner";
    EXPECT_THAT(game.Sounds(), Contains("VOICE 15130000"));
    EXPECT_THAT(game.Sounds(), Contains(fmt::format("BGM {}", DefineBGM::GAME_RIVAL)));

    game.Sounds().clear();
    const size_t transfers = game.Http().Traffic().size();
    game.Tap("もう一度");
    EXPECT_FALSE(game.CanTap("次へ"));
    game.WaitForText(technique);
    game.WaitFor("次へ");
    EXPECT_EQ(game.Http().Traffic().size(), transfers);
    EXPECT_THAT(game.Sounds(), testing::Not(Contains(testing::StartsWith("BGM"))));

    game.Tap("次へ");
    game.WaitFor("スキップ");
    EXPECT_EQ(Store().Adv()->AdvId(), manga->EndStoryScenarioId);
    game.Look("story-manga-ending");
    SkipToEnd(game);
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_TRUE(IsStoryCleared(game.Account(), Episode));
}

// The menu starts no match: an episode that has one goes on, after its opening, to its manga and its ending, and
// winning there opens the next episode.
TEST(StoryManga, EveryMatchEpisodeEndsInItsMangaAndItsEnding) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) { ReachEpisode(c, TwelfthTry); }});
    for (const auto& story : Tables().MasterStory()->FindAll()) {
        if (story->TargetTeamId <= 0 || story->StoryId == Define::OPENING_STORY_ID) continue;
        const auto manga = Tables().MasterSoccerMangaData()->TryFind(story->StartScenarioId);
        ASSERT_TRUE(manga) << story->StoryId;
        EXPECT_NE(manga->EndStoryScenarioId, 0) << story->StoryId;
        EXPECT_EQ(manga->IsFailed, 0) << story->StoryId;
    }

    Store().StoryUser()->SetDisplayStoryId(TwelfthTry);
    game.Goto(SceneName::Clubroom);
    game.Tap("第2話");
    game.WaitForScreen(SceneName::Adv);
    SkipToEnd(game);
    game.WaitFor("次へ");
    game.Look("story-manga-twelfth-try");
    game.Tap("次へ");
    game.WaitFor("スキップ");
    EXPECT_EQ(Store().Adv()->AdvId(), Tables().MasterStory()->Find(TwelfthTry)->EndScenarioId);
    SkipToEnd(game);
    game.WaitForScreen(SceneName::Clubroom);
    EXPECT_TRUE(IsStoryCleared(game.Account(), TwelfthTry));
    EXPECT_TRUE(game.Account().stories.contains(TwelfthTry + 1));
}

// A story played as a player reads it: a tap for each page, the first answer to each choice, no skipping. Gives the
// scenes that it passed through.
std::set<std::string> ReadThrough(Journey& game, const std::function<bool()>& isOver) {
    constexpr int TapEvery = 10;
    std::set<std::string> scenes;
    constexpr int MostFrames = 30 * 60 * 10;
    for (int frame = 0; !isOver(); ++frame) {
        if (frame == MostFrames) {
            ADD_FAILURE() << "the story never ends";
            break;
        }
        scenes.insert(Scenes::ActiveName());
        const bool isReading = Scenes::ActiveName() == SceneName::Adv && !Store().Adv()->IsFinished();
        if (isReading && game.CanTap("@Choice1")) {
            game.Tap("@Choice1");
        } else if (isReading && frame % TapEvery == 0 && Game::IsUncovered()) {
            game.Tap({0.0f, 60.0f});
        } else {
            game.Step();
        }
    }
    return scenes;
}

// The menu's match episode, read page by page: the opening, its manga and the ending, as the story match of the
// story player plays them. The menu sends no match request, so neither the confirm screen, the show nor the result
// screen comes; those belong to the matches that the server decides, which the event map starts.
TEST(StoryManga, AMatchEpisodeReadWithoutSkippingIsItsOpeningItsMangaAndItsEnding) {
    Journey game({.scene = "", .prepare = [](Server::Context& c) { ReachEpisode(c, TwelfthTry); }});
    const auto story = Tables().MasterStory()->Find(TwelfthTry);
    Store().StoryUser()->SetDisplayStoryId(TwelfthTry);
    game.Goto(SceneName::Clubroom);
    game.Tap("第2話");
    game.WaitForScreen(SceneName::Adv);
    EXPECT_EQ(Store().Adv()->AdvId(), story->StartScenarioId);

    std::set<std::string> scenes = ReadThrough(game, [&] { return game.CanTap("次へ"); });
    EXPECT_EQ(game.Http().CountOf("scenario/read"), 1) << "the opening has been read";
    game.Look("story-manga-read-through");
    game.Tap("次へ");
    game.WaitFor("@ButtonSkip");
    EXPECT_EQ(Store().Adv()->AdvId(), story->EndScenarioId);
    scenes.merge(ReadThrough(game, [] { return Scenes::ActiveName() == SceneName::Clubroom && Game::IsUncovered(); }));

    EXPECT_THAT(scenes, testing::UnorderedElementsAre(SceneName::Clubroom, SceneName::Adv));
    for (const char* match : {"soccer/start", "event_soccer/start", "soccer/end"})
        EXPECT_EQ(game.Http().CountOf(match), 0) << match;
    EXPECT_EQ(game.Http().CountOf("scenario/read"), 2);
    EXPECT_TRUE(IsStoryCleared(game.Account(), TwelfthTry));
}

}  // namespace
}  // namespace Orvane::Testing
