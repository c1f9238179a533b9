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
#include "foundation/alerts/error_alert_view_controller.h"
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
#include "ui/frame/info_bands.h"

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

// The band that names the bond gained stays its while and goes by itself, however soon the coach calls up the panel
// after the bonds: it still stands when his panel has come, and is gone some 50 frames after it opened.
TEST(PracticeRun, TheBondBandGoesByItselfHoweverSoonTheNextPanelIsCalled) {
    Journey game({.scene = "Practice", .prepare = NothingToMeet});
    BringIntoArea(game, 1);
    game.Tap("@ButtonPractice");
    game.Tap("@Kind1");
    TapNext(game, "@ButtonPracticeEnd");
    game.WaitUntil("the status button", [&] { return game.CanPress("@ButtonPracticeStatus"); });
    const auto& band =
        Scenes::ActiveRoot().FindDescendant("OrvanePopUp")->FindDescendant("Band")->Get<View::BandInfoBar>();
    int shown = 0;
    game.EachFrame(&shown, [&] { shown += band.IsShowBand() ? 1 : 0; });
    game.Tap("@ButtonPracticeStatus");
    game.WaitUntil("the bond button", [&] { return game.CanPress("@ButtonPracticeOrvane"); });
    game.Tap("@ButtonPracticeOrvane");
    const Node& coach = *Scenes::ActiveRoot().FindDescendant("PracticeStatusUser");
    game.WaitUntil("the coach's panel", [&] { return coach.IsActiveInHierarchy(); });
    // Longer than a band's fade.
    game.RunFrames(8);
    EXPECT_TRUE(band.IsShowBand()) << "gone after " << shown << " frames";
    game.WaitUntil("the band to go", [&] { return !band.IsShowBand(); });
    game.EachFrame(&shown, {});
    EXPECT_GE(shown, View::BandInfoBar::AnimationCountMax);
    EXPECT_LE(shown, View::BandInfoBar::AnimationCountMax + 8);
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

// The alerts that the scenes hold, oldest first.
std::vector<Ref<AlertViewController>> Alerts() {
    std::vector<Ref<AlertViewController>> alerts;
    for (Node* root : Scenes::Roots())
        for (Node& node : root->Children())
            if (auto* alert = node.Find<AlertViewController>()) alerts.emplace_back(alert);
    return alerts;
}

bool IsDataError(const AlertViewController& alert) {
    return dynamic_cast<const ErrorAlertViewController*>(&alert) != nullptr;
}

std::string MessageOf(const AlertViewController& alert) {
    return alert.GetNode().FindDescendant("Message")->Get<Text>().PlainText();
}

bool IsOfflineAlert(const AlertViewController& alert) {
    return MessageOf(alert).find("通信環境をご確認ください") != std::string::npos;
}

const Node& OkButtonOf(const AlertViewController& alert) { return *alert.GetNode().FindDescendant("ButtonOK"); }

// What the alerts on screen break of their rules, if anything: of those that wait in the queue only the oldest shows,
// every data-error alert shows at once, and the offline alert, whose layer is above the others', is the one a finger
// reaches while it shows.
std::optional<std::string> BrokenAlertRule(Game& game) {
    bool isOldestQueued = true;
    for (const Ref<AlertViewController>& alert : Alerts()) {
        const bool isShown = alert->GetNode().IsActiveInHierarchy();
        const std::string message = MessageOf(*alert);
        if (IsDataError(*alert)) {
            if (!isShown) return "a data-error alert is hidden: " + message;
            continue;
        }
        if (isShown != isOldestQueued)
            return (isShown ? "a later alert shows: " : "the oldest alert is hidden: ") + message;
        isOldestQueued = false;
        if (isShown && IsOfflineAlert(*alert) && !game.CanTap(OkButtonOf(*alert)))
            return "the offline alert is covered";
    }
    return std::nullopt;
}

// The alert that a finger reaches, if any.
Ref<AlertViewController> FrontAlert(Game& game) {
    for (const Ref<AlertViewController>& alert : Alerts())
        if (alert->GetNode().IsActiveInHierarchy() && game.CanTap(OkButtonOf(*alert))) return alert;
    return nullptr;
}

constexpr const char* PracticePath = "practice/execute2";
// The two pictures of the animation that the screen fetches when the first practice starts.
constexpr std::array<const char*, 2> AnimationBundles{"sd-animation-cutin.bundle", "sd-practice.bundle"};

struct Outage {
    std::string name;
    std::function<void(LockstepHttp&, bool)> setDown;
    // What the request's own alert says, and whether its retry reaches the server's address.
    std::string requestMessage;
    bool isRequestSent;
};

const std::vector<Outage> Outages{
    {"server-stopped", [](LockstepHttp& http, bool isDown) { http.SetServerStopped(isDown); },
     "通信に失敗しました\nリトライしますか？", true},
    {"offline", [](LockstepHttp& http, bool isDown) { http.SetOffline(isDown); },
     "通信できませんでした。\n通信環境をご確認ください。\n\nリトライしますか？", false},
};

// Starts a practice of shooting during the outage and waits for its three failures: the request's alert and one
// data-error alert for each picture of the animation.
std::vector<Ref<AlertViewController>> FailAPractice(Journey& game, const Outage& outage) {
    BringIntoArea(game, 1);
    game.EachFrame(&outage, [&game, hasBroken = false]() mutable {
        if (const auto broken = BrokenAlertRule(game); broken && !std::exchange(hasBroken, true))
            ADD_FAILURE() << *broken;
    });
    outage.setDown(game.Http(), true);
    // The failures of the retries come back a second after each, as over a slow network: the player answers every
    // alert that a finger can reach before the first of them is back.
    game.Http().HoldRepliesFor(60);
    game.Tap("練習開始");
    game.Tap("シュート");
    const auto hasFailed = [&] {
        const auto alerts = Alerts();
        return alerts.size() == 3 && std::ranges::count_if(alerts, [](const auto& alert) {
                                         return IsDataError(*alert) &&
                                                MessageOf(*alert).ends_with("ERROR CODE : 10000017");
                                     }) == 2;
    };
    game.WaitUntil("the three failures", hasFailed);
    const auto alerts = Alerts();
    const auto request = std::ranges::find_if(alerts, [](const auto& alert) { return !IsDataError(*alert); });
    EXPECT_EQ(MessageOf(**request), outage.requestMessage);
    return alerts;
}

// Taps the OK button of the alert in front, once it is one of these, until each of them has had its answer.
void AnswerInTurn(Journey& game, std::vector<Ref<AlertViewController>> alerts) {
    while (!alerts.empty()) {
        game.WaitUntil("an alert of these in front", [&] {
            const auto front = FrontAlert(game);
            return front && std::ranges::find(alerts, front.Get(), &Ref<AlertViewController>::Get) != alerts.end();
        });
        const auto front = FrontAlert(game);
        game.Tap(OkButtonOf(*front));
        // That answer closed its own alert alone.
        EXPECT_FALSE(front);
        const size_t waiting = alerts.size() - 1;
        std::erase_if(alerts, [](const auto& alert) { return !alert; });
        EXPECT_EQ(alerts.size(), waiting);
    }
}

// With the server stopped, or the device offline, the practice's request and the two pictures that its animation needs
// fail together, and each failure has its alert. Each is answered in the order in which a finger reaches it, and its
// retry retries its own work alone; once the outage is over, the answers to the alerts that came back run the practice,
// once.
TEST(PracticeRun, InAnOutageEachFailureHasItsOwnAlertAndItsOwnRetry) {
    for (const Outage& outage : Outages) {
        SCOPED_TRACE(outage.name);
        Journey game({.scene = "Practice", .prepare = NothingToMeet});
        const int cp = game.Account().user.cp;
        const auto failed = FailAPractice(game, outage);
        game.Look("practice-outage-" + outage.name);
        game.ClearRequests();
        AnswerInTurn(game, failed);

        // Each retry tried its own work once, and failed again with an alert of its own.
        game.WaitUntil("the failures of the retries", [&] { return Alerts().size() == 3; });
        EXPECT_EQ(game.Http().CountOf(PracticePath), outage.isRequestSent ? 1 : 0);
        for (const char* bundle : AnimationBundles) EXPECT_EQ(game.Http().CountOf(bundle), 1) << bundle;
        const auto again = Alerts();
        EXPECT_TRUE(std::ranges::none_of(again, [&](const auto& alert) {
            return std::ranges::find(failed, alert.Get(), &Ref<AlertViewController>::Get) != failed.end();
        }));

        outage.setDown(game.Http(), false);
        game.Http().HoldRepliesFor(1);
        AnswerInTurn(game, again);
        game.WaitFor("@ButtonPracticeEnd");
        EXPECT_THAT(Alerts(), testing::IsEmpty());
        EXPECT_EQ(std::ranges::count(game.Requests(), PracticePath), 1);
        EXPECT_EQ(game.Account().user.cp, cp - 1);
        game.EachFrame(&outage, {});
    }
}

// "タイトルに戻る" on one picture's alert leads to the title once; no alert comes up after it, the alerts of the other
// failures go with the practice screen, and none of their retries runs afterwards, though the server is back.
TEST(PracticeRun, FromTheAlertsOfAnOutageTheTitleIsReachedOnceAndNothingOfThePracticeIsRetried) {
    Journey game({.scene = "Practice", .prepare = NothingToMeet});
    const int cp = game.Account().user.cp;
    const Outage& outage = Outages.front();
    const auto failed = FailAPractice(game, outage);
    outage.setDown(game.Http(), false);
    game.Http().HoldRepliesFor(1);
    game.ClearRequests();
    game.Tap("タイトルに戻る");

    int titles = 0;
    std::string scene;
    std::set<std::string> later;
    game.EachFrame(&outage, [&] {
        if (Scenes::ActiveName() != scene && (scene = Scenes::ActiveName()) == SceneName::Title) ++titles;
        for (const auto& alert : Alerts())
            if (std::ranges::find(failed, alert.Get(), &Ref<AlertViewController>::Get) == failed.end())
                later.insert(MessageOf(*alert));
    });
    // The alerts that stay until the practice screen has gone are answered the same way, as soon as they are reached.
    while (Scenes::ActiveName() != SceneName::Title && game.CanTap("タイトルに戻る")) game.Tap("タイトルに戻る");
    game.WaitForScreen(SceneName::Title);
    game.RunFrames(600);
    game.EachFrame(&outage, {});
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(Scenes::ActiveName(), SceneName::Title);
    EXPECT_THAT(later, testing::IsEmpty());
    EXPECT_EQ(game.Http().CountOf(PracticePath), 0);
    for (const char* bundle : AnimationBundles) EXPECT_EQ(game.Http().CountOf(bundle), 0) << bundle;
    EXPECT_EQ(game.Account().user.cp, cp);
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
