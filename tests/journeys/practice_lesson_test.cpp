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
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/little_present/practice_little_present_view.h"
#include "features/practice/member_lists/practice_chara_list_view.h"
#include "features/practice/practice_button_view.h"
#include "features/practice/practice_scene.h"
#include "features/practice/practice_view.h"
#include "master/tables/chara_tables.h"
#include "master/tables/item_tables.h"
#include "master/tables/user_tables.h"
#include "tests/journeys/practice_lesson_moves.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/ground_touches.h"
#include "tools/harness/game/screens.h"
#include "tools/harness/game/trips.h"
#include "ui/tutorial/tutorial_chara_view.h"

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

// While the item list is open and the guide asks for the item to be carried to member 1, he stays in sight of the
// coach, wherever his walk takes him: the list lies over the ground, and he may not walk behind it. Each step is
// watched for far longer than a coach takes to read and reach for the item, long enough for the walk to cover the
// ground.
TEST(PracticeLesson, TheMemberTheGuideNamesIsNeverHiddenBehindTheItemList) {
    constexpr int Watch = 400 * Time::FramesPerSecond;
    for (const int progress : {TutorialProgress::Present, TutorialProgress::PresentSecond}) {
        SCOPED_TRACE(progress);
        Journey game({.scene = SceneName::Practice, .prepare = [=](Server::Context& c) { Prepare(c, progress); }});
        const bool isFirst = progress == TutorialProgress::Present;
        Read(game, progress, 1, isFirst ? 2 : 1);
        WaitForState(game, State::LittlePresentButton);
        game.Tap("差し入れ");
        if (isFirst) Read(game, progress, 3, 3);
        const std::string words = Tables().MasterTutorialMessage()->FindMessage(progress, isFirst ? 4 : 2);
        game.WaitForText(words);
        const std::string member = Tables().MasterChara()->Find(1)->Name;
        ASSERT_NE(words.find(member), std::string::npos);
        std::set<std::string> hidden;
        const auto watch = [&](const std::function<std::vector<std::string>()>& look) {
            for (int frame = 0; frame < Watch; frame += 5) {
                game.RunFrames(5);
                for (const std::string& fault : look()) hidden.insert(fault);
            }
        };
        watch(HiddenFiguresTheGuideNames);
        game.Look(fmt::format("practice-lesson-{}-item-list", progress));
        // Once the words are read, the guide steps aside and the footer asks for the item to be taken to him.
        game.Tap("@TapArea");
        WaitForState(game, isFirst ? State::LittlePresentChara : State::LittlePresentChara2);
        watch([&] { return HiddenFiguresNamedIn(member); });
        EXPECT_THAT(hidden, testing::IsEmpty());
        game.Look(fmt::format("practice-lesson-{}-item-list-to-carry", progress));
    }
}

// At the practice of two, the coach taps the member already in the area and then lets the one to be carried stand
// where that member's panel lies: the panel stands aside, and the arrow's member is in sight.
TEST(PracticeLesson, TheMembersPanelStandsAsideForTheMemberTheArrowIsOn) {
    Journey game({.scene = SceneName::Practice,
                  .prepare = [](Server::Context& c) { Prepare(c, TutorialProgress::PracticeTwoMembers); }});
    Read(game, TutorialProgress::PracticeTwoMembers, 1, 1);
    WaitForState(game, State::TwoInGroundArea);
    game.RunFrames(10);
    auto* figures = Ground().SdController();
    const auto& first = *figures->GetCharaView(figures->GetCharaIndex(1));
    const Vec2 head = Camera::Main().WorldToScreen(Vec2(first.searchHeadTransform()->WorldPosition()));
    Input::Press(head);
    game.RunFrames(2);
    Input::Release(head);
    game.WaitUntil("his panel", [] { return Ground().GetPracticeView()->IsShowCharaStatus(); });
    const Node& panel = *Scenes::ActiveRoot().FindDescendant("CharaStatus");
    const float leftSide = LocalToScreen(panel).Bounds(panel.LocalRect()).Center().x;
    // Where the panel stands at the left, between the header and the row.
    Node& second = figures->GetCharaView(figures->GetCharaIndex(4))->GetNode();
    second.SetLocalPosition({-500, -100, 0});
    game.RunFrames(3);
    EXPECT_LT(leftSide, 0);
    EXPECT_GT(LocalToScreen(panel).Bounds(panel.LocalRect()).Center().x, 0) << "at the right";
    EXPECT_THAT(HiddenFiguresNamedIn(Tables().MasterChara()->Find(4)->Name), testing::IsEmpty());
    game.Look("practice-lesson-panel-aside");
}

// At the practice of two, the arrow comes to the practice button's place when the animation ends, and stays there
// through the result chain, the waits for each next button included, until the coach's panel ends.
TEST(PracticeLesson, TheArrowStaysAtThePracticeButtonsPlaceThroughTheResultChain) {
    using TutorialProgress::PracticeTwoMembers;
    Journey game({.scene = SceneName::Practice, .prepare = [](Server::Context& c) { Prepare(c, PracticeTwoMembers); }});
    Read(game, PracticeTwoMembers, 1, 1);
    WaitForState(game, State::TwoInGroundArea);
    game.RunFrames(10);
    // Entered at this step, the member of the first practice is not in the area yet.
    for (const int member : {1, 4}) CarryIntoArea(game, member, AreaPlaces.at(member == 1 ? 0 : 1));
    Read(game, PracticeTwoMembers, 2, 2);
    WaitForState(game, State::PracticeStartWait);
    game.Tap("@ButtonPractice");
    Read(game, PracticeTwoMembers, 3, 5);
    WaitForState(game, State::PracticeSelectDefenseWait);
    game.Tap("@Kind4");
    TapThroughTheResultWithTheArrow(game, "ButtonPracticeEnd");
}

