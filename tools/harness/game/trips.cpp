#include "tools/harness/game/trips.h"

#include "base/errors.h"
#include "config/preference_key.h"
#include "config/scene_name.h"
#include "config/tutorial_progress.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/shop/exchange.h"
#include "domain/story/adv.h"
#include "engine/core/scenes.h"
#include "features/exchange/exchange_item_list_view.h"
#include "features/exchange/exchange_scene.h"
#include "features/practice/practice_scene.h"
#include "foundation/preference_store.h"
#include "master/tables/item_tables.h"
#include "master/tables/story_tables.h"
#include "server/shared/encounters.h"
#include "server/shared/unlocks.h"
#include "tools/harness/game/ground_touches.h"

namespace Orvane::Testing {
namespace {

constexpr int Patience = 60 * Time::FramesPerSecond;
// Often enough for a player, and seldom enough that looking costs little; a dialog has opened by then.
constexpr int LookEvery = 10;
constexpr int SampleMatch = 1010101;

// What a player answers to the dialogs of faults, best first: try again, else go back to the title and on from there.
const std::vector<std::string> Answers = {"リトライする", "リトライ", "はい", "OK", "タイトルへ", "タイトルに戻る"};

// From a fresh install to the first screen after the opening story.
bool ReadsTheOpening(Game& game) {
    if (Scenes::ActiveName() != SceneName::Adv || !Game::IsUncovered()) return false;
    static constexpr float Margin = -470, Middle = 60;
    game.Tap({Margin, Middle});
    return true;
}

bool IsPastTheOpening(Game& game) {
    const std::string_view scene = Scenes::ActiveName();
    return game.UserId() != 0 && game.Account().tutorialProgress != TutorialProgress::Opening && Game::IsUncovered() &&
           scene != SceneName::Adv && scene != SceneName::Title;
}

// A won match, from the club room to the club room.
void ForgetMatches(Server::Context& c) {
    static constexpr int AmpleCp = 100, Unbeatable = 9999;
    c.account.user.cp = std::max(c.account.user.cp, AmpleCp);
    c.account.lastMatchId = 0;
    for (auto& [id, chara] : c.account.charas)
        std::tie(chara.shoot, chara.dribble, chara.pass, chara.defense) =
            std::tie(Unbeatable, Unbeatable, Unbeatable, Unbeatable);
}

bool StartsTheMatch(Game& game) {
    if (Scenes::ActiveName() != SceneName::Clubroom || !Game::IsUncovered() || game.Account().lastMatchId != 0)
        return false;
    game.BeginMatch(SampleMatch);
    return true;
}

bool IsBackFromTheMatch(Game& game) {
    return Scenes::ActiveName() == SceneName::Clubroom && Game::IsUncovered() && game.Account().lastMatchId != 0;
}

const std::vector<std::string> ResultButtons = {"@Tips/ButtonClose",
                                                "@PracticeGuide/ButtonClose",
                                                "@StrategyPoints/ButtonFalse",
                                                "@Techniques/ButtonClose",
                                                "@OpenedSquares/ButtonClose",
                                                "@Bond/ButtonNext",
                                                "@Comment/ButtonNext",
                                                "@User/ButtonNext",
                                                "@ButtonEnd",
                                                "試合結果をおわる",
                                                "@ButtonStart",
                                                "作戦A",
                                                "@ButtonManga",
                                                "@ButtonExit",
                                                "タップしてスタート"};

// A pack bought and an offer taken, from the club room to the club room.
constexpr int WelcomePack = 7, DailyDrinks = 2;

void HoldExchangePoints(Server::Context& c) { c.account.exchangePoint = std::max(c.account.exchangePoint, 500); }

// Where it is within reach: a tap that does not wait for it. A button without a label is listed by its name alone.
bool TapIfPressable(Game& game, const std::string& target) {
    const std::vector<std::string> buttons = game.Buttons();
    if (!game.CanPress(target) && std::ranges::find(buttons, target) == buttons.end()) return false;
    const auto point = game.Locate(target);
    if (!point) return false;
    game.Tap({point->x, point->y});
    return true;
}

bool TapFirstPressable(Game& game, std::initializer_list<const char*> targets) {
    for (const char* target : targets)
        if (TapIfPressable(game, target)) return true;
    return false;
}

bool HasShopped(Game& game) { return game.Account().purchaseCounts.contains(WelcomePack); }
bool HasExchanged(Game& game) { return game.Account().exchangeTaken.contains(DailyDrinks); }

bool TakesTheOffer(Game& game) {
    if (TapFirstPressable(game, {"交換する"})) return true;
    const auto& scene = *Scenes::Find<Scene::ExchangeScene>();
    for (const auto& cell : scene.ItemListView()->GetNode().FindAllInChildren<View::Exchange::ExchangeItemView>()) {
        if (!cell->GetNode().IsActiveInHierarchy() || !cell->Offer() || cell->Offer()->ExchangeId() != DailyDrinks)
            continue;
        if (!game.CanTap(cell->GetNode())) return false;
        game.Tap(cell->GetNode());
        return true;
    }
    return false;
}

bool ShopsAndExchanges(Game& game) {
    if (!Game::IsUncovered()) return false;
    const std::string_view scene = Scenes::ActiveName();
    const bool shopped = HasShopped(game), exchanged = HasExchanged(game);
    if (scene == SceneName::Clubroom) {
        // The news, after a restart.
        if (TapIfPressable(game, "閉じる")) return true;
        if (!shopped) return TapIfPressable(game, "@ButtonSStarBuy");
        // At once, since the menu also holds a way to the title, which the answers to dialogs would take.
        if (!exchanged && TapIfPressable(game, "@ButtonMenu")) {
            game.Tap("交換所");
            return true;
        }
        return false;
    }
    if (scene == SceneName::Shop) {
        if (shopped) return TapFirstPressable(game, {"@ButtonBack", "やめる"});
        return TapFirstPressable(game, {"20歳以上", "購入する", "@pack_welcome/ButtonBuy", "お得パック"});
    }
    if (scene == SceneName::Exchange) {
        if (exchanged) return TapFirstPressable(game, {"閉じる", "@ButtonBack"});
        return TakesTheOffer(game);
    }
    return false;
}

bool IsBackFromShopping(Game& game) {
    return Scenes::ActiveName() == SceneName::Clubroom && Game::IsUncovered() && HasShopped(game) && HasExchanged(game);
}

// A ten-draw of the coat's gacha, from wherever the player is to the gacha screen with all that it brought closed.
constexpr int CoatGacha = 1, TenDraw = 10;

bool GoesToTheGacha(Game&) {
    if (Scenes::ActiveName() != SceneName::Clubroom || !Game::IsUncovered()) return false;
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Gacha);
    return true;
}

bool HasDrawnTen(Game& game) {
    if (Scenes::ActiveName() != SceneName::Gacha || !Game::IsUncovered() || game.Shows("ガチャ結果") ||
        game.CanPress("閉じる"))
        return false;
    const auto gachas = game.Account().gachas;
    const auto coat = gachas.find(CoatGacha);
    return coat != gachas.end() && coat->second.rollCount >= TenDraw;
}

// A practice match against a rival of the list, from the club room to the club room, its games skipped. The menu's
// list is opened in one go, since the menu also holds the way to the title.
bool OpensTheRivals(Game& game) {
    if (Scenes::ActiveName() != SceneName::Clubroom || !Game::IsUncovered() || !game.CanPress("@ButtonMenu"))
        return false;
    game.Tap("@ButtonMenu");
    game.WaitFor("@MenuSoccerGame");
    game.Tap("@MenuSoccerGame");
    return true;
}

bool IsBackFromThePracticeMatch(Game& game) {
    return Scenes::ActiveName() == SceneName::Clubroom && Game::IsUncovered() && game.Account().practiceMatch.isEnded &&
           !PreferenceStore::HasKey(PreferenceKey::MINI_GAME_SOCCER_RESULT_ID);
}

const std::vector<std::string> PracticeMatchButtons = {
    "@ButtonGame", "@Tips/ButtonClose", "@ButtonCost1", "@ButtonStart", "@PracticeGuide/ButtonClose",
    "@RankUp/ButtonClose", "@Techniques/ButtonClose", "@Rewards/ButtonClose", "@EventRewards/ButtonClose",
    "@OpenedSquares/ButtonClose", "@Bond/ButtonNext", "@User/Panel/ButtonNext", "@ButtonEnd", "タップしてスタート",
    // The news after a start at the title.
    "@ButtonClose"};

// One practice of one member, from the club room back to the practice ground. It brings neither a story nor a rival,
// so that every run of it ends alike.
constexpr int PracticedShoot = 100;

void ReadyToPractise(Server::Context& c) {
    static constexpr int AmpleCp = 100;
    c.account.user.cp = std::max(c.account.user.cp, AmpleCp);
    for (auto& [id, chara] : c.account.charas) chara.shoot = PracticedShoot;
    for (const auto& row : c.tables.MasterScenario()->FindAll()) Server::UnlockScenario(c.account, row->scenario_id);
    c.account.encounters.clear();
    for (int man = 1; man <= Server::EncounterStock; ++man)
        c.account.encounters.push_back({.manId = man, .encounterEnemyId = 1, .soccerGameLimitTime = 2'000'000'000});
}

bool HasPractised(Game& game) {
    const auto account = game.Account();
    return std::ranges::any_of(account.charas, [](const auto& entry) { return entry.second.shoot > PracticedShoot; });
}

// To the practice ground, with member 1 standing in the ground area, as the ground remembers him from an earlier
// visit; a drag would take whichever figure a spoilt download had put on top.
void PlaceMemberInArea() {
    PreferenceStore::SetString(PreferenceKey::PRACTICE_CHARA_GROUND_MEMBER, "|1,470,-220|");
    PreferenceStore::Save();
}

bool GoesToPractise(Game& game) {
    if (!Game::IsUncovered()) return false;
    // The switch is not waited for here: the ground holds it until every member's icon has come, and a spoilt icon
    // asks to retry under the loading overlay, which the trip answers.
    if (Scenes::ActiveName() == SceneName::Clubroom) {
        PlaceMemberInArea();
        Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Practice);
        return true;
    }
    auto* scene = Scenes::Find<Scene::PracticeScene>();
    if (!scene || !scene->IsLoadEndAllSdTexture() || HasPractised(game)) return false;
    if (scene->GetCharaNumInGroundArea() == 0) {
        PlaceMemberInArea();
        Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Practice);
        return true;
    }
    if (!game.CanPress("@ButtonPractice")) return false;
    game.Tap("@ButtonPractice");
    return true;
}

bool IsBackFromPractice(Game& game) {
    return Scenes::ActiveName() == SceneName::Practice && Game::IsUncovered() && game.CanPress("@ButtonPractice") &&
           HasPractised(game);
}

const std::vector<std::string> PracticeButtons = {"タップしてスタート",
                                                  "@WazaPopUps/ButtonClose",
                                                  "@ButtonPracticeUserStatus",
                                                  "@ButtonPracticeOrvane",
                                                  "@ButtonPracticeStatus",
                                                  "@ButtonPracticeEnd",
                                                  "@Kind1"};

// The gift and practice lessons, from their first step to the practice match that the second practice's rival leads to.
constexpr int LessonGift = 101;

void ReadyForTheLessons(Server::Context& c) {
    c.account.tutorialProgress = TutorialProgress::Present;
    c.account.items = {{LessonGift, 5}};
}

bool TakesTheLessons(Game& game) {
    if (Scenes::ActiveName() != SceneName::Practice || !Game::IsUncovered()) return false;
    return DoesWhatTheLessonWaitsFor(game, Domain::Tables().MasterItem()->Find(LessonGift)->name);
}

bool IsAtTheLessonsMatch(Game& game) {
    return Scenes::ActiveName() == SceneName::SoccerGameConfirm && Game::IsUncovered() &&
           game.Account().tutorialProgress == TutorialProgress::SoccerGameConfirm;
}

std::string Describe(const std::map<int, int>& counts) {
    std::string text;
    for (const auto& [id, count] : counts) text += fmt::format(" {}:{}", id, count);
    return text;
}

template <class T, class F>
std::string DescribeEach(const std::map<int, T>& records, F describe) {
    std::string text;
    for (const auto& [id, record] : records) text += fmt::format(" {}:{}", id, describe(record));
    return text;
}

std::optional<std::string> FirstPressable(Game& game, const Trip& trip) {
    for (const auto* buttons : {&Answers, &trip.buttons})
        for (const std::string& button : *buttons)
            if (game.CanPress(button)) return button;
    return std::nullopt;
}

}  // namespace

