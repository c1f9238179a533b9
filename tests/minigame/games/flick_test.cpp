/*
 * Drives the flick view with simulated drags on a bare touch area and checks when a drag counts as
 * a flick, which vector it reports and what becomes of its trail. The fixture builds the area, a
 * template dot and a trail node, and Arm hands the view a callback that collects the vectors. A
 * flick locks the input until the flag or the whole view is reset, so a test that needs a second
 * one has to unlock it first. Successive drags rotate through three sets of dots.
 */
#include "features/minigame/games/soccer_game_flick_view.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/built.h"
#include "engine/widgets/image.h"
#include "tools/harness/player/player.h"

namespace Orvane::View::SoccerGame {
namespace {

using Testing::Player;

void BuildDot(Node& dot) {
    dot.SetSize({12, 12});
    dot.Add<Image>().SetColor({1, 1, 1, 1});
}

struct Flicks : testing::Test, Testing::Sandbox {
    Flicks() {
        Node& area = Screen().AddChild("TouchArea").Size(1024, 576);
        area.Add<Image>().SetColor({0, 0, 0, 0});
        Node& dot = area.Instantiate("Dot", &BuildDot);
        // The template itself stays hidden. The trail holds only the dots the view makes, which is
        // why the tests can count its children.
        dot.SetActive(false);
        trail = area.AddChild("Trail");
        flick = area.Add<SoccerGameFlickView>();
        flick->SetUp(area, dot, *trail);
    }

    void Arm(int interval) {
        // The point (0, -200, 0) is what GetTouchStartPoint returns again after a Reset. The
        // interval is the spacing of the dots along the drag.
        flick->Initialize({Owner::None(), [this](Vec3 vector) { flicks.push_back(vector); }}, {0, -200, 0}, interval);
    }

    int ShownDots() const {
        int shown = 0;
        for (const Node& dot : trail->Children()) shown += dot.IsActiveSelf();
        return shown;
    }

    Ref<SoccerGameFlickView> flick;
    Ref<Node> trail;
    std::vector<Vec3> flicks;
};

TEST_F(Flicks, OnlyAFastLongEnoughDragWithFourDotsFlicks) {
    struct Case {
        int interval;
        float length;
        int frames;
        bool flicks;
    };
    // The cases come in pairs around a limit: 99 and 100 units for the length, 15 and 16 frames
    // for the time.
    for (const Case& test : std::vector<Case>{
             {20, 99, 6, false},
             {20, 100, 6, true},
             {20, 200, 15, true},
             // Half a second of movement is the limit.
             {20, 200, 16, false},
             // The start dot and two more: too few.
             {0, 140, 3, false},
             {0, 150, 3, true},
         }) {
        flicks.clear();
        // A case that flicked leaves the input locked, so the view is reset and armed anew before
        // the next one.
        flick->Reset();
        Arm(test.interval);
        DragAlong({-100, 0}, {{{-100 + test.length, 0}, test.frames}});
        EXPECT_EQ(flicks.size(), test.flicks ? 1u : 0u)
            << test.length << " units in " << test.frames << " frames, interval " << test.interval;
    }
}

TEST_F(Flicks, TheDirectionRunsFromTheTouchToTheLastDotTurnedByTheGamesHeading) {
    Arm(20);
    // East for 120 units fills the seven dots; the turn north afterwards places none.
    DragAlong({0, 0}, {{{120, 0}, 4}, {{120, 200}, 2}});
    // Seven dots at intervals of 20 lie at 0, 20 and so on up to 120, all on the eastward part.
    // The direction is taken to the last dot and not to where the finger lifts, so the turn north
    // does not count.
    ASSERT_EQ(flicks.size(), 1u);
    EXPECT_NEAR(glm::length(flicks[0]), 30, 1e-3f);
    const float angle = std::atan2(flicks[0].y, flicks[0].x);
    EXPECT_GT(angle, 0.02f);
    EXPECT_LT(angle, 0.1f);
    EXPECT_EQ(trail->Children().size(), 7u);
    // The first drag after arming fills set 1, not set 0.
    EXPECT_EQ(flick->Dots(1).size(), 7u);
    // They fade along the path.
    EXPECT_FLOAT_EQ(flick->Dots(1)[0]->GetColor().a, 1);
    EXPECT_FLOAT_EQ(flick->Dots(1)[6]->GetColor().a, 1.0f / 7);
}

TEST_F(Flicks, AfterAFlickInputWaitsForTheGameWhileTheTrailStillGoes) {
    Arm(20);
    Flick({0, 0}, {0, 200}, 3);
    ASSERT_EQ(flicks.size(), 1u);
    EXPECT_GT(flicks[0].y, 29);
    EXPECT_GT(ShownDots(), 0);
    RunFrames(10);
    EXPECT_EQ(ShownDots(), 0);

    Flick({0, 0}, {200, 0}, 3);
    EXPECT_EQ(flicks.size(), 1u);
    EXPECT_EQ(ShownDots(), 0);

    // Only the lock is lifted here. The start point of the last touch stays, until Reset puts back
    // the one given to Arm.
    flick->ResetFlickFlag();
    Flick({0, 0}, {200, 0}, 3);
    ASSERT_EQ(flicks.size(), 2u);
    EXPECT_GT(flicks[1].x, 29);
    EXPECT_EQ(flick->GetTouchStartPoint(), Vec3(0, 0, 0));
    flick->Reset();
    EXPECT_EQ(flick->GetTouchStartPoint(), Vec3(0, -200, 0));
}

TEST_F(Flicks, EachDragTakesTheNextOfThreeDotSetsAndReusesItsDots) {
    Arm(20);
    for (int drag = 0; drag < 6; ++drag) {
        // Slow, so none of them locks.
        DragAlong({0, 0}, {{{0, 150}, 20}});
        RunFrames(2);
    }
    EXPECT_TRUE(flicks.empty());
    // Six drags fill seven dots each, but three sets of seven make 21. Without reuse there would
    // be 42.
    EXPECT_EQ(trail->Children().size(), 21u);

    // Three short drags within ten frames of the end of one: the third is back on that drag's set, and that drag's
    // cleaning hides the new dots long before their own.
    RunFrames(10);
    // The six drags before used the sets 1, 2, 0, 1, 2, 0, so this one takes set 1, and the three
    // below take 2, 0 and 1.
    DragAlong({0, 0}, {{{0, 50}, 1}});
    const auto shown = [this](int set) {
        return std::ranges::count_if(flick->Dots(set),
                                     [](const Ref<Image>& dot) { return dot->GetNode().IsActiveSelf(); });
    };
    DragAlong({0, 0}, {{{0, 50}, 1}});
    DragAlong({0, 0}, {{{0, 50}, 1}});
    DragAlong({0, 0}, {{{0, 50}, 1}});
    // Dots at 0, 20 and 40 fit into 50 units, which makes three.
    EXPECT_EQ(shown(1), 3);
    RunFrames(2);
    EXPECT_EQ(shown(1), 0);
    EXPECT_EQ(shown(0), 3);
}

}  // namespace
}  // namespace Orvane::View::SoccerGame
