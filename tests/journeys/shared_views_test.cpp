// The tutorial's views, and the small views that listen to the loading overlay or make sounds.
#include "core/loading/loading.h"
#include "kit/kit.h"
#include "tests/support/journey/journey.h"
#include "ui/tutorial/tutorial_chara_view.h"
#include "ui/tutorial/tutorial_tips_view.h"
#include "ui/widgets/animation_helpers.h"
#include "ui/widgets/result_cut_in_view.h"
#include "ui/widgets/scroll_views.h"

namespace Orvane::Testing {
namespace {

using namespace testing;
using namespace View;
using Core::Loading;

// The game is declared before the screen, which hangs from the game's active scene. Every test
// gets a new fixture, so calls starts at zero.
class SharedViews : public Test {
protected:
    SharedViews() { kit::Wallpaper(*screen); }

    // The callback keeps a pointer to the fixture and has no owner to end it, so it must not be
    // called after the test.
    Callback<> Counting() {
        return {Owner::None(), [this] { ++calls; }};
    }

    Journey game{{.scene = ""}};
    Ref<Node> screen = Canvas::Create(Scenes::ActiveRoot());
    int calls = 0;
};

TEST_F(SharedViews, TheGuideTakesTheTapsUntilSheHasFadedOut) {
    const auto button = kit::PrimaryButton(*screen, "Start", "練習する").At(300, 100);
    const auto guide =
        TutorialCharaView::Show("勝負を決めるのは、シュート、ドリブル、\nパス、ディフェンスの4つの力です。");
    guide->SetTouchCallback(Counting());
    game.Look("guide");

    guide->UpdateMessageLowerPos("ここを押してください。", false);
    const Vec3 target = button.GetNode().WorldPosition();
    guide->SetSupportIconRotate(0, 0, -50);
    guide->ShowSupportIcon(target.x - 1.25f, target.y + 1.25f, 0, 1, false);
    game.RunFrames(95);
    game.Look("guide-pointing");
    // The guide lies over the button, so a tap at the button's own position goes to her and is
    // counted.
    EXPECT_FALSE(game.CanTap("練習する"));
    game.Tap({300, 100});
    EXPECT_EQ(calls, 1);

    Loading::Instance()->Show(0);
    // Called directly, as the overlay would stop a real tap. The callback itself must do nothing
    // while the overlay is up.
    guide->TapCallback();
    Loading::Instance()->Hide(0);
    EXPECT_EQ(calls, 1);

    guide->Disable();
    // Her fade takes four steps. After three she still counts as enabled, and the next one turns
    // her off.
    game.RunFrames(3);
    EXPECT_TRUE(guide->IsEnable());
    game.Step();
    EXPECT_FALSE(guide->IsEnable());
    game.Tap("練習する");
    EXPECT_EQ(calls, 1);
}

// Her words stand a fifth of a second before a tap takes her on, so that the second tap of a quick double tap does
// not pass over words just shown; and a tap as she goes is not kept for her next words.
TEST_F(SharedViews, OneTapOnTheGuideForEachMessageSheShows) {
    const auto guide = TutorialCharaView::Show("まずは守りから！");
    guide->SetTouchCallback({Owner::None(), [&] {
                                 ++calls;
                                 // The callback changes the words during the tap, which starts the
                                 // wait anew: the first tap makes calls 1 and shows 2番目.
                                 guide->UpdateMessage(fmt::format("{}番目", calls + 1), true);
                             }});
    game.RunFrames(6);
    game.Tap({0, 0});
    game.Tap({0, 0});
    EXPECT_EQ(calls, 1) << "a double tap";
    game.RunFrames(4);
    game.Tap({0, 0});
    EXPECT_EQ(calls, 2);

    game.RunFrames(6);
    guide->Disable();
    game.Tap({0, 0});
    EXPECT_EQ(calls, 2) << "a tap while she fades out";
    game.RunFrames(4);
    guide->Enable();
    // Two frames are too few for her words to be answered, so the count also shows that the tap
    // made during the fade was not kept.
    game.RunFrames(2);
    game.Tap({0, 0});
    EXPECT_EQ(calls, 2) << "a tap as she comes back";
    game.RunFrames(6);
    game.Tap({0, 0});
    EXPECT_EQ(calls, 3);
}

TEST_F(SharedViews, AFadeInTakesOverFromAFadeOut) {
    const auto guide = TutorialCharaView::Show("");
    const auto& group = *guide->GetNode().FindInChildren<OpacityGroup>();
    std::vector<float> alphas;
    for (int frame = 0; frame < 8; ++frame) {
        if (frame == 0) guide->Disable();
        // The value is read before the step. Disable takes off the first quarter at once, giving
        // 0.75, and one step later it is 0.5.
        alphas.push_back(group.Alpha());
        if (frame == 1) guide->Enable();
        game.Step();
        EXPECT_TRUE(guide->IsEnable());
    }
    // Enable sets full opacity by the next reading. The 1s that follow show that the older fade no
    // longer writes to the group.
    EXPECT_THAT(alphas, ElementsAre(0.75f, 0.5f, 1, 1, 1, 1, 1, 1));
}

TEST_F(SharedViews, TipsAreHiddenOrDestroyedOnClosing) {
    const Template listing = TutorialTipsView::Listing(
        "遊び方", {{"touch_app", "部員をタップ", "タップすると、ひとこと話してくれます。"},
                   {"open_with", "つまんで移動",
                    "長押しして動かすと、好きな場所へ運べます。\n家具の上に置くと、特別な動きをします。"},
                   {"weekend", "模様替え", "集めた家具を自由に並べられます。"},
                   {"zoom_in", "拡大と縮小", "ホイールで部屋に近づいたり離れたりできます。"}});
    for (const bool isCloseDestroy : {false, true}) {
        const auto tips = TutorialTipsView::Show(listing);
        tips->Initialize(*screen, Counting(), isCloseDestroy);
        game.Look("tips");
        game.Tap("閉じる");
        // One more step lets the closing take effect before the Ref is tested.
        game.Step();
        EXPECT_FALSE(game.Shows("遊び方"));
        // A hidden view keeps its Ref valid, and a destroyed one clears it.
        EXPECT_EQ(!tips, isCloseDestroy);
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(SharedViews, TheResultPanelCallsBackAfterItsFrames) {
    const auto view = screen->Create<ResultCutInView>("CutIn");
    for (const bool isWin : {true, false}) {
        // The same view plays both results, so the count starts again for each.
        calls = 0;
        view->Initialize(isWin, isWin ? 4 : 1, 3);
        view->StartRoutine(view->UpdateDisplay(Counting()));
        // No frame has run yet: the routine makes its sound before its first wait.
        EXPECT_EQ(game.Sounds().back(), isWin ? "SE 50" : "SE 51");
        // Nine frames leave it running, and the tenth ends it and calls back.
        game.RunFrames(9);
        EXPECT_FALSE(view->IsEnd());
        game.Step();
        EXPECT_EQ(calls, 1);
        EXPECT_THAT(game.Texts(), ElementsAre(isWin ? "WIN!" : "LOSE", "-", isWin ? "4" : "1", "3"));
        game.Look(isWin ? "cut-in-win" : "cut-in-lose");
    }
}

TEST_F(SharedViews, AnAnimationWaitsAndKeepsSilentBehindTheOverlay) {
    Loading::Instance()->Show(0);
    const auto animator = screen->AddChild("Stamp").With<Animator>();
    // Each state raises its sound a tenth of a second in, so twenty frames behind the overlay are
    // ample for the first one to be heard if it were not silenced.
    animator->AddState("Waiting", AnimationClip(1).Raise({0.1f, "PlaySE", 11}))
        .AddState("Stamping", AnimationClip(1).Raise({0.1f, "PlaySE", 12}))
        .AddTransition({.from = "Waiting", .to = "Stamping", .whenTrue = "Start"});
    animator.With<PlayAnimationSound>().With<AnimatorTrigger>("Start");
    game.Sounds().clear();
    game.RunFrames(20);
    EXPECT_EQ(animator->StateName(), "Waiting");
    Loading::Instance()->Hide(0.2f);
    // Covers the overlay's fade, the trigger and the second state's sound. SE 11 must not turn up
    // late.
    game.RunFrames(30);
    EXPECT_THAT(game.Sounds(), ElementsAre("SE 12"));
}

TEST_F(SharedViews, ScrollingTicksEachTimeItPassesTheDistance) {
    const auto sound = screen->AddChild("Content").With<ScrollSE>(Vertical, Vec2(0, 120));
    game.Sounds().clear();
    // The first call only marks the position, 10. From there 130 is exactly 120 away and silent,
    // 131 ticks and becomes the new mark, 11 is 120 away again, and 0 ticks. The counts add up
    // over the rows.
    for (const auto& [y, ticks] : {std::pair(10.0f, 0), {130, 0}, {131, 1}, {11, 1}, {0, 2}}) {
        sound.At(0, y)->ChangedScroll();
        EXPECT_EQ(std::ranges::count(game.Sounds(), "SE 6"), ticks) << y;
    }
}

}  // namespace
}  // namespace Orvane::Testing
