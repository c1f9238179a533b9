/*
 * Plays a whole game against a local server, with the clock and the frames driven by hand, to
 * check how it starts, passes from scene to scene and covers the screen while it loads. Each test
 * builds its own Journey, prepares state through it or through the game's singletons, advances
 * frames and then reads the outcome. Tests of the hand-over between scenes call UseBareScenes
 * before they open a screen, and then hold or release the end of a scene through mayEnd. A Ref to
 * a scene turns false once that scene is gone, which is how they see that a switch has happened.
 */
#include "core/boot/account_store.h"
#include "core/boot/boot_loader.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "core/scene/scene_base.h"
#include "domain/global_data.h"
#include "domain/story/adv.h"
#include "domain/user/user.h"
#include "foundation/alerts/alert_view_controller.h"
#include "foundation/preference_store.h"
#include "foundation/time_util.h"
#include "platform/storage/preferences.h"
#include "platform/storage/protected_storage.h"
#include "tests/support/journey/bare_scenes.h"
#include "tests/support/journey/journey.h"

namespace Orvane::Testing {
namespace {

using Core::Loading;
using Core::OrvaneSceneManager;
using Domain::GlobalData;
using testing::ElementsAre;

TEST(StartUp, WithoutTheTitleItDownloadsAndSignsIn) {
    Journey game({.scene = ""});
    EXPECT_THAT(game.Requests(), ElementsAre("domain/get", "user/signin"));
    EXPECT_EQ(GlobalData::Instance()->User()->UserId(), game.UserId());

    // Both flags have to survive the restart, since the next sign-in reports them to the server as
    // "2,5".
    PreferenceStore::SetInt(PreferenceKey::SHOW_TEAM_EDIT_TIPS, 1);
    PreferenceStore::SetInt(PreferenceKey::ShowStoreReview, 1);
    game.RestartIn("");
    EXPECT_EQ(game.LastRequest("user/signin").request["user_save_ids"].AsString(), "2,5");
}

TEST(StartUp, AnAccountThatAKillLeftHalfStoredIsFinished) {
    Journey game({.scene = ""});
    const auto other = game.LocalServer().Game().CreateAccount(Server::AccountKind::New);
    auto& secrets = Runtime::Service<Platform::ProtectedStorage>();
    // The record is written by hand as an interrupted change of account leaves it. The doubled
    // braces are literal ones for fmt.
    secrets.Set("PendingAccount",
                fmt::format(R"({{"userId":{},"viewId":{},"key":"{}","iv":"{}","clearsPreferences":true}})",
                            other.userId, other.viewId, other.key, other.iv));
    // The new key is already in its final place while the other values stand only in the pending
    // record, so start-up has to complete the change from there.
    secrets.Set(PreferenceKey::CryptKey, other.key);
    game.RestartIn("");
    EXPECT_EQ(GlobalData::Instance()->User()->UserId(), other.userId);
}

TEST(StartUp, TimeInTheBackgroundCountsButNeverBackwards) {
    Journey game({.scene = ""});
    const int64_t before = Halvery::TimeUtil::GetNowUnixTime();
    // The clock ends 300 seconds ahead, but the game must stay at 600: the second absence would
    // take time back and counts as nothing.
    for (const int away : {600, -300}) {
        game.GetEngine().Pause(true);
        game.SetClock(game.Now() + away);
        game.GetEngine().Pause(false);
    }
    EXPECT_NEAR(Halvery::TimeUtil::GetNowUnixTime() - before, 600, 1);
}

TEST(SceneSwitch, AnEndingSceneHoldsAnOrdinarySwitchButNotAForcedOne) {
    Journey game({.scene = ""});
    UseBareScenes();
    game.Goto(SceneName::Post);
    const Ref<BareScene> post = Scenes::Find<BareScene>();
    post->mayEnd = false;
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Item);
    game.RunFrames(90);
    game.Look("loading");
    // The scene has been asked to end and is still there, because mayEnd keeps the switch waiting.
    EXPECT_TRUE(post && post->hasEnded);

    OrvaneSceneManager::Instance()->LoadScene(SceneName::Title, true);
    game.WaitForScreen(SceneName::Title);
    // Item was never reached, so the scene before Title is Post.
    EXPECT_EQ(OrvaneSceneManager::Instance()->GetPrevSceneName(), SceneName::Post);

