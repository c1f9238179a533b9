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
#include "features/practice/practice_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/user_tables.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/ground_touches.h"
#include "tools/harness/game/trips.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using Domain::Tables;
using State = Scene::PracticeScene::State;
using testing::Contains;
using testing::Not;

constexpr int FriedChicken = 101;
constexpr int LessonRival = 1;
constexpr const char* SportsDrink = "スポーツドリンク";

Scene::PracticeScene& Ground() { return *Scenes::Find<Scene::PracticeScene>(); }
State LessonState() { return Ground().TutorialState(); }

void Prepare(Server::Context& context, int progress) {
    context.account.tutorialProgress = progress;
    context.account.items.clear();
    context.account.items[FriedChicken] = 5;
}

void Read(Journey& game, int progress, int first, int last) {
    for (int index = first; index <= last; ++index) {
        game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(progress, index));
        game.RunFrames(6);
        game.Tap("@TapArea");
    }
}

void WaitForState(Journey& game, State state) {
    game.WaitUntil(fmt::format("the lesson's state {}", static_cast<int>(state)),
                   [state] { return LessonState() == state; });
}

// The panels of the result, one after another.
void TapThroughTheResult(Journey& game) {
    for (const char* button :
         {"@ButtonPracticeEnd", "@ButtonPracticeStatus", "@ButtonPracticeOrvane", "@ButtonPracticeUserStatus"}) {
        game.WaitUntil(button, [&] { return game.CanPress(button); });
        game.Tap(button);
    }
}

// Steps 11 to 13, with the one item given twice.
void PlayGiftLesson(Journey& game, const std::string& item) {
    Read(game, TutorialProgress::Present, 1, 2);
    WaitForState(game, State::LittlePresentButton);
    game.Look("practice-lesson-gift-button");
    // Only the gift button answers.
    EXPECT_TRUE(game.CanPress("差し入れ"));
    EXPECT_FALSE(game.CanPress("部室"));
    game.Tap("差し入れ");
    Read(game, TutorialProgress::Present, 3, 4);
    CarryOnto(game, item, 1);
    Read(game, TutorialProgress::Present, 5, 6);
    game.Tap("渡す");
    game.WaitForRequest("practice/little_present");
    Read(game, TutorialProgress::Present, 7, 10);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::PresentSecond);

    Read(game, TutorialProgress::PresentSecond, 1, 1);
    game.Tap("差し入れ");
    Read(game, TutorialProgress::PresentSecond, 2, 2);
    CarryOnto(game, item, 1);
    Read(game, TutorialProgress::PresentSecond, 3, 3);
    game.Tap("二人に渡す");
    Read(game, TutorialProgress::PresentSecond, 4, 5);
    const std::string partner = Tables().MasterChara()->Find(4)->Name;
    game.Look("practice-lesson-partner");
    game.Tap(partner);
    game.WaitForText(partner + "と二人で");
    game.Tap("渡す");
    game.WaitForRequest("practice/little_present2");
    Read(game, TutorialProgress::PresentEnd, 1, 3);
}

void WaitForPractices(Journey& game, int count) {
    game.WaitUntil("the practice", [&] { return std::ranges::count(game.Requests(), "practice/execute2") == count; });
}

