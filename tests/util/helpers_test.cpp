/*
 * Exercises the small helpers for text, geometry, sorting, scene nodes and waiting on animations.
 * The text and geometry tests call plain functions, and one of them compares with a regular
 * expression on random input. The scene tests first create an Engine, build nodes under the active
 * root and advance time only by calling Step, so what they expect is counted in frames.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <regex>

#include "engine/core/scenes.h"
#include "engine/engine.h"
#include "util/array_extensions.h"
#include "util/math_utility.h"
#include "util/random/random_position.h"
#include "util/scene/follow_camera.h"
#include "util/scene/object_utility.h"
#include "util/scene/ui_text_extensions.h"
#include "util/scene/wait_for_animation.h"
#include "util/string_utility.h"

namespace Orvane::Halvery {
namespace {

using namespace MathUtility;
using namespace StringUtility;

TEST(StringUtility, FormatsNumbersAndQueries) {
    // The width counts digits alone, so the sign comes on top of it.
    EXPECT_EQ(fillZero(-7, 3), "-007");
    EXPECT_EQ(fillZero(1234, 2), "1234");
    EXPECT_EQ(getValueCommaStr(0), "0");
    EXPECT_EQ(getValueCommaStr(-100'000), "-100,000");
    // This value has no positive counterpart in 64 bits, so simply negating it before grouping the
    // digits would overflow.
    EXPECT_EQ(getValueCommaStr(INT64_MIN), "-9,223,372,036,854,775,808");
    EXPECT_EQ(AddQuery(AddQuery("http://a/", "x", "1"), "y", "2"), "http://a/?x=1&y=2");
}

TEST(StringUtility, RemovesTagsAsItsPatternWould) {
    EXPECT_EQ(removalTag("<b><color=#f00>あ</color></b>い"), "あい");
    // The text between the tags is matched greedily, up to the last closing tag. The outermost
    // pair goes, and what is left has no closing tag after an opening one, so it stays.
    EXPECT_EQ(removalTag("<b>a</b><i>b</i>"), "a</b><i>b");

    const std::regex pair("<.*?>(.*)</.*?>");
    // Ten random pieces make nested, broken and unclosed tags. The newline is there because the
    // pattern's dot does not match it, so a pair cannot span two lines within a tag or its
    // content.
    const char* const parts[] = {"<", ">", "</", "/", "a", "<b>", "</b>", "\n"};
    RandomSource random;
    for (int round = 0; round < 1000; ++round) {
        std::string text;
        for (int part = 0; part < 10; ++part) text += parts[random.Range(0, 8)];
        std::string expected = text;
        while (std::regex_search(expected, pair)) expected = std::regex_replace(expected, pair, "$1");
        ASSERT_EQ(removalTag(text), expected) << text;
    }
}

TEST(StringUtility, WrapsByCharactersAndLetsOneClosingMarkHang) {
    EXPECT_EQ(LineBreakString("あいう", 4), "あいう");
    // A width of 4 puts three characters on a line and keeps the fourth place for a closing mark.
    // A width of 1 would leave no room for a character, so it throws.
    EXPECT_EQ(LineBreakString("あいうえおかきくけこ", 4), "あいう\nえおか\nきくけ\nこ");
    // The full stop hangs in the fourth place. The bracket after it has to open the next line, as
    // only one mark may hang.
    EXPECT_EQ(LineBreakString("あいう。」えお！", 4), "あいう。\n」えお！");
    EXPECT_THROW(LineBreakString("あ", 1), std::runtime_error);
}

TEST(MathUtility, DirectionsStartUpwardsAndTurnLeft) {
    for (const float direction : {10.0f, 90.0f, 179.0f, 270.0f, 359.0f}) {
        // Going out from (3, 4) and measuring back must give the same angle, whatever the starting
        // point.
        const Vec2 to = Vec2(3, 4) + getDirVector2(direction);
        EXPECT_NEAR(getFromToAngle({3, 4}, to), direction, 1e-3);
        EXPECT_NEAR(getFromToAngle180({3, 4}, to), direction > 180 ? direction - 360 : direction, 1e-3);
    }
    EXPECT_EQ(getFromToAngle({0, 0}, {0, 1}), 0);
    EXPECT_EQ(getFromToAngle({0, 0}, {-1, 0}), 90);
    EXPECT_EQ(getAngle180(-180), 180);
    // 541 is one full turn and 181 degrees, which folds to -179. The range leaves out -180 and
    // includes 180.
    EXPECT_EQ(getAngle180(541), -179);
    // The arc is 90 degrees wide, 45 to each side of its direction, and a point exactly on its
    // edge counts. A direction of 360 works like 0.
    for (const Vec2 inside : {Vec2(0, 5), Vec2(-3, 5), Vec2(-5, 5), Vec2(5, 5)})
        EXPECT_TRUE(checkArcPoint({0, 0}, inside, 360, 90, 10)) << inside.x;
    // These fail in turn for being just past 45 degrees, for lying exactly at the radius, and for
    // being behind.
    for (const Vec2 outside : {Vec2(-6, 5), Vec2(0, 10), Vec2(0, -1)})
        EXPECT_FALSE(checkArcPoint({0, 0}, outside, 0, 90, 10)) << outside.x;
}

TEST(MathUtility, LinesRatesAndRounding) {
    // The last argument limits the line to its two ends. Without it the foot is at (5, 0), past
    // the end; with it the distance runs from (2, 0) to (5, 4), which is 5.
    EXPECT_EQ(nearestPointOnLine({0, 0}, {2, 0}, {5, 4}, false), Vec2(5, 0));
    EXPECT_EQ(lineToPointDistance({0, 0}, {2, 0}, {5, 4}, true), 5);
    // A line of no length has no direction to project on, so its own point is the answer.
    EXPECT_EQ(nearestPointOnLine({1, 1}, {1, 1}, {5, 4}, false), Vec2(1, 1));
    EXPECT_TRUE(crossCheck({0, 0}, {4, 4}, {0, 2}, {2, 0}));
    // The first segment ends on the second, at (1, 1), and a mere touch is not a crossing.
    EXPECT_FALSE(crossCheck({0, 0}, {1, 1}, {0, 2}, {2, 0}));
    // The starts of both lines come first and then their ends: (0, 0) to (4, 4) meets (0, 2) to
    // (2, 0).
    EXPECT_EQ(intersectLines({0, 0}, {0, 2}, {4, 4}, {2, 0}), Vec2(1, 1));
    // Nothing out of nothing is 0, something out of nothing is 1, and a negative share is held at
    // 0.
    EXPECT_THAT((std::vector{getRate(0, 0), getRate(5, 0), getRate(-1, 10), getRate(3, 12)}),
                testing::ElementsAre(0, 1, 0, 0.25f));
    // Digits are cut off towards zero; rounding to the lower number would give -1.24.
    EXPECT_EQ(ToRoundDown(-1.239f, 2), -1.23f);
}

TEST(MathUtility, RandomPositionsStayInTheirSector) {
    const Runtime runtime;
    RandomSource random;
    for (int round = 0; round < 100; ++round) {
        const Vec3 position = round % 2 == 0 ? getRandomPosOfCircle({1, 1, 7}, 2, 3, 80, 100)
                                             : getRandomPosOfCircleForThread({1, 1, 7}, 2, 3, 80, 100, &random);
        // Distances run from 2 to 3 and angles from 80 to 100, so each check is a middle value
        // with half the span and a little for rounding.
        EXPECT_NEAR(getDistance2D({1, 1}, position), 2.5f, 0.501f);
        EXPECT_NEAR(getFromToAngle({1, 1}, position), 90, 10.01f);
        EXPECT_EQ(position.z, 7);
    }
    EXPECT_THROW(getPosOfCircleForThread({}, 1, 10, 0), std::runtime_error);
}

TEST(ArrayExtensions, TheSecondKeyOnlyBreaksTies) {
    using Row = std::pair<int, int>;
    std::vector<Row> rows{{1, 2}, {2, 9}, {1, 1}, {2, 3}};
    // The first flag makes the first key descend, and the second lets ties ascend.
    ArrayExtensions::Sort(rows, &Row::first, &Row::second, true, false);
    EXPECT_EQ(rows, (std::vector<Row>{{2, 3}, {2, 9}, {1, 1}, {1, 2}}));
}

TEST(ObjectUtility, FindsChildrenBeforeGrandchildrenAndSkipsEmptyPathParts) {
    const Engine engine;
    Node& root = Scenes::ActiveRoot();
    Node& a = root.AddChild("A");
    Node& deep = a.AddChild("B");
    Node& deeper = deep.AddChild("C");
    Node& shallow = root.AddChild("B");
    shallow.AddChild("C");
    EXPECT_EQ(ObjectUtility::GetFindObj(root, "B"), &shallow);
    // This is no search level by level, which would meet the C under the shallow B first. A node's
    // own children are tried, then each child's whole subtree in order, so everything below A
    // comes before the second B.
    EXPECT_EQ(ObjectUtility::GetFindObj(root, "C"), &deeper);
    EXPECT_EQ(ObjectUtility::GetFindObjFormPath(root, "/A//B"), &deep);
    EXPECT_EQ(ObjectUtility::GetFindObjFormPath(root, "A/X/C"), nullptr);
}

TEST(ObjectUtility, AClonedCameraKeepsItsPlaceAndFollowsWhileItsTargetLives) {
    Engine engine;
    Node& root = Scenes::ActiveRoot();
    Node& original = root.Instantiate("Camera", [](Node& node) { node.Add<FollowCamera>(); }).At(1, 2);
    Node& target = root.AddChild("Target").At(5, 6);
    // The rig is moved by 100, so the clone's local position must make up for it to keep the same
    // world position.
    const auto camera = UIUtil::Instantiate(original.Get<FollowCamera>(), root.AddChild("Rig").At(100, 0), true);
    EXPECT_EQ(camera->GetNode().WorldPosition(), original.WorldPosition());

    camera->SetTarget(target);
    // The target is gone before the steps are over, yet the camera must rest at its last place and
    // no step may log a fault.
    Destroy(target);
    engine.Step();
    engine.Step();
    EXPECT_EQ(camera->GetNode().WorldPosition(), Vec3(5, 6, -50));
    EXPECT_TRUE(Faults::Logged().empty());
}

// The handles are taken by value, so the coroutine's frame holds its own copies while it is
// suspended.
Routine ReportWhenPlayed(Ref<Animator> animator, Ref<Text> report) {
    co_await WaitForAnimation(animator);
    UITextExtensions::SetText(*report, "in {0}", animator->StateName());
}

TEST(WaitForAnimation, EndsAfterOneRoundOrOnAChangeOfState) {
    Engine engine;
    auto& animator = Scenes::ActiveRoot().Add<Animator>();
    auto& report = Scenes::ActiveRoot().Add<Text>();
    animator.AddState("Loop", AnimationClip(1).Looping()).AddState("Other", AnimationClip(1));
    const auto reportAfter = [&](int frames) {
        while (frames-- > 0) engine.Step();
        return report.GetText();
    };

    report.StartRoutine(ReportWhenPlayed(animator, report));
    EXPECT_EQ(reportAfter(Time::FramesPerSecond - 1), "");
    EXPECT_EQ(reportAfter(2), "in Loop");
    animator.Play("Loop");
    report.StartRoutine(ReportWhenPlayed(animator, report));
    // The state changes after the wait has begun, so one frame ends it, long before a round is
    // over.
    animator.Play("Other");
    EXPECT_EQ(reportAfter(1), "in Other");
}

TEST(WaitForAnimation, EndsWhenItsAnimatorIsHiddenAndNotWhenItIsShownAgain) {
    Engine engine;
    Node& shown = Scenes::ActiveRoot().AddChild("Promote");
    auto& animator = shown.Add<Animator>();
    // The text sits on the root and not on the animator's node, so hiding that node does not hide
    // the one that runs the routine.
    auto& report = Scenes::ActiveRoot().Add<Text>();
    animator.AddState("Loop", AnimationClip(1).Looping());
    report.StartRoutine(ReportWhenPlayed(animator, report));
    engine.Step();
    shown.SetActive(false);
    engine.Step();
    EXPECT_EQ(report.GetText(), "in Loop");

    // Shown again, the animator starts over, and a new wait waits for the whole round.
    UITextExtensions::SetText(report, "");
    shown.SetActive(true);
    report.StartRoutine(ReportWhenPlayed(animator, report));
    for (int frame = 0; frame < Time::FramesPerSecond - 2; ++frame) engine.Step();
    EXPECT_EQ(report.GetText(), "");
}

}  // namespace
}  // namespace Orvane::Halvery
