// The gift and practice lessons on the practice ground by taps: one gift to a member, a shared gift with a partner
// from the list, a practice of one and one of two, and the rival that the second meets, each step reported on the way;
// from a fresh install through the opening story; and a kill inside the lesson, which resumes at the stored step.
#include "base/random.h"
#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "domain/common/sources.h"
#include "domain/story/adv.h"
#include "domain/user/account.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/input.h"
#include "features/practice/practice_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/user_tables.h"
#include "tests/journeys/practice_ground_touch.h"
#include "tests/journeys/practice_lesson_moves.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using Domain::Tables;
using testing::Contains;
using testing::Not;

constexpr int FriedChicken = 101;
constexpr int LessonRival = 1;

void Prepare(Server::Context& context, int progress) {
    context.account.tutorialProgress = progress;
    context.account.items.clear();
    context.account.items[FriedChicken] = 5;
}

TEST(PracticeLesson, TheGiftStepsGiveToOneMemberThenToTwoAndGoOnToPractice) {
    Journey game(
        {.scene = SceneName::Practice, .prepare = [](Server::Context& c) { Prepare(c, TutorialProgress::Present); }});
    game.WaitUntil("the lesson", [] {
        const auto* scene = Scenes::Find<Scene::PracticeScene>();
        return scene && scene->TutorialState() != State::None;
    });
    PlayGiftLesson(game, Tables().MasterItem()->Find(FriedChicken)->name);
    // The practice steps follow on the same screen, with member 1 alone again.
    game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Practice, 1));
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::Practice);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Practice);
}

// A lesson entered at a later step begins with that step's words.
TEST(PracticeLesson, EnteredAtALaterStepItStartsWithThatStep) {
    for (const int progress : {TutorialProgress::PresentSecond, TutorialProgress::PracticeTwoMembers}) {
        SCOPED_TRACE(progress);
        Journey game({.scene = SceneName::Practice, .prepare = [=](Server::Context& c) { Prepare(c, progress); }});
        game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(progress, 1));
        EXPECT_FALSE(game.Shows(Tables().MasterTutorialMessage()->FindMessage(progress - 1, 1)));
    }
}

TEST(PracticeLesson, AFreshInstallGoesFromTheOpeningThroughBothLessonsToThePracticeMatch) {
    Journey game({.player = StartAs::Visitor});
    ReadTheOpening(game);
    game.WaitForScreen(SceneName::Practice);
    PlayGiftLesson(game, SportsDrink);
    PlayPracticeLesson(game);

    const Server::Account account = game.Account();
    EXPECT_EQ(account.tutorialProgress, TutorialProgress::SoccerGameConfirm);
    ASSERT_EQ(account.encounters.size(), 1u);
    EXPECT_EQ(account.encounters[0].encounterEnemyId, LessonRival);
    const auto requests = game.Requests();
    // The opening's step and the lesson's six.
    EXPECT_EQ(std::ranges::count(requests, "tutorial/update"), 7);
    EXPECT_THAT(requests, Not(Contains("soccer_game/encounter_reject")));
}

// Plays whatever step of the practice lesson the screen is at, one move at a time, from wherever a restart leaves it.
void MoveOn(Journey& game) {
    const std::string_view scene = Scenes::ActiveName();
    if (scene == SceneName::Title && game.CanPress("タップしてスタート")) return game.Tap("タップしてスタート");
    if (scene != SceneName::Practice || !Game::IsUncovered()) return game.RunFrames(1);
    const State state = LessonState();
    if (state == State::OneInGroundArea) return CarryIntoArea(game, 1, AreaPlaces[0]);
    if (state == State::TwoInGroundArea) return CarryIntoArea(game, 4, AreaPlaces[1]);
    for (const char* button :
         {"@TapArea", "@TutorialTips/ButtonClose", "@ButtonPractice", "@Kind1", "@Kind4", "@ButtonPracticeEnd",
          "@ButtonPracticeStatus", "@ButtonPracticeOrvane", "@ButtonPracticeUserStatus", "試合する", "@ButtonClose"}) {
        if (game.CanPress(button)) {
            game.Tap(button);
            return game.RunFrames(6);
        }
    }
    game.RunFrames(1);
}

// Counts the frames that it plays.
class CountingJourney : public Journey {
public:
    using Journey::Journey;
    void Step() override {
        ++frames;
        Journey::Step();
    }
    int64_t frames = 0;
};

// Killed at seeded frames of the practice lesson, the game comes back at the stored step's first words, and the
// lesson still ends with its one rival accepted.
TEST(PracticeLesson, AKillInsideThePracticeStepsResumesAtTheStoredStep) {
    // Plays the lesson from step 21 to the confirm screen, killed at that frame; gives the frames it played.
    const auto play = [](int64_t killAt) {
        CountingJourney game(
            {.player = StartAs::Beginner, .scene = SceneName::Practice, .prepare = [](Server::Context& c) {
                 c.account.tutorialProgress = TutorialProgress::Practice;
             }});
        game.WaitForScreen(SceneName::Practice);
        const int64_t start = game.frames;
        bool hasKilled = killAt < 0;
        for (int moves = 0; Scenes::ActiveName() != SceneName::SoccerGameConfirm; ++moves) {
            if (moves == 20'000) {
                const auto* scene = Scenes::Find<Scene::PracticeScene>();
                throw std::runtime_error(fmt::format(
                    "the lesson came to no end in {}, state {}, step {}\n  texts: {}\n  buttons: {}",
                    Scenes::ActiveName(), scene ? static_cast<int>(scene->TutorialState()) : -1,
                    game.Account().tutorialProgress, fmt::join(game.Texts(), " | "), fmt::join(game.Buttons(), " | ")));
            }
            if (!hasKilled && game.frames - start >= killAt) {
                hasKilled = true;
                const int stored = game.Account().tutorialProgress;
                game.Restart();
                game.Tap("タップしてスタート");
                game.WaitForScreen(SceneName::Practice);
                game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(stored, 1));
            }
            MoveOn(game);
        }
        EXPECT_TRUE(hasKilled);
        const Server::Account account = game.Account();
        EXPECT_EQ(account.tutorialProgress, TutorialProgress::SoccerGameConfirm);
        EXPECT_EQ(account.encounters.size(), 1u);
        return game.frames - start;
    };
    const int64_t clean = play(-1);
    RandomSource random(17);
    for (int kill = 0; kill < 3; ++kill) {
        const int64_t killAt = random.Range(1, static_cast<int>(clean));
        SCOPED_TRACE(fmt::format("kill at frame {} of {}", killAt, clean));
        try {
            play(killAt);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    }
}

}  // namespace
}  // namespace Orvane::Testing
