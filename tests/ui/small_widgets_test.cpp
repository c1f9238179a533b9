/*
 * Exercises several small widgets, some through taps and drags on a simulated screen and others by
 * calling their update methods directly. The widgets on screen move on as the player steps, while
 * the gauge and the position scroll advance once per call, so their tests loop until they report
 * the end.
 */
#include "kit/kit.h"
#include "tools/harness/player/player.h"
#include "ui/widgets/info_message_view.h"
#include "ui/widgets/result_motions.h"
#include "ui/widgets/scroll_views.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View {
namespace {

using namespace testing;

class SmallWidgets : public Test {
protected:
    static constexpr float PageWidth = 400;

    void TearDown() override { EXPECT_THAT(Faults::Logged(), IsEmpty()); }

    Ref<ScrollSnapSelector> Pager(int pages) {
        const auto pager = player.Screen().AddChild("Pager").Size(PageWidth, 200).With<ScrollSnapSelector>(pages, 0);
        kit::MakeScrollArea(*pager, Horizontal, false);
        pager->Content().SetSize({PageWidth * pages, 200});
        player.Step();
        return pager;
    }
    void DragAndRest(ScrollSnapSelector& pager, float distance) {
        // A positive distance moves the pointer left, which pulls the next page into view.
        player.Drag({190, 0}, {190 - distance, 0});
        player.WaitUntil("the pager", [&] { return !pager.IsScrolling(); });
    }

    Testing::Sandbox player;
};

TEST_F(SmallWidgets, ADragTurnsAtMostOnePage) {
    const auto pager = Pager(3);
    std::vector<int> ends;
    pager->OnSnapEnd().Add({Owner::None(), [&](int page) { ends.push_back(page); }});
    // A drag of 16 falls back to its page, while 24 is enough to turn it. Even 690, more than a
    // page and a half, turns only one. The last 100 finds no further page, yet its end is still
    // reported.
    for (const float distance : {16.0f, 24.0f, -24.0f, 690.0f, 100.0f, 100.0f}) DragAndRest(*pager, distance);
    EXPECT_THAT(ends, ElementsAre(0, 1, 0, 1, 2, 2));

    // An index below the first page is brought back to page 0.
    pager->ChangeHorizontalPositionByIndex(-7);
    EXPECT_TRUE(pager->IsScrolling());
    player.RunFrames(30);
    EXPECT_NEAR(pager->NormalizedPosition().x, 0, 1e-5);
}

TEST_F(SmallWidgets, ASinglePageStaysInPlace) {
    const auto pager = Pager(1);
    const Vec2 home = pager->Content().AnchoredPosition();
    EXPECT_FALSE(pager->IsScrolling());
    DragAndRest(*pager, 100);
    pager->ChangeHorizontalPositionByIndex(1);
    EXPECT_FALSE(pager->IsScrolling());
    player.RunFrames(30);
    EXPECT_NEAR(pager->Content().AnchoredPosition().x, home.x, 0.01);
}

TEST_F(SmallWidgets, ATabRunsItsLatestActionAndOnlyWhileNotSelected) {
    const auto tab = player.Screen().Create<SwitchButton>("Tab", "衣装");
    int presses = 0;
    tab->SetButtonAction({Owner::None(), [&] { presses += 100; }});
    // Replaces the action above, which would have added 100. The first tap selects the tab, so the
    // second has no effect.
    tab->SetButtonAction({Owner::None(), [&] {
                              ++presses;
                              tab->SetOn();
                          }});
    player.Tap("衣装");
    player.Tap({0, 0});
    EXPECT_EQ(presses, 1);
}

TEST_F(SmallWidgets, TheGaugeClimbsThroughEachLevel) {
    std::vector<int> levels;
    int levelUps = 0;
    // Starts at level 3 with 350 between 300 and 400, half full, and ends at level 5 with 525
    // between 500 and 600, a quarter full. The last quarter takes about as many updates as all of
    // level 4, so the gauge slows down towards its end.
    SliderLevelUp gauge(5, 525, 600, 500, 3, 350, 400, 300, 10, {Owner::None(), [&] { ++levelUps; }});
    while (!gauge.isEnd() && levels.size() < 200) {
        gauge.UpdateNowSliderValue();
        levels.push_back(gauge.NowLv());
    }
    EXPECT_EQ(std::ranges::count(levels, 3), 12);
    EXPECT_NEAR(std::ranges::count(levels, 4), 25, 1);
    EXPECT_NEAR(std::ranges::count(levels, 5), 27, 1);
    EXPECT_EQ(levelUps, 2);
    EXPECT_FLOAT_EQ(gauge.GetNowSliderValue(), 0.25f);

    // The final level runs from 900 to 900. A share of that empty range cannot be computed, so the
    // gauge must read full. The empty callback must also be accepted on the way from level 9 to
    // 10.
    SliderLevelUp last(10, 900, 900, 900, 9, 899, 900, 800, 10, {});
    for (int frame = 0; frame < 2; ++frame) EXPECT_EQ(last.UpdateNowSliderValue(), 1);
    EXPECT_TRUE(last.isEnd());
}

TEST_F(SmallWidgets, APositionBrakesOntoItsTarget) {
    PositionScroll scroll(10, 1, 1, true);
    scroll.SetNextPosition({70, 0, 0});
    scroll.SetScrollStart();
    std::vector<float> path{0};
    while (scroll.ScrollFlag() && path.size() < 50) path.push_back(scroll.GetScrollPosition({path.back(), 0, 0}).x);
    // After two steps of 10 each step is 1 shorter, down to a least step of 1 that covers the way
    // from 64 to 70. Reaching 70 does not yet clear the flag; one more call does, so 70 appears
    // twice.
    EXPECT_THAT(path, ElementsAre(0, 10, 20, 29, 37, 44, 50, 55, 59, 62, 64, 65, 66, 67, 68, 69, 70, 70));
}

TEST_F(SmallWidgets, AnAnnouncementComesAndGoes) {
    using enum InfoMessageView::MoveType;
    const auto view = player.Screen().Create<InfoMessageView>("Info");
    const auto text = view->MessageText();
    // Enters by Scale and leaves by Slide: the text is first checked at full size, then hidden and
    // moved to the right.
    view->StartRoutine(view->FadeIn(Scale, Slide, text, InfoMessageView::NoSound, 10, 4));
    player.RunFrames(12);
    EXPECT_EQ(text->Alpha(), 1);
    EXPECT_NEAR(text->GetNode().LocalScale().x, 1, 0.11);
    player.RunFrames(10);
    EXPECT_FALSE(text->GetNode().IsActiveSelf());
    EXPECT_GT(text->GetNode().LocalPosition().x, 0);
}

}  // namespace
}  // namespace Orvane::View
