// The moves of a player through the opening story and the practice ground's gift and practice lessons, for the
// journeys that play them.
#pragma once

#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "domain/common/sources.h"
#include "domain/story/adv.h"
#include "domain/user/account.h"
#include "engine/graphics/canvas_space.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/input.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/little_present/practice_little_present_view.h"
#include "features/practice/member_lists/practice_chara_list_view.h"
#include "features/practice/practice_button_view.h"
#include "features/practice/practice_scene.h"
#include "features/practice/practice_view.h"
#include "master/tables/chara_tables.h"
#include "master/tables/user_tables.h"
#include "tests/support/journey/guide_watch.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/ground_touches.h"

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

inline bool IsArrowShown() {
    return Scenes::ActiveRoot().FindDescendant("TutorialChara")->FindDescendant("SupportIcon")->IsActiveInHierarchy();
}

// The guide's arrow stands on a place when it is shown, its tip lies on the place or within half its own length of
// it, and it points at the place's middle.
inline void ExpectArrowOn(const Rect& place, const std::string& what) {
    SCOPED_TRACE(what);
    const Node* icon = Scenes::ActiveRoot().FindDescendant("TutorialChara")->FindDescendant("SupportIcon");
    ASSERT_TRUE(icon->IsActiveInHierarchy());
    const Affine& arrow = icon->FindDescendant("Turn")->ToWorld();
    const Vec2 middle = arrow * Vec2(0, 0), tip = arrow * Vec2(40, 0);
    const float reach = glm::length(arrow * Vec2(48, 0) - middle);
    const Vec2 nearest = glm::clamp(tip, place.min, place.max);
    EXPECT_LT(glm::length(tip - nearest), reach) << "tip " << tip.x << "," << tip.y;
    EXPECT_GT(glm::dot(glm::normalize(tip - middle), glm::normalize(place.Center() - middle)), 0.7f);
}

inline void ExpectArrowOn(const Node& control, const std::string& what) { ExpectArrowOn(control.WorldBounds(), what); }

// The result chain's buttons, from the given one to the coach's, pressed as soon as each comes. They come one after
// another at the practice button's place, 0.8 s after the press before, and the arrow stands there all the while, in
// those waits too, until the coach's panel ends.
inline void TapThroughTheResultWithTheArrow(Journey& game, std::string_view from) {
    const std::vector<std::string_view> chain{"ButtonPracticeEnd", "ButtonPracticeStatus", "ButtonPracticeOrvane",
                                              "ButtonPracticeUserStatus"};
    for (auto button = std::ranges::find(chain, from); button != chain.end(); ++button) {
        const std::string name = fmt::format("@{}", *button);
        game.WaitUntil(name, [&] { return game.CanPress(name) && IsArrowShown(); });
        const Rect place = Scenes::ActiveRoot().FindDescendant(*button)->WorldBounds();
        ExpectArrowOn(place, name);
        game.Tap(name);
        if (button + 1 == chain.end()) break;
        const std::string next = fmt::format("@{}", *(button + 1));
        for (const int frames : {1, 12}) {
            game.RunFrames(frames);
            ASSERT_FALSE(game.CanPress(name) || game.CanPress(next)) << "the wait after " << name;
            ExpectArrowOn(place, fmt::format("the wait after {}", name));
        }
    }
    EXPECT_FALSE(IsArrowShown()) << "the coach's panel has ended";
}

// Around the head of the member's figure.
inline void ExpectArrowOnMember(int charaId) {
    auto* figures = Ground().SdController();
    const Vec2 head =
        Vec2(figures->GetCharaView(figures->GetCharaIndex(charaId))->searchHeadTransform()->WorldPosition());
    ExpectArrowOn(Rect::Around(head, Vec2(0.6f)), fmt::format("member {}", charaId));
}

inline const Node& GiftButton() { return Ground().GetPracticeView()->ButtonView()->LittlePresentButton()->GetNode(); }
inline const Node& FirstItem() {
    return Ground().GetPracticeView()->LittlePresentView()->FirstCell()->ItemImage()->GetNode();
}
inline View::Practice::LittlePresent::PracticeItemNumSelectPopupController& CountPopup() {
    return *Ground().GetPracticeView()->ItemNumSelectPopup();
}

// The item is picked up and carried toward member 1: the arrow leaves the item for him; it is let go where it was
// taken, and the arrow is back on the item.
inline void PickUpAndDrop(Journey& game, const std::string& item) {
    ExpectArrowOn(FirstItem(), "the item");
    const Vec2 from = game.WaitFor(item);
    Input::Press(from);
    game.RunFrames(20);
    Input::Move(from + Vec2(0, -20));
    game.RunFrames(3);
    ExpectArrowOnMember(1);
    game.Look("practice-lesson-item-held");
    Input::Move(from);
    game.RunFrames(2);
    Input::Release(from);
    game.RunFrames(3);
    ExpectArrowOn(FirstItem(), "the item, dropped");
}