// Steps 21 to 23, to the rival's offer accepted.
void PlayPracticeLesson(Journey& game) {
    using TutorialProgress::Practice, TutorialProgress::PracticeTwoMembers, TutorialProgress::PracticeEnd;
    Read(game, Practice, 1, 2);
    WaitForState(game, State::TipsShow);
    game.RunFrames(10);
    game.Look("practice-lesson-tips");
    // The guide has stepped aside: only the panel's button goes on.
    game.Tap({0, 0});
    game.RunFrames(10);
    EXPECT_EQ(LessonState(), State::TipsShow);
    game.Tap("@TutorialTips/ButtonClose");

    WaitForState(game, State::OneInGroundArea);
    game.RunFrames(10);
    game.Look("practice-lesson-to-the-ground");
    // Only the member is to be moved: nobody can be changed.
    EXPECT_FALSE(game.CanPress("部員変更"));
    // Member 4 stays hidden until the practice of two.
    EXPECT_TRUE(Ground().SdController()->GetCharaView(Ground().SdController()->GetCharaIndex(4))->IsHide());
    CarryIntoArea(game, 1, AreaPlaces[0]);
    Read(game, Practice, 3, 5);

    WaitForState(game, State::PracticeStartWait);
    game.RunFrames(10);
    game.Look("practice-lesson-start");
    EXPECT_TRUE(game.CanPress("@ButtonPractice"));
    EXPECT_FALSE(game.CanPress("差し入れ"));
    game.Tap("@ButtonPractice");
    Read(game, Practice, 6, 7);
    WaitForState(game, State::PracticeSelectShootWait);
    game.RunFrames(10);
    game.Look("practice-lesson-shoot");
    EXPECT_FALSE(game.CanPress("@Kind2"));
    game.Tap("@Kind1");
    WaitForPractices(game, 1);
    game.WaitUntil("the first step's report", [&] { return game.Account().tutorialProgress == PracticeTwoMembers; });
    game.WaitUntil("the end button", [&] { return game.CanPress("@ButtonPracticeEnd"); });
    game.Look("practice-lesson-animation-end");
    game.Tap("@ButtonPracticeEnd");
    Read(game, Practice, 8, 8);
    game.Look("practice-lesson-result");
    Read(game, Practice, 9, 9);
    game.WaitUntil("the status button", [&] { return game.CanPress("@ButtonPracticeStatus"); });
    game.Tap("@ButtonPracticeStatus");
    for (const char* button : {"@ButtonPracticeOrvane", "@ButtonPracticeUserStatus"}) {
        game.WaitUntil(button, [&] { return game.CanPress(button); });
        game.Tap(button);
    }
    // The first practice meets nobody.
    EXPECT_TRUE(game.Account().encounters.empty());

    Read(game, PracticeTwoMembers, 1, 1);
    WaitForState(game, State::TwoInGroundArea);
    game.RunFrames(10);
    game.Look("practice-lesson-two-to-the-ground");
    CarryIntoArea(game, 4, AreaPlaces[1]);
    Read(game, PracticeTwoMembers, 2, 2);
    WaitForState(game, State::PracticeStartWait);
    EXPECT_TRUE(game.Shows("消費CP 2"));
    game.Tap("@ButtonPractice");
    Read(game, PracticeTwoMembers, 3, 5);
    WaitForState(game, State::PracticeSelectDefenseWait);
    EXPECT_FALSE(game.CanPress("@Kind1"));
    game.Tap("@Kind4");
    WaitForPractices(game, 2);
    TapThroughTheResult(game);

    Read(game, PracticeEnd, 1, 1);
    game.Look("practice-lesson-rival");
    Read(game, PracticeEnd, 2, 4);
    // The offer can only be accepted.
    game.WaitUntil("the offer", [&] { return game.CanPress("試合する"); });
    EXPECT_FALSE(game.CanPress("あとで"));
    EXPECT_FALSE(game.CanPress("断る"));
    game.Tap("試合する");
    game.WaitForScreen(SceneName::SoccerGameConfirm);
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

// Come back at the last step after a kill, the coach is offered the rival that the lesson's practice met once more,
// and can only accept.
TEST(PracticeLesson, EnteredAtItsLastStepItOffersTheMetRivalAgain) {
    Journey game({.player = StartAs::Beginner, .scene = SceneName::Practice, .prepare = [](Server::Context& c) {
                      Prepare(c, TutorialProgress::PracticeEnd);
                      c.account.encounters.push_back({.manId = 1,
                                                      .encounterEnemyId = LessonRival,
                                                      .encounterTime = static_cast<int>(c.now),
                                                      .soccerGameLimitTime = static_cast<int>(c.now + 86'400)});
                  }});
    Read(game, TutorialProgress::PracticeEnd, 1, 4);
    game.WaitUntil("the offer", [&] { return game.CanPress("試合する"); });
    game.Look("practice-lesson-rival-again");
    EXPECT_FALSE(game.CanPress("あとで"));
    EXPECT_FALSE(game.CanPress("断る"));
    game.Tap("試合する");
    game.WaitForScreen(SceneName::SoccerGameConfirm);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::SoccerGameConfirm);
}

// Through the opening story, the title's way in.
void ReadTheOpening(Journey& game) {
    game.Tap("タップしてスタート");
    game.Tap("同意する");
    game.WaitForScreen(SceneName::Adv);
    for (int taps = 0; !Store().Adv()->IsFinished(); ++taps) {
        ASSERT_LT(taps, 200);
        if (game.CanTap("@Choice1")) {
            game.Tap("@Choice1");
        } else if (game.CanTap("スキップ")) {
            game.Tap("スキップ");
        } else {
            game.Tap({0, 0});
        }
        game.RunFrames(10);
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

// Plays whatever step of the lessons the screen is at, one move at a time, from wherever a restart leaves it.
void MoveOn(Journey& game) {
    const std::string_view scene = Scenes::ActiveName();
    if (scene == SceneName::Title && game.CanPress("タップしてスタート")) return game.Tap("タップしてスタート");
    if (scene != SceneName::Practice || !Game::IsUncovered()) return game.RunFrames(1);
    if (DoesWhatTheLessonWaitsFor(game, Tables().MasterItem()->Find(FriedChicken)->name)) return;
    for (const char* button : {"@TapArea", "@TutorialTips/ButtonClose", "@ButtonPracticeEnd", "@ButtonPracticeStatus",
                               "@ButtonPracticeOrvane", "@ButtonPracticeUserStatus", "試合する", "@ButtonClose"}) {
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

// Killed at seeded frames of the lessons, and just after a gift's and a practice's replies, the game comes back at the
// stored step's first words, and ends the lessons owning what it owns when nothing goes wrong: a gift or practice made
// again at its step is not granted twice.
TEST(PracticeLesson, AKillInsideTheLessonsResumesAtTheStoredStepAndGrantsNothingTwice) {
    struct Outcome {
        std::string holdings;
        int64_t frames;
    };
    using IsKillDue = std::function<bool(CountingJourney&, int64_t frame)>;
    // Plays both lessons to the confirm screen, killed once when due.
    const auto play = [](const IsKillDue& isKillDue, const std::string& lostReply = {}) {
        CountingJourney game({.player = StartAs::Beginner,
                              .scene = SceneName::Practice,
                              .prepare = [](Server::Context& c) { Prepare(c, TutorialProgress::Present); }});
        if (!lostReply.empty()) game.Http().LoseNextReply(lostReply);
        game.WaitForScreen(SceneName::Practice);
        const int64_t start = game.frames;
        bool hasKilled = !isKillDue;
        for (int moves = 0; Scenes::ActiveName() != SceneName::SoccerGameConfirm; ++moves) {
            if (moves == 20'000) {
                const auto* scene = Scenes::Find<Scene::PracticeScene>();
                throw std::runtime_error(fmt::format(
                    "the lesson came to no end in {}, state {}, step {}\n  texts: {}\n  buttons: {}",
                    Scenes::ActiveName(), scene ? static_cast<int>(scene->TutorialState()) : -1,
                    game.Account().tutorialProgress, fmt::join(game.Texts(), " | "), fmt::join(game.Buttons(), " | ")));
            }
            if (!hasKilled && isKillDue(game, game.frames - start)) {
                hasKilled = true;
                const int stored = game.Account().tutorialProgress;
                game.Restart();
                game.Tap("タップしてスタート");
                game.WaitForScreen(Tables().MasterTutorialProgress()->Find(stored)->scene_name);
                game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(stored, 1));
            }
            MoveOn(game);
        }
        EXPECT_TRUE(hasKilled);
        EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::SoccerGameConfirm);
        return Outcome{Holdings(game), game.frames - start};
    };
    const auto expectAsClean = [](const std::function<Outcome()>& played, const std::string& clean) {
        try {
            EXPECT_EQ(played().holdings, clean);
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    };
    const Outcome clean = play({});
    RandomSource random(17);
    for (int kill = 0; kill < 3; ++kill) {
        const int64_t killAt = random.Range(1, static_cast<int>(clean.frames));
        SCOPED_TRACE(fmt::format("kill at frame {} of {}", killAt, clean.frames));
        expectAsClean([&] { return play([=](CountingJourney&, int64_t frame) { return frame >= killAt; }); },
                      clean.holdings);
    }
    // The server has granted, and its reply never comes.
    for (const char* path : {"practice/little_present", "practice/little_present2", "practice/execute2"}) {
        SCOPED_TRACE(fmt::format("kill after the lost reply to {}", path));
        const auto isSent = [path](CountingJourney& game, int64_t) {
            return std::ranges::count(game.Requests(), path);
        };
        expectAsClean([&] { return play(isSent, path); }, clean.holdings);
    }
}

}  // namespace
}  // namespace Orvane::Testing
