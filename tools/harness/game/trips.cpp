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
#include "engine/widgets/camera.h"
#include "engine/widgets/input.h"
#include "features/exchange/exchange_item_list_view.h"
#include "features/exchange/exchange_scene.h"
#include "features/practice/little_present/practice_item_num_select_popup.h"
#include "features/practice/practice_scene.h"
#include "features/practice/practice_view.h"
#include "features/room/room_object_manager.h"
#include "features/room/room_scene.h"
#include "features/room/room_view.h"
#include "features/sdchara/sd_chara_controller.h"
#include "foundation/preference_store.h"
#include "master/tables/item_tables.h"
#include "master/tables/story_tables.h"
#include "server/shared/challenges.h"
#include "server/shared/encounters.h"
#include "server/shared/events.h"
#include "server/shared/rewards.h"
#include "server/shared/unlocks.h"
#include "tools/harness/game/ground_touches.h"
#include "tools/harness/game/match_games.h"

namespace Orvane::Testing {
namespace {

constexpr int Patience = 60 * Time::FramesPerSecond;
// Far longer than any trip takes, so that one which goes round in circles, tapping on, ends rather than hangs.
constexpr int Limit = 30 * Patience;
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

// A switch that does not wait, so that the answers to the dialogs of a spoilt request on the way are given.
void Switch(const std::string& scene) { Core::OrvaneSceneManager::Instance()->LoadScene(scene, false); }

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
    PreferenceStore::SetString(PreferenceKey::PRACTICE_CHARA_GROUND_MEMBER, "|1,470,-95|");
    PreferenceStore::Save();
}

// The switch is not waited for here: the ground holds it until every member's icon has come, and a spoilt icon asks to
// retry under the loading overlay, which the trip answers.
bool GoesToPractise(Game& game) {
    if (!Game::IsUncovered()) return false;
    if (Scenes::ActiveName() == SceneName::Clubroom) {
        PlaceMemberInArea();
        Switch(SceneName::Practice);
        return true;
    }
    auto* scene = Scenes::Find<Scene::PracticeScene>();
    if (!scene || !scene->IsLoadEndAllSdTexture() || HasPractised(game)) return false;
    // A figure that a spoilt download left out: the ground is entered again, by way of the club room.
    if (scene->GetCharaNumInGroundArea() == 0) {
        Switch(SceneName::Clubroom);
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

// Opens a screen of the global menu. The menu is tapped through in one go, since it also holds the way to the title,
// which the answers to dialogs would take.
bool OpensFromTheMenu(Game& game, const char* entry) {
    if (!Game::IsUncovered() || !game.CanPress("@ButtonMenu")) return false;
    game.Tap("@ButtonMenu");
    game.Tap(entry);
    return true;
}

// The news, after a start at the title, covers the club room.
bool ClosesTheNews(Game& game) {
    return Scenes::ActiveName() == SceneName::Clubroom && Game::IsUncovered() && TapIfPressable(game, "閉じる");
}

bool IsAt(std::string_view scene) { return Scenes::ActiveName() == scene && Game::IsUncovered(); }

// Gifts: one fried chicken carried onto member 1 on the practice ground and given.
constexpr int FriedChicken = 101, GiftDrink = 1, GiftedMember = 1, ChickensToGive = 5;

void StockGifts(Server::Context& c) {
    c.account.items.clear();
    c.account.items[FriedChicken] = ChickensToGive;
    c.account.items[GiftDrink] = 2;
}

bool HasGiven(Game& game) {
    const auto items = game.Account().items;
    const auto found = items.find(FriedChicken);
    return found != items.end() && found->second < ChickensToGive;
}

// Holds the item's cell still until it comes loose, carries it onto the member and lets go.
void CarriesOnto(Game& game, Vec2 from, int charaId) {
    auto& ground = *Scenes::Find<Scene::PracticeScene>()->SdController();
    Input::Press(from);
    game.RunFrames(20);
    // He walks on meanwhile, so the finger follows him.
    const auto& view = *ground.GetCharaView(ground.GetCharaIndex(charaId));
    const auto where = [&] { return Camera::Main().WorldToScreen(Vec2(view.GetNode().WorldPosition())); };
    static constexpr int Steps = 10;
    for (int step = 1; step <= Steps; ++step) {
        Input::Move(from + (where() - from) * (static_cast<float>(step) / Steps));
        game.RunFrames(1);
    }
    for (int frame = 0; frame < 3; ++frame) {
        Input::Move(where());
        game.RunFrames(1);
    }
    Input::Release(where());
    game.RunFrames(2);
}

bool GivesAGift(Game& game) {
    if (!Game::IsUncovered()) return false;
    if (Scenes::ActiveName() == SceneName::Clubroom) {
        if (ClosesTheNews(game)) return true;
        Switch(SceneName::Practice);
        return true;
    }
    auto* scene = Scenes::Find<Scene::PracticeScene>();
    if (!scene || !scene->IsLoadEndAllSdTexture()) return false;
    const auto& view = *scene->GetPracticeView();
    if (view.ItemNumSelectPopup()->IsDisplay()) {
        if (HasGiven(game)) return false;
        // Another member who passed under the finger is not the one meant.
        const bool isMeant = view.ItemNumSelectPopup()->ReceiverCharaId() == GiftedMember;
        return TapIfPressable(game, isMeant ? "渡す" : "キャンセル");
    }
    if (HasGiven(game)) return view.IsLittlePresentMode() && TapIfPressable(game, "@ButtonLittlePresentClose");
    if (scene->SdController()->GetCharaIndex(GiftedMember) < 0) return false;
    if (!view.IsLittlePresentMode()) return TapIfPressable(game, "差し入れ");
    const auto cell = game.Locate("からあげ");
    if (!cell) return false;
    CarriesOnto(game, *cell, GiftedMember);
    return true;
}

bool IsBackFromGiving(Game& game) {
    const auto* scene = Scenes::Find<Scene::PracticeScene>();
    return IsAt(SceneName::Practice) && scene->IsLoadEndAllSdTexture() &&
           !scene->GetPracticeView()->IsLittlePresentMode() &&
           !scene->GetPracticeView()->ItemNumSelectPopup()->IsDisplay() && HasGiven(game);
}

// A room saved: the ball basket of the lounge moved to the window and installed there.
constexpr int Lounge = 1, BallBasket = 10000002;
constexpr Vec2 BasketsNewPlace{-2.5f, -2.6f};

Scene::RoomScene& Room() { return *Scenes::Find<Scene::RoomScene>(); }

Ref<View::Room::Object::RoomObjectView> PieceOf(int itemId) {
    for (const auto& entry : Room().GetView()->Manager().Entries())
        if (entry.view->ObjectInfo().ItemId() == itemId) return entry.view;
    return nullptr;
}

bool IsBasketMoved(Game& game) {
    const auto account = game.Account();
    return std::ranges::any_of(account.roomPlaces, [](const Server::RoomPlaceResponse& place) {
        return place.roomId == Lounge && place.roomItemId == BallBasket &&
               glm::distance(Vec2(place.x, place.y) / 10000.0f, BasketsNewPlace) < 0.05f;
    });
}

Target OnRoomScreen(Vec2 world) {
    const Vec2 screen = Room().RoomCamera().WorldToScreen(world);
    return {screen.x, screen.y};
}

bool SavesTheRoom(Game& game) {
    if (ClosesTheNews(game)) return true;
    if (!IsAt(SceneName::Room)) return !IsAt(SceneName::Room) && OpensFromTheMenu(game, "@MenuRoom");
    auto& room = Room();
    if (!room.IsReady() || room.GetView()->Manager().IsLoading()) return false;
    const auto mode = room.GetView()->GetMode();
    const bool moved = IsBasketMoved(game);
    if (room.GetView()->ShownCharaId() != Lounge)
        return !moved && TapIfPressable(game, fmt::format("@Chara{}", Lounge));
    if (mode == Scene::RoomScene::Mode::Normal) return !moved && TapIfPressable(game, "模様替え");
    if (mode == Scene::RoomScene::Mode::Install) return TapIfPressable(game, "@ButtonInstall");
    if (mode != Scene::RoomScene::Mode::Edit) return false;
    const auto basket = PieceOf(BallBasket);
    if (!basket) return false;
    const Vec2 at(basket->GetNode().WorldPosition());
    if (glm::distance(at, BasketsNewPlace) > 0.05f) {
        // Picked up by its middle and let go where its foot lands on the new place; it stands below the finger.
        const float below = 2 * room.RoomCamera().Size() / Camera::DefaultSize;
        game.Drag(OnRoomScreen(at + Vec2(0, 0.2f)), OnRoomScreen(BasketsNewPlace + Vec2(0, below)), 12);
        return true;
    }
    return TapIfPressable(game, "保存");
}

bool IsBackFromSavingTheRoom(Game& game) {
    return IsAt(SceneName::Room) && Room().GetView()->GetMode() == Scene::RoomScene::Mode::Normal &&
           IsBasketMoved(game);
}

// A title: one that a veteran owns and his profile does not show becomes the one that it shows.
constexpr int PerfectAttendance = 3;
constexpr const char* PerfectAttendanceName = "皆勤賞";

bool ShowsTheTitle(Game& game) { return game.Account().shownEmblemId == PerfectAttendance; }

bool ChangesTheTitle(Game& game) {
    if (ClosesTheNews(game)) return true;
    if (!IsAt(SceneName::Emblem)) return !ShowsTheTitle(game) && OpensFromTheMenu(game, "@MenuEmblem");
    if (TapIfPressable(game, "閉じる")) return true;
    if (ShowsTheTitle(game)) return TapFirstPressable(game, {"戻る", "@ButtonBack"});
    if (TapIfPressable(game, "変更")) return true;
    return TapIfPressable(game, PerfectAttendanceName);
}

bool IsBackFromTheTitles(Game& game) { return IsAt(SceneName::Clubroom) && ShowsTheTitle(game); }

// Friends: both coaches who asked are accepted, and every friend is greeted. The sample's coaches stand to a new
// player as the server sets them.
constexpr int FriendState = 1, AskedState = 3;

bool HasAccepted(const Server::Account& account) {
    return !account.friends.empty() &&
           std::ranges::none_of(account.friends, [](const auto& link) { return link.second.state == AskedState; });
}

bool HasGreetedAll(const Server::Account& account) {
    return std::ranges::all_of(account.friends, [&](const auto& link) {
        return link.second.state != FriendState || account.greets.contains(link.first);
    });
}

bool MakesFriends(Game& game) {
    if (ClosesTheNews(game)) return true;
    if (!IsAt(SceneName::Friend)) return OpensFromTheMenu(game, "@MenuFriend");
    const auto account = game.Account();
    if (TapFirstPressable(game, {"承認", "閉じる"})) return true;
    if (!HasAccepted(account)) {
        if (TapIfPressable(game, "@TabRequestFrom/Off")) return true;
        return TapFirstPressable(game, {"あらし監督", "しらなみ監督"});
    }
    if (HasGreetedAll(account)) return false;
    return TapFirstPressable(game, {"@TabFriend/Off", "まとめてあいさつ"});
}

bool HasMadeFriends(Game& game) {
    if (!IsAt(SceneName::Friend) || game.CanPress("閉じる")) return false;
    const auto account = game.Account();
    return HasAccepted(account) && HasGreetedAll(account);
}

// The present box: all that it holds, received at once.
void SendPresents(Server::Context& c) {
    c.account.posts.clear();
    Server::SendPresent(c, {ObjectType::Item, FriedChicken, 3}, "差し入れのおすそわけ");
    Server::SendPresent(c, {ObjectType::MP, 0, 100}, "MPのおすそわけ");
    Server::SendPresent(c, {ObjectType::SStar, 0, 20}, "運営からのおわび", 0);
}

bool ReceivesThePresents(Game& game) {
    if (!IsAt(SceneName::Post)) {
        if (ClosesTheNews(game)) return true;
        return IsAt(SceneName::Clubroom) && TapIfPressable(game, "@ButtonPost");
    }
    return TapFirstPressable(game, {"閉じる", "受け取る", "一括受け取り"});
}

bool HasReceivedThePresents(Game& game) {
    return IsAt(SceneName::Post) && !game.CanPress("閉じる") && game.Account().posts.empty();
}

// The challenges: three matches played, and what that earned sent to the present box.
constexpr int ThreeMatches = 1;

void PlayThreeMatches(Server::Context& c) {
    for (int match = 0; match < 3; ++match) Server::CountMatch(c);
}

bool HasTakenTheChallenge(Game& game) {
    const auto challenges = game.Account().challenges;
    const auto found = challenges.find(ThreeMatches);
    return found != challenges.end() && found->second.receiveFlg != 0;
}

bool ReceivesTheChallenge(Game& game) {
    if (!IsAt(SceneName::Challenge)) {
        if (ClosesTheNews(game)) return true;
        return IsAt(SceneName::Clubroom) && TapIfPressable(game, "@ButtonChallenge");
    }
    if (TapIfPressable(game, "閉じる")) return true;
    return !HasTakenTheChallenge(game) && TapIfPressable(game, "まとめて受け取る");
}

bool IsBackFromTheChallenges(Game& game) {
    return IsAt(SceneName::Challenge) && !game.CanPress("閉じる") && HasTakenTheChallenge(game);
}

// The bond map: the square after the root of the pair map of members 1 and 2 opened with MP.
constexpr const char* Hiroto = "朝比奈 大翔";
constexpr const char* Sota = "水瀬 颯太";

void ReadyForTheMaps(Server::Context& c) {
    static constexpr int Middling = 100, AmpleMp = 5000;
    for (auto& [id, chara] : c.account.charas)
        std::tie(chara.shoot, chara.dribble, chara.pass, chara.defense) =
            std::tie(Middling, Middling, Middling, Middling);
    c.account.user.mp = std::max(c.account.user.mp, AmpleMp);
}

bool HasOpenedTheSquare(Game& game) {
    const auto account = game.Account();
    return std::ranges::any_of(account.orvaneMapCharas, [](const Server::OrvaneMapCharaResponse& square) {
        return square.charaId == 1 && square.targetCharaId == 2 && square.depthIndex == 1 && square.heightIndex == 0;
    });
}

bool OpensTheSquare(Game& game) {
    if (ClosesTheNews(game)) return true;
    if (!IsAt(SceneName::OrvaneMap)) return !HasOpenedTheSquare(game) && OpensFromTheMenu(game, "@MenuOrvaneMap");
    if (HasOpenedTheSquare(game)) return false;
    return TapFirstPressable(game, {"開放する", "@Node_1_0", Sota, Hiroto, "友情のオルヴァネマップ"});
}

bool IsBackFromTheBondMap(Game& game) {
    return IsAt(SceneName::OrvaneMap) && !game.CanPress("OK") && !game.CanPress("開放する") && HasOpenedTheSquare(game);
}

// The event map: the root of Hiroto's map of the cup opened with event points, its opening story read before.
constexpr int CupOpening = 400010000;

void ReadyForTheCup(Server::Context& c) {
    static constexpr int AmpleEmp = 500;
    Server::MarkScenarioRead(c, CupOpening);
    c.account.eventPoints[Server::EventId::SeaBreezeCup] = AmpleEmp;
}

bool HasOpenedTheEventSquare(Game& game) {
    const auto account = game.Account();
    return std::ranges::any_of(account.eventMaps, [](const Server::EventMapResponse& square) {
        return square.charaId == 1 && square.depthIndex == 0 && square.heightIndex == 0;
    });
}

bool OpensTheEventSquare(Game& game) {
    if (ClosesTheNews(game)) return true;
    if (!IsAt(SceneName::EventMap)) return !HasOpenedTheEventSquare(game) && OpensFromTheMenu(game, "@Banner1");
    if (TapIfPressable(game, "閉じる")) return true;
    if (HasOpenedTheEventSquare(game)) return false;
    return TapFirstPressable(game, {"開放する", "@Node_0_0", "@ButtonChara1"});
}

bool IsBackFromTheEventMap(Game& game) {
    return IsAt(SceneName::EventMap) && !game.CanPress("OK") && !game.CanPress("閉じる") &&
           !game.CanPress("開放する") && HasOpenedTheEventSquare(game);
}

// The whole tutorial, from a fresh install to the club room once it is over: the opening story, the practice ground's
// lessons with the gift that a new account holds, and the later lessons from the practice match on.
constexpr int NewcomersGift = 1;

bool PlaysTheTutorial(Game& game) {
    if (!Game::IsUncovered() || game.UserId() == 0) return false;
    const std::string_view scene = Scenes::ActiveName();
    const int progress = game.Account().tutorialProgress;
    if (progress == TutorialProgress::Opening) return ReadsTheOpening(game);
    if (progress == TutorialProgress::End) {
        // Past the challenges' last words, back to the club room by the day's login bonus.
        if (scene == SceneName::LoginBonus) return TapIfPressable(game, "@ButtonNext");
        return scene != SceneName::Clubroom && TapIfPressable(game, "@ButtonBack");
    }
    if (scene == SceneName::Practice)
        return DoesWhatTheLessonWaitsFor(game, Domain::Tables().MasterItem()->Find(NewcomersGift)->name);
    return MovesOnInTheChain(game);
}

// Which costume the lesson's draw gives is chance: how many costumes, and how often its gacha was drawn, are not.
constexpr int LessonGacha = 999;

std::string TutorialHoldings(Game& game) {
    std::string holdings = Holdings(game);
    const size_t line = holdings.find("\ncostumes");
    if (line == std::string::npos) return holdings;
    const size_t end = holdings.find('\n', line + 1);
    const Server::Account account = game.Account();
    const auto gacha = account.gachas.find(LessonGacha);
    holdings.replace(line, end - line,
                     fmt::format("\ncostumes {}, the lesson's draws {}", account.costumes.size(),
                                 gacha == account.gachas.end() ? 0 : gacha->second.rollCount));
    return holdings;
}

bool IsAtTheEndOfTheTutorial(Game& game) {
    return game.UserId() != 0 && Scenes::ActiveName() == SceneName::Clubroom && Game::IsUncovered() &&
           game.Account().tutorialProgress == TutorialProgress::End;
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
        {.name = "gifts",
         .options = {.scene = SceneName::Practice, .prepare = StockGifts},
         .buttons = {"タップしてスタート"},
         .act = GivesAGift,
         .isDone = IsBackFromGiving},
        {.name = "room-save",
         .buttons = {"タップしてスタート"},
         .act = SavesTheRoom,
         .isDone = IsBackFromSavingTheRoom},
        {.name = "titles", .buttons = {"タップしてスタート"}, .act = ChangesTheTitle, .isDone = IsBackFromTheTitles},
        {.name = "friends", .buttons = {"タップしてスタート"}, .act = MakesFriends, .isDone = HasMadeFriends},
        {.name = "present-box",
         .options = {.prepare = SendPresents},
         .buttons = {"タップしてスタート"},
         .act = ReceivesThePresents,
         .isDone = HasReceivedThePresents},
        {.name = "challenges",
         .options = {.prepare = PlayThreeMatches},
         .buttons = {"タップしてスタート"},
         .act = ReceivesTheChallenge,
         .isDone = IsBackFromTheChallenges},
        {.name = "bond-map",
         .options = {.prepare = ReadyForTheMaps},
         .buttons = {"タップしてスタート"},
         .act = OpensTheSquare,
         .isDone = IsBackFromTheBondMap},
        {.name = "event-map",
         .options = {.prepare = ReadyForTheCup},
         .buttons = {"タップしてスタート"},
         .act = OpensTheEventSquare,
         .isDone = IsBackFromTheEventMap},
        {.name = "tutorial",
         .options = {.player = StartAs::Visitor},
         .buttons = {"タップしてスタート", "同意する", "@Choice1", "@TapArea", "@TutorialTips/ButtonClose",
                     "@WazaPopUps/ButtonClose", "@ButtonPracticeUserStatus", "@ButtonPracticeOrvane",
                     "@ButtonPracticeStatus", "@ButtonPracticeEnd", "試合する"},
         .act = PlaysTheTutorial,
         .isDone = IsAtTheEndOfTheTutorial,
         .holdings = TutorialHoldings},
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
        if (frame > Limit) {
            Throw("{} went round in circles in the scene \"{}\"\n  texts: {}\n  buttons: {}", trip.name,
                  Scenes::ActiveName(), fmt::join(game.Texts(), " | "), fmt::join(game.Buttons(), " | "));
        }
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
    std::string text = fmt::format(
        "user {} rank {} exp {} mp {} tutorial {} stars {}+{} exchange {} matches {}\n"
        "items{}\nrecovery{}\nkeys{}\nroom{}\nevents{}\ncharas{}\ncostumes{}\nposts {}\nstories{}\nscenarios {}"
        "\npurchases{}\nexchanged{}",
        a.user.userId, a.user.rank, a.user.exp, a.user.mp, a.tutorialProgress, a.sstar.freeSStar, a.sstar.paySStar,
        a.exchangePoint, a.lastMatchId != 0, Describe(a.items), Describe(a.recoveryItems), Describe(a.keyItems),
        Describe(a.roomItems), Describe(a.eventPoints),
        DescribeEach(a.charas,
                     [](const auto& c) {
                         return fmt::format("{}/{}/{},{},{},{}", c.lv, c.exp, c.shoot, c.dribble, c.pass, c.defense);
                     }),
        DescribeEach(a.costumes, [](const auto& c) { return fmt::format("{}/{}/{}", c.lv, c.exp, c.orvane); }),
        a.posts.size(), DescribeEach(a.stories, [](const auto& s) { return s.clearFlag; }), a.scenarios.size(),
        DescribeEach(a.purchaseCounts, [](const auto& c) { return c.purchaseCount; }),
        DescribeEach(a.exchangeTaken, [](const auto& t) { return t.num; }));
    text += fmt::format(
        "\nreceived {}\nchallenges{}", a.postHistories.size(),
        DescribeEach(a.challenges, [](const auto& c) { return fmt::format("{}/{}", c.value, c.receiveFlg); }));
    text += "\nbonds";
    for (const auto& bond : a.bonds) text += fmt::format(" {}-{}:{}", bond.charaId, bond.targetCharaId, bond.orvane);
    text += fmt::format("\ntitle {} titles", a.shownEmblemId);
    for (const auto& [id, emblem] : a.emblems) text += fmt::format(" {}", id);
    text += "\nfriends" + DescribeEach(a.friends, [](const auto& f) { return f.state; });
    text += fmt::format(" greeted {}", a.greets.size());
    text += "\nsquares";
    for (const auto& s : a.orvaneMapCharas)
        text += fmt::format(" {}-{}:{}/{}", s.charaId, s.targetCharaId, s.depthIndex, s.heightIndex);
    for (const auto& s : a.orvaneMapCostumes)
        text += fmt::format(" {}@{}:{}/{}", s.charaId, s.costumeId, s.depthIndex, s.heightIndex);
    text += "\nevent squares";
    for (const auto& s : a.eventMaps) text += fmt::format(" {}:{}/{}", s.charaId, s.depthIndex, s.heightIndex);
    // Where the furniture stands, to a hundredth of a unit.
    text += "\nfurniture";
    for (const auto& p : a.roomPlaces)
        text += fmt::format(" {}/{}/{}:{},{},{},{}", p.roomId, p.serialId, p.roomItemId, std::lround(p.x / 100),
                            std::lround(p.y / 100), p.dir, p.parentSerialId);
    return text;
}

}  // namespace Orvane::Testing