// Steps 11 to 13, with the one item given twice; the arrow checked at each wait.
inline void PlayGiftLesson(Journey& game, const std::string& item) {
    Read(game, TutorialProgress::Present, 1, 2);
    WaitForState(game, State::LittlePresentButton);
    game.Look("practice-lesson-gift-button");
    ExpectArrowOn(GiftButton(), "the gift button");
    // From above and to the left, with its tip on the button, which stands in the row at the screen's bottom that the
    // footer names.
    ExpectArrowTipOn(GiftButton(), "the gift button");
    EXPECT_NEAR(ArrowDegrees().value_or(NAN), -45, 0.5f);
    EXPECT_TRUE(game.Shows("画面下の「差し入れ」ボタンを押してください。"));
    EXPECT_LT(GiftButton().WorldBounds().max.y * UnitsPerWorldUnit, -CanvasSize.y / 4)
        << "the gift button stands in the bottom quarter";
    // Only the gift button answers.
    EXPECT_TRUE(game.CanPress("差し入れ"));
    EXPECT_FALSE(game.CanPress("部室"));
    game.Tap("差し入れ");
    Read(game, TutorialProgress::Present, 3, 4);
    WaitForState(game, State::LittlePresentChara);
    game.RunFrames(2);
    game.Look("practice-lesson-item");
    PickUpAndDrop(game, item);
    CarryOnto(game, item, 1);
    Read(game, TutorialProgress::Present, 5, 6);
    WaitForState(game, State::LittlePresentEnd);
    game.RunFrames(2);
    game.Look("practice-lesson-give");
    ExpectArrowOn(CountPopup().LittlePresentButton()->GetNode(), "the give button");
    EXPECT_FALSE(game.CanTap("二人に渡す")) << "the partner's list belongs to the next step";
    game.Tap("渡す");
    game.WaitForRequest("practice/little_present");
    Read(game, TutorialProgress::Present, 7, 10);
    EXPECT_EQ(game.Account().tutorialProgress, TutorialProgress::PresentSecond);

    Read(game, TutorialProgress::PresentSecond, 1, 1);
    WaitForState(game, State::LittlePresentButton);
    ExpectArrowOn(GiftButton(), "the gift button, again");
    game.Tap("差し入れ");
    Read(game, TutorialProgress::PresentSecond, 2, 2);
    WaitForState(game, State::LittlePresentChara2);
    game.RunFrames(2);
    ExpectArrowOn(FirstItem(), "the item, again");
    CarryOnto(game, item, 1);
    Read(game, TutorialProgress::PresentSecond, 3, 3);
    WaitForState(game, State::LittlePresentCharaList);
    game.RunFrames(2);
    game.Look("practice-lesson-partner-button");
    ExpectArrowOn(CountPopup().ShowCharaListButton()->GetNode(), "the partner button");
    EXPECT_FALSE(game.CanPress("@ButtonLittlePresent")) << "the gift waits for the partner";
    // The count raised and brought back to the least: the gift still waits for him, and a press gives nothing.
    game.Tap("@ButtonValueUp");
    EXPECT_EQ(CountPopup().GetUseItemNum(), 2);
    game.Tap("@ButtonValueDown");
    EXPECT_EQ(CountPopup().GetUseItemNum(), 1);
    EXPECT_FALSE(game.CanPress("@ButtonLittlePresent")) << "back at the least count";
    game.Tap("@ButtonLittlePresent");
    game.RunFrames(10);
    EXPECT_EQ(std::ranges::count(game.Requests(), "practice/little_present"), 1) << "step 11's gift alone";
    EXPECT_EQ(LessonState(), State::LittlePresentCharaList);
    game.Tap("二人に渡す");
    Read(game, TutorialProgress::PresentSecond, 4, 5);
    const std::string partner = Domain::Tables().MasterChara()->Find(4)->Name;
    WaitForState(game, State::LittlePresentTwoPersonChara);
    game.RunFrames(10);
    game.Look("practice-lesson-partner");
    ExpectArrowOn(*CountPopup().CharaListView()->RowOf(4)->FindDescendant("CharaIcon"), "the partner's picture");
    game.Tap(partner);
    game.WaitForText(partner + "と二人で");
    WaitForState(game, State::LittlePresentEnd);
    game.RunFrames(10);
    game.Look("practice-lesson-give-two");
    ExpectArrowOn(CountPopup().LittlePresentButton()->GetNode(), "the give button of the shared gift");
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
    TapThroughTheResultWithTheArrow(game, "ButtonPracticeStatus");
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
    TapThroughTheResultWithTheArrow(game, "ButtonPracticeEnd");

    Read(game, PracticeEnd, 1, 1);
    game.Look("practice-lesson-rival");
    Read(game, PracticeEnd, 2, 4);
    // The offer can only be accepted.
    game.WaitUntil("the offer", [&] { return game.CanPress("試合する"); });
    EXPECT_FALSE(game.CanPress("あとで"));
    EXPECT_FALSE(game.CanPress("断る"));
    game.Look("practice-lesson-offer");
    EXPECT_FALSE(ArrowTip()) << "no arrow on 試合する";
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