const std::vector<Trip>& Trips() {
    static const std::vector<Trip> trips = {
        {.name = "first-run",
         .options = {.player = StartAs::Visitor},
         .buttons = {"タップしてスタート", "同意する", "@Choice1"},
         .act = ReadsTheOpening,
         .isDone = IsPastTheOpening},
        {.name = "match",
         .options = {.prepare = ForgetMatches},
         .buttons = ResultButtons,
         .act = StartsTheMatch,
         .isDone = IsBackFromTheMatch},
        {.name = "shop",
         .options = {.prepare = HoldExchangePoints},
         .buttons = {"タップしてスタート"},
         .act = ShopsAndExchanges,
         .isDone = IsBackFromShopping},
        {.name = "practice",
         .options = {.prepare = ReadyToPractise},
         .buttons = PracticeButtons,
         .act = GoesToPractise,
         .isDone = IsBackFromPractice},
        {.name = "gacha",
         .buttons = {"閉じる", "OK", "スキップ", "10回ガチャ！", "10回ガチャ", "誓いの\nコート", "タップしてスタート"},
         .act = GoesToTheGacha,
         .isDone = HasDrawnTen},
        {.name = "lessons",
         .options = {.player = StartAs::Beginner, .scene = SceneName::Practice, .prepare = ReadyForTheLessons},
         .buttons = {"タップしてスタート", "@TapArea", "@TutorialTips/ButtonClose", "@WazaPopUps/ButtonClose",
                     "@ButtonPracticeUserStatus", "@ButtonPracticeOrvane", "@ButtonPracticeStatus",
                     "@ButtonPracticeEnd", "試合する"},
         .act = TakesTheLessons,
         .isDone = IsAtTheLessonsMatch},
        {.name = "practice-match",
         .options = {.isMiniGameSkipped = true},
         .buttons = PracticeMatchButtons,
         .act = OpensTheRivals,
         .isDone = IsBackFromThePracticeMatch},
    };
    return trips;
}

