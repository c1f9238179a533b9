// A practice by taps: members into the ground area, the checks of the practice button, the choice of kind, the
// animation and its log, the result panels, and what follows them: the rival's offer and a success's story.
#include "assets/loaders/game_asset_manager.h"
#include "config/preference_key.h"
#include "config/scene_arg.h"
#include "config/scene_name.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/event/master_event.h"
#include "domain/match/encounter.h"
#include "domain/practice/practice_execute.h"
#include "domain/story/adv.h"
#include "domain/user/user.h"
#include "engine/archive/bundle.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/text.h"
#include "features/practice/practice_scene.h"
#include "features/practice/run/practice_infomation_view.h"
#include "features/practice/run/practice_run_view.h"
#include "foundation/preference_store.h"
#include "master/tables/all_tables.h"
#include "master/tables/map_tables.h"
#include "server/shared/encounters.h"
#include "server/shared/events.h"
#include "server/shared/unlocks.h"
#include "tests/journeys/practice_moves.h"
#include "tests/support/journey/journey.h"
#include "tools/harness/game/ground_touches.h"
#include "tools/harness/game/trips.h"

namespace Orvane::Testing {
namespace {

using Domain::Store;
using testing::Contains;
using testing::Not;

constexpr int PassStatus = 3;

// No story is left to unlock, and the stock of rivals is full: the practice brings neither.
void NothingToMeet(Server::Context& context) {
    PastTheTutorial(context);
    for (const auto& row : context.tables.MasterScenario()->FindAll())
        Server::UnlockScenario(context.account, row->scenario_id);
    for (int man = 1; man <= Server::EncounterStock; ++man)
        context.account.encounters.push_back({.manId = man,
                                              .encounterEnemyId = 1,
                                              .encounterTime = static_cast<int>(context.now),
                                              .soccerGameLimitTime = static_cast<int>(context.now + 86'400 * 30)});
}

struct Statuses {
    int shoot, dribble, pass, defense;
    auto operator<=>(const Statuses&) const = default;
};

Statuses StoredStatuses(Journey& game, int charaId) {
    const Server::Account account = game.Account();
    const auto& chara = account.charas.at(charaId);
    return {chara.shoot, chara.dribble, chara.pass, chara.defense};
}

Statuses ClientStatuses(int charaId) {
    const auto chara = Store().CharaList()->GetChara(charaId);
    return {chara->BaseShoot(), chara->BaseDribble(), chara->BasePass(), chara->BaseDefense()};
}

// Taps the next button of the chain, once the pop-ups of special moves that it made usable are closed.
void TapNext(Journey& game, const std::string& button) {
    for (int frame = 0; frame < 900 && !game.CanTap(button); ++frame) {
        const bool isWazaPopUp = game.CanTap("@ButtonClose") && game.Shows("の技が開放！");
        if (isWazaPopUp) game.Tap("@ButtonClose");
        game.RunFrames(isWazaPopUp ? 15 : 1);
    }
    game.Tap(button);
}

TEST(PracticeRun, TwoMembersPractisePassAndTheResultIsShownAndAppliedOnce) {
    Journey game({.scene = "Practice", .prepare = NothingToMeet});
    const std::vector<int> members = BringIntoArea(game, 2);
    EXPECT_TRUE(game.Shows("消費CP 2"));
    const int cpBefore = Store().User()->GetCP();
    const Statuses before = StoredStatuses(game, members[0]);
    // A holder left from an earlier practice, whose reply has come, answers nothing for this one.
    Domain::GlobalPracticeExecute::CreateInstance()->CallbackPracticeExecuteAPI(
        {.updateCharas = {{.charaId = members[1]}}});

    game.Tap("@ButtonPractice");
    game.WaitFor("@Kind3");
    EXPECT_TRUE(game.Shows("+7（+1）"));
    // Two of the club's skills draw the running cup's opponents, and their copies raise it further.
    EXPECT_TRUE(game.Shows("練習試合遭遇率"));
    EXPECT_TRUE(game.Shows("+40%"));
    game.Look("practice-choice");
    game.ClearRequests();
    game.Tap("@Kind3");
    game.WaitForRequest("practice/execute2");
    EXPECT_EQ(game.LastRequest("practice/execute2").request["status"].AsInt(), PassStatus);
    game.RunFrames(12);
    game.Look("practice-ground-moves-away");

    game.WaitFor("@ButtonPracticeEnd");
    game.Look("practice-animation");
    // The log has written its comments and the results meanwhile.
    game.RunFrames(240);
    game.Look("practice-log");

    TapNext(game, "@ButtonPracticeEnd");
    game.WaitFor("@ButtonPracticeStatus");
    game.Look("practice-growth");
    // Nothing is applied before the first panel closes.
    EXPECT_EQ(ClientStatuses(members[0]), before);

    TapNext(game, "@ButtonPracticeStatus");
    game.WaitFor("@ButtonPracticeOrvane");
    game.Look("practice-bonds");
    game.Tap("@ButtonPracticeOrvane");
    game.WaitFor("@ButtonPracticeUserStatus");
    game.Look("practice-coach");
    game.Tap("@ButtonPracticeUserStatus");
    game.WaitFor("@ButtonPractice");
    game.Look("practice-back");

    EXPECT_EQ(Store().User()->GetCP(), cpBefore - 2);
    EXPECT_EQ(game.Account().user.cp, Store().User()->CP());
    for (const int charaId : members) EXPECT_EQ(ClientStatuses(charaId), StoredStatuses(game, charaId));
    EXPECT_GT(ClientStatuses(members[0]).pass, before.pass);
    EXPECT_THAT(game.Requests(), Not(Contains("soccer_game_encounter/reject")));
    EXPECT_THAT(game.Sounds(), Contains("BGM 2"));
}

// The summer camp, an event won through practice, runs in the cup's results: while the cup runs the camp is not
// listed and the event screens keep to the cup, and in the camp's own days the uniforms it favours show.
TEST(PracticeRun, TheCostumesThatThePracticeEventFavoursAreNoticedInItsDaysAlone) {
    Journey game({.scene = "Practice", .prepare = NothingToMeet});
    BringIntoArea(game, 1);
    const auto events = Store().MasterEventList();
    EXPECT_FALSE(events->GetEventByEventType(Domain::EventType::EventMapPractice));
    ASSERT_TRUE(events->GetEventByEventType(Domain::EventType::EventMap));
    EXPECT_EQ(events->GetEventByEventType(Domain::EventType::EventMap)->EventId(), Server::EventId::SeaBreezeCup);
    EXPECT_EQ(CostumeNotice(game), "");
    game.Tap("やめる");

    int64_t campStart = 0;
    game.LocalServer().Game().RunAs(game.UserId(), [&](Server::Context& context) {
        campStart = Server::FindEvent(context, Server::EventId::SummerCamp).startTime;
    });
    ASSERT_GT(campStart, game.Now());
    const int64_t inTheCamp = campStart + 86'400;
    game.LocalServer().Game().EditAccount(
        game.UserId(), [=](Server::Account& account) { account.loginBonusNextTime = inTheCamp + 86'400; });
    game.SetClock(inTheCamp);
    game.RestartIn(SceneName::Practice);
    BringIntoArea(game, 1);
    const auto camp = Store().MasterEventList()->GetEventByEventType(Domain::EventType::EventMapPractice);
    ASSERT_TRUE(camp);
    EXPECT_EQ(camp->EventId(), Server::EventId::SummerCamp);
    const auto cup = Store().MasterEventList()->GetEventByEventType(Domain::EventType::EventMap);
    ASSERT_TRUE(cup);
    EXPECT_TRUE(cup->isNowTimeResult());
    EXPECT_EQ(CostumeNotice(game), "イベント特効中！(小)\nイベント敵チーム出現率アップ中！");
    game.Look("practice-camp-notice");
}

// Runs a practice of that kind from the choice to the ground again, taking every panel; a rival's offer is left open.
void Practise(Journey& game, int kind) {
    game.Tap("@ButtonPractice");
    game.Tap(fmt::format("@Kind{}", kind));
    for (const char* button :
         {"@ButtonPracticeEnd", "@ButtonPracticeStatus", "@ButtonPracticeOrvane", "@ButtonPracticeUserStatus"})
        TapNext(game, button);
}

void LowCp(Server::Context& context) {
    NothingToMeet(context);
    context.account.user.cp = 1;
    context.account.user.cpRecoveryTime = context.now;
}

TEST(PracticeRun, TooLittleCpOffersRecoveryAndFourMembersAreTurnedAwayWithoutARequest) {
    Journey game({.scene = "Practice", .prepare = LowCp});
    BringIntoArea(game, 2);
    game.ClearRequests();
    game.Tap("@ButtonPractice");
    game.WaitForText("CPが足りません");
    game.Look("practice-too-little-cp");
    game.Tap("@ButtonFalse");
    game.RunFrames(10);

    BringIntoArea(game, 4);
    game.Tap("@ButtonPractice");
    game.WaitForText("4人以上は同時に練習できません。");
    EXPECT_TRUE(game.Shows("練習が可能なのは1～3人までです。"));
    game.Look("practice-four-members");
    game.Tap("閉じる");
    EXPECT_THAT(game.Requests(), Not(Contains("practice/execute2")));
}

// A rival met in practice can be played, kept for later or turned down; the choice comes after the panels.
TEST(PracticeRun, ARivalIsOfferedAfterThePanels) {
    Journey game({.scene = "Practice"});
    BringIntoArea(game, 1);
    // Taken from the back: the match last, since it leaves the practice screen.
    std::vector<std::string> answers{"試合する", "断る", "あとで"};
    for (int practice = 0; practice < 40 && !answers.empty(); ++practice) {
        game.LocalServer().Game().EditAccount(game.UserId(),
                                              [](Server::Account& account) { account.user.cp = account.user.maxCP; });
        Practise(game, 1 + practice % 4);
        game.RunFrames(30);
        if (!game.Shows("ライバル出現！")) continue;
        const auto rival = game.LastRequest("practice/execute2").reply["ret"]["encounters"].AsArray().at(0);
        const int manId = rival["manId"].AsInt();
        EXPECT_TRUE(Store().EncounterList()->GetEncounter(manId));
        const std::string answer = answers.back();
        answers.pop_back();
        if (answer == "試合する") game.Look("practice-rival");
        game.ClearRequests();
        game.Tap(answer);
        if (answer == "断る") {
            game.WaitForRequest("soccer_game_encounter/reject");
            game.WaitUntil("the rival to go", [&] { return !Store().EncounterList()->GetEncounter(manId); });
        } else {
            EXPECT_THAT(game.Requests(), Not(Contains("soccer_game_encounter/reject")));
            EXPECT_TRUE(Store().EncounterList()->GetEncounter(manId));
        }
        if (answer == "試合する") {
            EXPECT_EQ(PreferenceStore::GetInt(PreferenceKey::PRACTICE_SOCCER_GAME, 0), 1);
            game.WaitForScreen("SoccerGameConfirm");
            const int enemyId = rival["encounterEnemyId"].AsInt();
            EXPECT_TRUE(game.Shows(Domain::Tables().MasterSoccerGameEnemyTeam()->Find(enemyId)->EnemyTeamName));
            break;
        }
        game.WaitFor("@ButtonPractice");
    }
    EXPECT_TRUE(answers.empty());
}

// A success plays the cut-in over the practice, then the story that it unlocked, and leads back to the ground.
// With the messages' view hidden, a message takes no time: the run's loop of messages still waits a frame each.
TEST(PracticeRun, AHiddenMessageViewNeitherHangsThePracticeNorStopsIt) {
    Journey game({.scene = "Practice"});
    BringIntoArea(game, 2);
    game.Tap("@ButtonPractice");
    game.Tap("@Kind2");
    game.WaitForRequest("practice/execute2");
    View::Practice::PracticeInfomationView* messages = nullptr;
    game.WaitUntil("the messages", [&] {
        messages = Scenes::Find<View::Practice::PracticeInfomationView>();
        return messages && messages->GetNode().IsActiveInHierarchy();
    });
    messages->GetNode().SetActive(false);
    game.RunFrames(60);
    messages->GetNode().SetActive(true);
    game.WaitFor("@ButtonPracticeEnd");
}

TEST(PracticeRun, ASuccessPlaysTheCutInAndItsStory) {
    Journey game({.scene = "Practice"});
    BringIntoArea(game, 2);
    bool hasSucceeded = false;
    for (int practice = 0; practice < 40 && !hasSucceeded; ++practice) {
        game.LocalServer().Game().EditAccount(game.UserId(), [](Server::Account& account) {
            account.user.cp = account.user.maxCP;
            // No rival comes between the panels and the story.
            account.encounters.clear();
            for (int man = 1; man <= Server::EncounterStock; ++man)
                account.encounters.push_back(
                    {.manId = man, .encounterEnemyId = 1, .soccerGameLimitTime = 2'000'000'000});
        });
        game.Tap("@ButtonPractice");
        game.Tap("@Kind2");
        game.WaitForRequest("practice/execute2");
        game.WaitUntil("the reply", [] { return Domain::GlobalPracticeExecute::Instance()->IsEndAPI(); });
        const auto result = Domain::GlobalPracticeExecute::Instance()->PracticeResultData();
        hasSucceeded = result->IsSuccess();
        if (hasSucceeded) {
            const auto* run = Scenes::Find<View::Practice::PracticeRunView>();
            game.WaitUntil("the cut-in", [run] { return run->CutInAnimation()->GetNode().IsActiveSelf(); });
            game.RunFrames(12);
            game.Look("practice-cut-in");
        }
        for (const char* button :
             {"@ButtonPracticeEnd", "@ButtonPracticeStatus", "@ButtonPracticeOrvane", "@ButtonPracticeUserStatus"})
            TapNext(game, button);
        if (!hasSucceeded) {
            game.WaitFor("@ButtonPractice");
            game.ClearRequests();
            continue;
        }
        game.WaitForScreen("Adv");
        EXPECT_EQ(Store().Adv()->AdvId(), result->GetScenarioId());
    }
    ASSERT_TRUE(hasSucceeded);
    for (int taps = 0; !Store().Adv()->IsFinished(); ++taps) {
        ASSERT_LT(taps, 200);
        game.Tap(game.CanTap("スキップ") ? Target("スキップ") : Target{0, 0});
        game.RunFrames(10);
    }
    game.WaitForScreen("Practice");
}

// The practice's own request spoilt every way, and a kill while its animation plays: one practice, paid once.
TEST(PracticeRun, ASpoiltPracticeOrAKillDuringItsAnimationPractisesOnce) {
    const Trip& trip = FindTrip("practice");
    struct Outcome {
        std::string holdings;
        int cp;
    };
    const auto play = [&](const std::function<void(Journey&)>& spoil, bool killsInTheAnimation) {
        Journey game(trip.options);
        if (spoil) spoil(game);
        bool hasKilled = !killsInTheAnimation;
        Pursue(game, trip, [&](Game& game) {
            const auto* run = Scenes::Find<View::Practice::PracticeRunView>();
            if (hasKilled || !run ||
                run->AnimationMode() == View::Practice::PracticeRunView::PracticeAnimationMode::None)
                return;
            hasKilled = true;
            game.Restart();
        });
        EXPECT_TRUE(hasKilled);
        return Outcome{Holdings(game), game.Account().user.cp};
    };
    const Outcome clean = play({}, false);
    constexpr const char* Path = "practice/execute2";
    const std::vector<std::pair<std::string, std::function<void(Journey&)>>> spoils{
        {"stall", [](Journey& game) { game.Http().StallNext(Path); }},
        {"http 500", [](Journey& game) { game.Http().AnswerNext(Path, 500); }},
        {"garbage", [](Journey& game) { game.Http().AnswerNext(Path, 200, "garbage"); }},
        {"lost reply", [](Journey& game) { game.Http().LoseNextReply(Path); }},
    };
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        const Outcome spoilt = play(spoil, false);
        EXPECT_EQ(spoilt.holdings, clean.holdings);
        EXPECT_EQ(spoilt.cp, clean.cp);
    }
    SCOPED_TRACE("a kill in the animation");
    const Outcome killed = play({}, true);
    EXPECT_EQ(killed.holdings, clean.holdings);
    EXPECT_EQ(killed.cp, clean.cp);
}

// The buttons of the retry dialogs that stand on screen: a request's, the offline alert's and a download's.
std::vector<std::string> RetryButtons(Journey& game) {
    std::vector<std::string> buttons;
    for (const std::string& text : game.Texts())
        if (text == "はい" || text == "リトライ" || text == "リトライする") buttons.push_back(text);
    return buttons;
}

// With the server stopped, or the device offline, the practice's request and the picture that its animation needs fail
// together. One dialog asks for both, a retry during the outage asks again once, and the first retry after it runs the
// practice that was asked for, once.
TEST(PracticeRun, AnOutageAsksOnceAndTheFirstRetryAfterItRunsThePractice) {
    const std::vector<std::pair<std::string, std::function<void(LockstepHttp&, bool)>>> outages{
        {"the server stopped", [](LockstepHttp& http, bool isDown) { http.SetServerStopped(isDown); }},
        {"offline", [](LockstepHttp& http, bool isDown) { http.SetOffline(isDown); }},
    };
    for (const auto& [name, setDown] : outages) {
        SCOPED_TRACE(name);
        Journey game({.scene = "Practice", .prepare = NothingToMeet});
        BringIntoArea(game, 1);
        const int cp = game.Account().user.cp;
        setDown(game.Http(), true);
        game.Tap("練習開始");
        game.Tap("シュート");
        const auto asksOnce = [&](const char* when) {
            SCOPED_TRACE(when);
            game.WaitUntil("a retry dialog", [&] { return !RetryButtons(game).empty(); });
            game.RunFrames(90);
            const std::vector<std::string> buttons = RetryButtons(game);
            EXPECT_EQ(buttons.size(), 1u) << fmt::format("{}", fmt::join(game.Texts(), " | "));
            return buttons.empty() ? std::string("はい") : buttons.front();
        };
        game.Tap(asksOnce("first failure"));
        const std::string retry = asksOnce("a retry during the outage");
        game.Look("practice-outage");

        setDown(game.Http(), false);
        game.ClearRequests();
        game.Tap(retry);
        game.WaitFor("@ButtonPracticeEnd");
        EXPECT_THAT(game.Requests(), Contains("practice/execute2"));
        EXPECT_TRUE(RetryButtons(game).empty());
        EXPECT_EQ(game.Account().user.cp, cp - 1);
    }
}

TEST(PracticeRun, TheBondCheckShowsAndHidesTheMembersOnTheGround) {
    Journey game({.scene = "Practice", .prepare = NothingToMeet});
    game.WaitForScreen("Practice");
    game.WaitUntil("the figures", [] { return Scenes::Find<Scene::PracticeScene>()->IsLoadEndAllSdTexture(); });
    game.Tap("@ButtonMemberOrvane");
    game.WaitForText("グラウンドに部員が居ません。");
    game.Tap("閉じる");
    BringIntoArea(game, 2);
    game.Tap("@ButtonMemberOrvane");
    game.WaitForText("ふたりのオルヴァネ値");
    game.Look("practice-bond-check");
    game.Tap("@ButtonMemberOrvane");
    game.RunFrames(10);
    EXPECT_FALSE(game.Shows("ふたりのオルヴァネ値"));
    EXPECT_THAT(game.Requests(), Not(Contains("practice/execute2")));
}

// Back on the ground after the story of a success that opened squares, the screen tells of them once and forgets the
// practice; every member's icon has come before the ground takes touches.
TEST(PracticeRun, BackFromASuccesssStoryTheGroundTellsOfTheOpenedSquaresOnce) {
    Journey game({.scene = "Practice", .prepare = NothingToMeet});
    game.WaitForScreen("Practice");
    const auto loaded = [] {
        const auto* scene = Scenes::Find<Scene::PracticeScene>();
        return scene && scene->IsLoaded();
    };
    game.WaitUntil("the ground", loaded);
    for (const auto& chara : Store().CharaList()->GetCharas()) {
        bool isCached = false;
        Core::GameAssetManager::Instance()->LoadCharaIconImage(
            chara->CharaId(), {Owner::None(), [&](Shared<Sprite>) { isCached = true; }});
        EXPECT_TRUE(isCached) << "the icon of member " << chara->CharaId();
    }
    EXPECT_FALSE(game.Shows("オルヴァネマップのマスが開放されました"));

    const auto square = Domain::Tables().MasterOrvaneMapChara()->FirstWhere(
        [](const auto& row) { return row.chara_id == 1 && row.target_chara_id == 2; });
    ASSERT_TRUE(square);
    WebAPI::PracticeExecuteResponse reply;
    reply.isSuccess = 1;
    reply.orvaneMapCharas.resize(1);
    reply.orvaneMapCharas[0].charaId = 1;
    reply.orvaneMapCharas[0].targetCharaId = 2;
    reply.orvaneMapCharas[0].depthIndex = square->depth_index;
    reply.orvaneMapCharas[0].heightIndex = square->height_index;
    Domain::GlobalPracticeExecute::CreateInstance()->CallbackPracticeExecuteAPI(reply);
    game.Goto("Clubroom");
    game.Goto("Practice");
    game.WaitForText("オルヴァネマップのマスが開放されました");
    EXPECT_FALSE(game.Shows("ライバル遭遇中"));
    game.Look("practice-squares-opened");
    game.Tap("閉じる");
    game.RunFrames(10);
    EXPECT_FALSE(game.Shows("オルヴァネマップのマスが開放されました"));
    EXPECT_EQ(Domain::GlobalPracticeExecute::Instance(), nullptr);

    game.Goto("Clubroom");
    game.Goto("Practice");
    game.WaitUntil("the ground", loaded);
    game.RunFrames(30);
    EXPECT_FALSE(game.Shows("オルヴァネマップのマスが開放されました"));
}

// A cut-in bundle that holds no cut-in offers the retry of a failed load, with the animations' code, rather than leave
// the practice waiting under its overlay; a retry that finds the same bundle asks again, and the other choice leads to
// the title.
TEST(PracticeRun, ABundleWithoutItsAnimationOffersARetry) {
    Journey game({.scene = "Practice", .prepare = NothingToMeet});
    BringIntoArea(game, 1);
    BundleWriter bundle;
    bundle.Add({"note.txt", AssetKind::Text}, "no cut-in here");
    game.Http().AnswerNext("sd-animation-cutin.bundle", 200, bundle.Finish());
    game.Tap("練習開始");
    game.Tap("シュート");
    const auto isAsked = [&] {
        return std::ranges::any_of(game.Texts(),
                                   [](const std::string& text) { return text.ends_with("ERROR CODE : 10000020"); });
    };
    game.WaitUntil("the retry", isAsked);
    EXPECT_FALSE(Scenes::Find<View::Practice::PracticeRunView>()->CutInAnimation());
    game.Look("practice-cut-in-missing");
    game.Tap("リトライする");
    game.RunFrames(5);
    game.WaitUntil("the retry again", isAsked);
    game.Tap("タイトルに戻る");
    game.WaitForScreen("Title");
}

}  // namespace
}  // namespace Orvane::Testing
