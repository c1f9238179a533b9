/*
 * Drives alerts through a sandboxed player that reads the texts on screen and taps buttons by
 * name. Callbacks leave a word in the Loader's log, and the tests compare screen and log after a
 * few frames have run. Plain alerts take turns in one queue, while error alerts open beside it and
 * let a coroutine wait for their answer.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/text.h"
#include "foundation/alerts/error_alert_view_controller.h"
#include "foundation/title_return.h"
#include "tools/harness/player/player.h"

namespace Orvane {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Stands for a loader that outlives its scenes, and for the application.
struct Loader : Component {
    Routine Load() {
        // The retry is handed over as a routine, and its body runs once OK is pressed. "end" is
        // logged whichever way the alert goes away.
        co_await ErrorAlertViewController::ShowCoroutine(Retry(), 7, cleansUp ? Note("clean up") : nullptr);
        calls.push_back("end");
    }
    Routine Retry() {
        co_await NextFrame();
        calls.push_back("retry");
    }
    Callback<> Note(std::string call) {
        return {this, [this, call] { calls.push_back(call); }};
    }

    bool cleansUp = true;
    std::vector<std::string> calls;
};

// Logs the return to the title in place of performing it.
struct NotedTitleReturn : TitleReturn {
    void ReturnToTitle() override { note(); }
    Callback<> note;
};

class Alerts : public testing::Test {
protected:
    Alerts() {
        const auto titleReturn = std::make_shared<NotedTitleReturn>();
        titleReturn->note = _loader.Note("title");
        Runtime::Install<TitleReturn>(titleReturn);
    }

    std::vector<std::string> Texts() {
        Run();
        return _player.Texts();
    }
    void Tap(const std::string& button) {
        _player.Tap("@" + button);
        Run();
    }
    void SwitchScene() {
        // The empty scene replaces the old one, and the alerts opened there go with it. The loader
        // hangs from the persistent root and stays.
        const auto load = Scenes::Load("Next", [](Node&) {}, SceneMode::Single);
        Run();
    }
    void Run() { _player.RunFrames(5); }
    // Empties the log, so that a check sees just the calls made since the one before.
    std::vector<std::string> TakeCalls() { return std::exchange(_loader.calls, {}); }

    // Must be declared before _loader, whose initializer already needs the sandbox's scenes.
    Testing::Sandbox _player;
    Loader& _loader = Scenes::PersistentRoot().AddChild("Loader").GetNode().Add<Loader>();
};

TEST_F(Alerts, ShowOneAtATimeInTheOrderOfArrival) {
    // Runs on the first alert's OK, when B is already waiting, so C has to line up behind B.
    const Callback<> showThird{&_loader, [] { AlertViewController::Show("C", "third"); }};
    AlertViewController::Show("A", "first",
                              AlertViewOptions{.okButtonTitle = "リトライ", .okButtonDelegate = showThird}, 1001);
    // The cancel button's title and action come first, then the OK button's.
    AlertViewController::ShowOrder(1001, "B", "second",
                                   AlertViewOptions{"いいえ", _loader.Note("no"), "はい", _loader.Note("yes")});

    EXPECT_THAT(Texts(), ElementsAre("A", "first\n\nERROR CODE : 1001", "リトライ"));
    Tap("ButtonOK");
    EXPECT_THAT(Texts(), ElementsAre("B", "second", "いいえ", "はい"));
    Tap("ButtonCancel");
    EXPECT_THAT(TakeCalls(), ElementsAre("no"));
    EXPECT_THAT(Texts(), ElementsAre("C", "third", "OK"));
    Tap("ButtonOK");
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Alerts, OneWithoutButtonsBlocksTheScreenUntilItIsDismissed) {
    // Empty options mean no buttons, whereas leaving the options out gives a single OK.
    const auto alert = AlertViewController::Show("A", "wait", AlertViewOptions{});
    EXPECT_THAT(Texts(), ElementsAre("A", "wait"));
    // A point far from the centre, near the corner of the screen: the alert must catch touches
    // beyond its window too.
    EXPECT_TRUE(Stage::HitTest({500, 280}));
    alert->Dismiss();
    EXPECT_FALSE(Stage::HitTest({500, 280}));
}

TEST_F(Alerts, NeitherASceneSwitchNorAThrowingActionJamsTheQueue) {
    AlertViewController::Show("A", "shown");
    AlertViewController::Show("B", "waiting");
    SwitchScene();
    const Callback<> fail{&_loader, [] { throw std::runtime_error("on purpose"); }};
    AlertViewController::Show("C", "fails", AlertViewOptions{.okButtonTitle = "OK", .okButtonDelegate = fail});
    AlertViewController::Show("D", "last");
    Tap("ButtonOK");
    // A single tap leads to D, so A and B left with the old scene, and C closed although its
    // action threw. The exception ends up as the one logged fault.
    EXPECT_THAT(Texts(), ElementsAre("D", "last", "OK"));
    EXPECT_EQ(Faults::Logged().size(), 1u);
}

TEST_F(Alerts, TheWindowGrowsWithALongMessage) {
    std::string message;
    for (int sentence = 0; sentence < 12; ++sentence) message += "ただいまメンテナンスを行っています。";
    const auto alert = AlertViewController::Show("A", message, std::nullopt, 1);
    const Text& label = alert->GetNode().FindDescendant("Message")->Get<Text>();
    // Compares the height the text needs with the height its node was given; a fixed window would
    // cut twelve sentences off.
    EXPECT_LE(label.PreferredHeight(), label.GetNode().Size().y);
    EXPECT_THAT(_player.Blemishes(), IsEmpty());
}

TEST_F(Alerts, TheDataErrorRetriesOrReturnsToTheTitle) {
    _loader.StartRoutine(_loader.Load());
    EXPECT_THAT(Texts(), ElementsAre("エラー", " データの取得に失敗しました\nリトライしますか？\n\nERROR CODE : 7",
                                     "タイトルに戻る", "リトライする"));
    Tap("ButtonOK");
    // Cleaning up comes before the retry. The way back to the title, below, does neither.
    EXPECT_THAT(TakeCalls(), ElementsAre("clean up", "retry", "end"));

    _loader.StartRoutine(_loader.Load());
    Tap("ButtonCancel");
    EXPECT_THAT(TakeCalls(), ElementsAre("title", "end"));

    _loader.cleansUp = false;
    _loader.StartRoutine(_loader.Load());
    Tap("ButtonOK");
    EXPECT_THAT(TakeCalls(), ElementsAre("retry", "end"));

    _loader.StartRoutine(_loader.Load());
    SwitchScene();
    // The alert went with its scene unanswered, yet the routine waiting on it is resumed, so a
    // load does not hang.
    EXPECT_THAT(TakeCalls(), ElementsAre("end"));
}

// Loads that fail together, with one code, ask one alert each, all visible at once; each answer is its own.
TEST_F(Alerts, DataErrorsThatComeTogetherAskOneAlertEach) {
    _loader.StartRoutine(_loader.Load());
    _loader.StartRoutine(_loader.Load());
    EXPECT_EQ(std::ranges::count(Texts(), "リトライする"), 2);
    Tap("ButtonOK");
    // The tap answers one of the two alerts, and the log holds one set of calls; the other load is
    // still waiting.
    EXPECT_THAT(TakeCalls(), ElementsAre("clean up", "retry", "end"));
    EXPECT_EQ(std::ranges::count(Texts(), "リトライする"), 1);
    Tap("ButtonCancel");
    EXPECT_THAT(TakeCalls(), ElementsAre("title", "end"));
    EXPECT_THAT(Texts(), IsEmpty());
}

TEST_F(Alerts, TheDataErrorDoesNotWaitInTheQueue) {
    AlertViewController::Show("A", "queued");
    const auto error = ErrorAlertViewController::Show(nullptr, nullptr);
    Run();
    // Both alerts are open with the error on top. Each has a ButtonOK, so the press goes straight
    // to the error alert, and the queued one must remain.
    EXPECT_TRUE(Stage::HitTest({0, 0})->IsWithin(error->GetNode()));
    error->OnPressOKButton();
    EXPECT_THAT(Texts(), ElementsAre("A", "queued", "OK"));
}

}  // namespace
}  // namespace Orvane