const Trip& FindTrip(std::string_view name) {
    const auto found = std::ranges::find(Trips(), name, &Trip::name);
    if (found == Trips().end()) Throw("there is no trip \"{}\"", name);
    return *found;
}

void Pursue(Game& game, const Trip& trip, const std::function<void(Game&)>& eachFrame) {
    for (int frame = 0, idle = 0; !trip.isDone(game); ++frame, ++idle) {
        if (idle > Patience) {
            Throw("{} came to a dead end in the scene \"{}\"\n  texts: {}\n  buttons: {}", trip.name,
                  Scenes::ActiveName(), fmt::join(game.Texts(), " | "), fmt::join(game.Buttons(), " | "));
        }
        if (eachFrame) eachFrame(game);
        game.Step();
        if (frame % LookEvery != 0) continue;
        // Where it is now: a screen that moves on meanwhile takes it with it.
        if (const auto button = FirstPressable(game, trip); button && game.Locate(*button)) {
            const Vec2 point = *game.Locate(*button);
            game.Tap({point.x, point.y});
            idle = 0;
        } else if (trip.act && trip.act(game)) {
            idle = 0;
        }
    }
}

std::string Holdings(Game& game) {
    if (game.UserId() == 0) return "no account";
    const Server::Account a = game.Account();
    return fmt::format(
        "user {} rank {} exp {} mp {} tutorial {} stars {}+{} exchange {} matches {}\n"
        "items{}\nrecovery{}\nkeys{}\nroom{}\nevents{}\ncharas{}\ncostumes{}\nposts {}\nstories{}\nscenarios {}"
        "\npurchases{}\nexchanged{}",
        a.user.userId, a.user.rank, a.user.exp, a.user.mp, a.tutorialProgress, a.sstar.freeSStar, a.sstar.paySStar,
        a.exchangePoint, a.lastMatchId != 0, Describe(a.items), Describe(a.recoveryItems), Describe(a.keyItems),
        Describe(a.roomItems), Describe(a.eventPoints),
        DescribeEach(a.charas, [](const auto& c) { return fmt::format("{}/{}", c.lv, c.exp); }),
        DescribeEach(a.costumes, [](const auto& c) { return fmt::format("{}/{}/{}", c.lv, c.exp, c.orvane); }),
        a.posts.size(), DescribeEach(a.stories, [](const auto& s) { return s.clearFlag; }), a.scenarios.size(),
        DescribeEach(a.purchaseCounts, [](const auto& c) { return c.purchaseCount; }),
        DescribeEach(a.exchangeTaken, [](const auto& t) { return t.num; }));
}

}  // namespace Orvane::Testing