    OrvaneSceneManager::Instance()->LoadScene("Nowhere");
    EXPECT_FALSE(Loading::Instance()->IsLoading());
}

// The scene is taken by value, so the routine keeps its own Ref while it is suspended.
Routine AllowEndAfterTheFade(Ref<BareScene> scene) {
    co_await While([] { return Loading::Instance()->IsFade(); });
    scene->mayEnd = true;
}

TEST(SceneSwitch, AnEndThatFinishesWithinAFrameCostsTheSwitchNoFrame) {
    Journey game({.scene = ""});
    UseBareScenes();
    // Frames from the call until the scene left has gone.
    const auto leave = [&](bool isHeld) {
        game.Goto(SceneName::Post);
        const Ref<BareScene> post = Scenes::Find<BareScene>();
        OrvaneSceneManager::Instance()->LoadScene(SceneName::Item);
        if (isHeld) {
            // As a reply awaited by a routine of the scene lets it end, after the switch's own routine has run in the
            // frame in which the fade has ended.
            post->mayEnd = false;
            // The routine starts after LoadScene. Before it there would be no fade to wait for,
            // and the scene could be released at once.
            post->StartRoutine(AllowEndAfterTheFade(post));
        }
        int frames = 0;
        for (; post; ++frames) game.RunFrames(1);
        game.WaitForScreen(SceneName::Item);
        return frames;
    };
    // The two calls may run in either order, as each goes to Post first and ends on Item.
    EXPECT_EQ(leave(true), leave(false));
}

TEST(SceneSwitch, AScreenThatIsAlreadyGoneIsNotAskedToEnd) {
    Journey game({.scene = ""});
    UseBareScenes();
    game.Goto(SceneName::Post);
    const Ref<BareScene> post = Scenes::Find<BareScene>();
    // A scene from a bundle takes the screen's place without a switch, as a manga does.
    Scenes::Load("Goal", [](Node&) {}, SceneMode::Single);
    game.RunFrames(2);
    // An assertion, because the switch below proves nothing while the old screen still exists.
    ASSERT_FALSE(post);
    game.Goto(SceneName::Item);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Item);
}

TEST(SceneSwitch, TheTutorialAndADueLoginBonusRedirect) {
    Journey game({.player = StartAs::Beginner, .scene = ""});
    UseBareScenes();
    const auto data = GlobalData::Instance();
    // Returns the scene that really opens when one is asked for at the given tutorial progress.
    const auto landing = [&](int progress, const char* asked) {
        data->UpdateUserTutorial(WebAPI::TutorialResponse{.progress = progress});
        game.Goto(asked);
        return Scenes::ActiveName();
    };
    EXPECT_EQ(landing(1, SceneName::Post), SceneName::Adv);
    EXPECT_EQ(data->Adv()->AdvId(), 100010100);
    EXPECT_EQ(landing(41, SceneName::Adv), SceneName::Adv);
    EXPECT_EQ(landing(-1, SceneName::TeamEdit), SceneName::TeamEdit);

    data->UpdateLoginBonusNextTime(game.Now() + 60);
    EXPECT_EQ(landing(99, SceneName::Clubroom), SceneName::Clubroom);
    // Sixty seconds of frames make the bonus due. Post still opens as asked, and Clubroom gives
    // way to the bonus.
    game.RunFrames(60 * Time::FramesPerSecond);
    EXPECT_EQ(landing(99, SceneName::Post), SceneName::Post);
    EXPECT_EQ(landing(99, SceneName::Clubroom), SceneName::LoginBonus);
}

// What the driver's goto and wait rely on: an alert that waits for the player ends the wait, and says what it asks.
TEST(SceneSwitch, AWaitEndsAtAnAlertThatAsksThePlayerAndNamesIt) {
    Journey game;
    game.WaitForScreen(SceneName::Clubroom);
    game.LocalServer().Inject(Server::Fault::Parse("post/load", "code=1"));
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Post, false);
    const int64_t start = Time::Frame();
    // The result holds the alert's title and text, joined by a bar, or nothing if the condition
    // came true first.
    const auto alert = game.WaitUnlessAsked("the switch", Game::IsUncovered);
    ASSERT_TRUE(alert);
    EXPECT_THAT(*alert, testing::StartsWith("通信エラー | "));
    EXPECT_THAT(*alert, testing::HasSubstr("タイトルへ"));
    EXPECT_LT(Time::Frame() - start, 10 * Time::FramesPerSecond);

    game.Tap("タイトルへ");
    EXPECT_EQ(game.WaitUnlessAsked("the title", [] { return Scenes::ActiveName() == SceneName::Title; }), std::nullopt);
}

TEST(LoadingOverlay, HidingDuringTheFadeToColourFadesBackAfterIt) {
    Journey game({.scene = ""});
    const auto loading = Loading::Instance();
    loading->Show(0.5f);
    game.RunFrames(5);
    // Half a second is 15 frames here. Hide comes at frame 5, yet the fade to colour runs on to
    // frame 15 and the fade back ends at frame 30.
    loading->Hide(0.5f);
    game.RunFrames(10);
    EXPECT_TRUE(loading->IsFadeOutEnd() && loading->IsFade());
    game.RunFrames(15);
    EXPECT_TRUE(loading->IsFadeInEnd() && !loading->IsLoading());
}

TEST(LoadingOverlay, AnAlertIsAnsweredInFrontOfIt) {
    Journey game({.scene = ""});
    Loading::Instance()->Show(0);
    game.RunFrames(2);
    ASSERT_TRUE(Loading::Instance()->IsLoading());
    int answers = 0;
    AlertViewController::Show(
        "通信エラー", "通信に失敗しました。",
        AlertViewOptions{.okButtonTitle = "OK", .okButtonDelegate = {Owner::None(), [&] { ++answers; }}});
    game.Look("alert-over-loading");
    game.Tap("OK");
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace Orvane::Testing
