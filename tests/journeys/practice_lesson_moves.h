// The moves of a player through the opening story and the practice ground's gift and practice lessons, for the
// journeys that play them.
#pragma once

#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "domain/common/sources.h"
#include "domain/story/adv.h"
#include "domain/user/account.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/input.h"
#include "features/practice/practice_scene.h"
#include "master/tables/chara_tables.h"
#include "master/tables/user_tables.h"
#include "tools/harness/game/ground_touches.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {

using State = Scene::PracticeScene::State;

// The gift that a new account has.
inline constexpr const char* SportsDrink = "スポーツドリンク";

inline Scene::PracticeScene& Ground() { return *Scenes::Find<Scene::PracticeScene>(); }
inline State LessonState() { return Ground().TutorialState(); }

inline void Read(Journey& game, int progress, int first, int last) {
    for (int index = first; index <= last; ++index) {
        game.WaitForText(Domain::Tables().MasterTutorialMessage()->FindMessage(progress, index));
        game.RunFrames(6);
        game.Tap("@TapArea");
    }
}

inline void WaitForState(Journey& game, State state) {
    game.WaitUntil(fmt::format("the lesson's state {}", static_cast<int>(state)),
                   [state] { return LessonState() == state; });
}

inline void CarryOnto(Journey& game, const std::string& itemName, int charaId) {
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

// Carries the member by his head to a place of the ground area.
inline void CarryIntoArea(Journey& game, int charaId, Vec2 place) {
    auto& ground = *Ground().SdController();
    const auto& view = *ground.GetCharaView(ground.GetCharaIndex(charaId));
    game.Drag(HeadOf(view), HoldAbove(view, place), 12);
    game.RunFrames(30);
}

// The panels of the result, one after another.
inline void TapThroughTheResult(Journey& game) {
    for (const char* button :
         {"@ButtonPracticeEnd", "@ButtonPracticeStatus", "@ButtonPracticeOrvane", "@ButtonPracticeUserStatus"}) {
        game.WaitUntil(button, [&] { return game.CanPress(button); });
        game.Tap(button);
    }
}

// Steps 11 to 13, with the one item given twice.
inline void PlayGiftLesson(Journey& game, const std::string& item) {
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
    const std::string partner = Domain::Tables().MasterChara()->Find(4)->Name;
    game.Look("practice-lesson-partner");
    game.Tap(partner);
    game.WaitForText(partner + "と二人で");
    game.Tap("渡す");
    game.WaitForRequest("practice/little_present2");
    Read(game, TutorialProgress::PresentEnd, 1, 3);
}

inline void WaitForPractices(Journey& game, int count) {
    game.WaitUntil("the practice", [&] { return std::ranges::count(game.Requests(), "practice/execute2") == count; });
}

// Steps 21 to 23, to the rival's offer accepted.
inline void PlayPracticeLesson(Journey& game) {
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

// Through the opening story, the title's way in.
inline void ReadTheOpening(Journey& game) {
    game.Tap("タップしてスタート");
    game.Tap("同意する");
    game.WaitForScreen(SceneName::Adv);
    for (int taps = 0; !Domain::Store().Adv()->IsFinished(); ++taps) {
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

}  // namespace Orvane::Testing