// The lesson's gift brought to its give button: to member 1 alone at the first gift step, shared with the partner
// from the list at the second.
void ComeToTheGiveButton(Journey& game, int progress) {
    const std::string item = Tables().MasterItem()->Find(FriedChicken)->name;
    const bool isFirst = progress == TutorialProgress::Present;
    Read(game, progress, 1, isFirst ? 2 : 1);
    WaitForState(game, State::LittlePresentButton);
    game.Tap("差し入れ");
    Read(game, progress, isFirst ? 3 : 2, isFirst ? 4 : 2);
    WaitForState(game, isFirst ? State::LittlePresentChara : State::LittlePresentChara2);
    game.RunFrames(2);
    CarryOnto(game, item, 1);
    if (isFirst) {
        Read(game, progress, 5, 6);
    } else {
        Read(game, progress, 3, 3);
        WaitForState(game, State::LittlePresentCharaList);
        game.Tap("二人に渡す");
        Read(game, progress, 4, 5);
        WaitForState(game, State::LittlePresentTwoPersonChara);
        game.RunFrames(10);
        game.Tap(Tables().MasterChara()->Find(4)->Name);
    }
    WaitForState(game, State::LittlePresentEnd);
    game.RunFrames(10);
}

// A gain of the gift's result is rising over a receiver.
bool IsAGainRising() {
    return Scenes::FindNode([](Node& node) {
               return node.IsActiveInHierarchy() && node.Parent() &&
                      node.Parent()->Name() == "LittlePresentResultParam";
           }) != nullptr;
}

// Once 渡す is pressed the count's pop-up closes at once, and the reply is slow to come: until the gift is done the
// arrow stays with 渡す, in both forms of the gift.
TEST(PracticeLesson, TheArrowStaysOnTheGiveButtonsPlaceUntilTheGiftIsDone) {
    constexpr int Reply = 30;
    for (const int progress : {TutorialProgress::Present, TutorialProgress::PresentSecond}) {
        SCOPED_TRACE(progress);
        Journey game({.scene = SceneName::Practice, .prepare = [=](Server::Context& c) { Prepare(c, progress); }});
        ComeToTheGiveButton(game, progress);
        const Rect place = CountPopup().LittlePresentButton()->GetNode().WorldBounds();
        ExpectArrowOn(place, "the give button");
        game.Http().HoldRepliesFor(Reply);
        game.Tap("渡す");
        for (int frame = 0; frame < Reply - 5; ++frame) {
            game.RunFrames(1);
            ASSERT_EQ(LessonState(), State::LittlePresentEnd) << "frame " << frame;
            ASSERT_TRUE(IsArrowShown()) << "frame " << frame;
        }
        EXPECT_FALSE(CountPopup().IsDisplay());
        // Placed once for one member; for two it follows the button, which the closing pop-up has taken with it.
        if (progress == TutorialProgress::Present)
            ExpectArrowOn(place, "the give button's place");
        else
            ExpectArrowOn(CountPopup().LittlePresentButton()->GetNode(), "the closed give button");
        game.WaitUntil("the gift's end", [] { return LessonState() != State::LittlePresentEnd; });
        game.RunFrames(1);
        EXPECT_FALSE(IsArrowShown()) << "the gift is done";
    }
}

// The gift step ends with the result: the lesson goes on while the gains still rise over the receivers, in both forms
// of the gift (the lesson's shared gift earns no title and opens no square to be told of first).
TEST(PracticeLesson, TheGiftStepEndsWithItsResultWhileTheGainsStillRise) {
    for (const int progress : {TutorialProgress::Present, TutorialProgress::PresentSecond}) {
        SCOPED_TRACE(progress);
        Journey game({.scene = SceneName::Practice, .prepare = [=](Server::Context& c) { Prepare(c, progress); }});
        ComeToTheGiveButton(game, progress);
        game.Tap("渡す");
        game.WaitUntil("the first gain", IsAGainRising);
        EXPECT_EQ(LessonState(), State::Block);
    }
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

// In the lesson the arrow can point down at the ground area, and the guide is drawn by the camera handed to the
// screen; past the lesson the arrow stays where it was.
TEST(PracticeLesson, TheArrowPointsAtTheGroundAreaAndTheCameraHandedOverDrawsTheGuide) {
    Journey game(
        {.scene = SceneName::Practice, .prepare = [](Server::Context& c) { Prepare(c, TutorialProgress::Present); }});
    game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Present, 1));
    auto* scene = Scenes::Find<Scene::PracticeScene>();
    const auto guide = scene->Guide();
    ASSERT_TRUE(guide);
    EXPECT_EQ(guide->CanvasCamera().Get(), &Camera::Main());
    Camera& second = *Scenes::ActiveRoot().AddChild("SecondCamera").With<Camera>();
    scene->ChangeSettingCamera(second);
    EXPECT_EQ(guide->CanvasCamera().Get(), &second);
    scene->ShowSupportIconOnGround();
    const Node& arrow = *guide->SupportIcon();
    EXPECT_TRUE(arrow.IsActiveSelf());
    EXPECT_EQ(Vec2(arrow.LocalPosition()), Vec2(229, -124));
    EXPECT_EQ(guide->SupportIconRotation(), -90);

    guide->HideSupportIcon();
    Store().UpdateUserTutorial(WebAPI::TutorialResponse{.progress = TutorialProgress::End});
    scene->ShowSupportIconOnGround();
    EXPECT_FALSE(arrow.IsActiveSelf());
}

}  // namespace
}  // namespace Orvane::Testing
