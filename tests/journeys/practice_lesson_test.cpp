// The gift lesson on the practice ground by taps: one gift to a member, a shared gift with a partner from the list,
// and the step's closing words, each step reported on the way.
#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "domain/common/sources.h"
#include "domain/user/account.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/input.h"
#include "features/practice/practice_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/user_tables.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using Domain::Tables;
using State = Scene::PracticeScene::State;

constexpr int FriedChicken = 101;

Scene::PracticeScene& Ground() { return *Scenes::Find<Scene::PracticeScene>(); }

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

void CarryOnto(Journey& game, const std::string& itemName, int charaId) {
    const Vec2 from = game.WaitFor(itemName);
    Input::Press(from);
    game.RunFrames(20);
    auto& ground = *Ground().SdController();
    const auto& view = *ground.GetCharaView(ground.GetCharaIndex(charaId));
    const Vec2 to = Camera::Main().WorldToScreen(Vec2(view.GetNode().WorldPosition()));
    for (int frame = 1; frame <= 10; ++frame) {
        Input::Move(from + (to - from) * (static_cast<float>(frame) / 10));
        game.RunFrames(1);
    }
    game.RunFrames(3);
    Input::Release(to);
    game.RunFrames(2);
}

TEST(PracticeLesson, TheGiftStepsGiveToOneMemberThenToTwoAndGoOnToTheNextStep) {
    Journey game(
        {.scene = SceneName::Practice, .prepare = [](Server::Context& c) { Prepare(c, TutorialProgress::Present); }});
    game.WaitUntil("the lesson", [] {
        const auto* scene = Scenes::Find<Scene::PracticeScene>();
        return scene && scene->TutorialState() != State::None;
    });
    Read(game, TutorialProgress::Present, 1, 2);
    game.WaitUntil("the gift button's wait", [] { return Ground().TutorialState() == State::LittlePresentButton; });
    game.Look("practice-lesson-gift-button");
    // Only the gift button answers.
    EXPECT_TRUE(game.CanPress("差し入れ"));
    EXPECT_FALSE(game.CanPress("部室"));
    game.Tap("差し入れ");
    Read(game, TutorialProgress::Present, 3, 4);
    CarryOnto(game, "からあげ", 1);
    Read(game, TutorialProgress::Present, 5, 6);
    game.Tap("渡す");
    game.WaitForRequest("practice/little_present");
    Read(game, TutorialProgress::Present, 7, 10);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::PresentSecond);

    Read(game, TutorialProgress::PresentSecond, 1, 1);
    game.Tap("差し入れ");
    Read(game, TutorialProgress::PresentSecond, 2, 2);
    CarryOnto(game, "からあげ", 1);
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
    game.WaitForScreen(SceneName::SoccerGameConfirm);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::SoccerGameConfirm);
}

// A lesson entered at its second step begins with that step's words.
TEST(PracticeLesson, EnteredAtTheSharedGiftItStartsWithThatStep) {
    Journey game({.scene = SceneName::Practice,
                  .prepare = [](Server::Context& c) { Prepare(c, TutorialProgress::PresentSecond); }});
    game.WaitForText(Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::PresentSecond, 1));
    EXPECT_FALSE(game.Shows(Tables().MasterTutorialMessage()->FindMessage(TutorialProgress::Present, 1)));
}

}  // namespace
}  // namespace Orvane::Testing
