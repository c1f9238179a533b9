/*
 * Opens and closes one pop-up window frame by frame, checking its scale, the presses it accepts
 * and its reuse for several questions. UpdatePopUp starts either motion, and the engine's steps
 * carry it on.
 */
#include "ui/dialogs/pop_up_window.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/harness/player/player.h"

namespace Orvane::View {
namespace {

struct PopUp : testing::Test, Testing::Sandbox {
    const Ref<PopUpWindow> window = PopUpWindow::Create(Screen());
};

TEST_F(PopUp, OvershootsAndLandsInItsSixthFrame) {
    window->UpdatePopUp(true);
    // The first scale is set by UpdatePopUp itself, before any step. Each increase is 0.77 times
    // the last: 0.32, 0.2464, 0.189728. The fifth value passes 1, so the sixth is set to exactly
    // 1.
    for (const float scale : {0.32f, 0.5664f, 0.756128f, 0.902219f, 1.014708f, 1.0f}) {
        EXPECT_NEAR(window->GetNode().FindChild("Window")->LocalScale().x, scale, 1e-5f);
        Step();
    }
    window->UpdatePopUp(false);
    RunFrames(4);
    EXPECT_TRUE(window->IsShown());
    Step();
    EXPECT_FALSE(window->IsShown());
}

TEST_F(PopUp, APressCountsWhileOpeningButNotWhileClosing) {
    int answers = 0;
    window->SetButtonOne(true);
    // Replaced by the next call; if it still ran, answers would reach 100 or more. A press counted
    // during closing would give 2.
    window->SetCloseOnClickCallback({window, [&] { answers += 100; }});
    window->SetCloseOnClickCallback({window, [&] {
                                         ++answers;
                                         window->UpdatePopUp(false);
                                     }});
    window->UpdatePopUp(true);
    RunFrames(2);
    Tap({0, -58});
    Tap({0, -40});
    EXPECT_EQ(answers, 1);
}

TEST_F(PopUp, OneWindowAsksOneQuestionAfterAnother) {
    struct Asker : Component {
        Routine Interview(Ref<PopUpWindow> window) {
            // The routine sleeps until a button is pressed, so the answer must arrive before the
            // same window can show the result.
            const bool agrees = co_await window->Ask("よろしいですか？");
            co_await window->Tell(agrees ? "実行しました" : "中止しました");
        }
    };
    auto& asker = Screen().Add<Asker>();
    const RoutineHandle interview = asker.StartRoutine(asker.Interview(window));
    Tap("いいえ");
    WaitForText("中止しました");
    Tap("閉じる");
    EXPECT_FALSE(interview);
}

}  // namespace
}  // namespace Orvane::View
