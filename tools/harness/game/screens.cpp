#include "tools/harness/game/screens.h"

#include "api/records/soccer_game.h"
#include "assets/pictures.h"
#include "base/errors.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/event/master_event.h"
#include "domain/match/encounter.h"
#include "domain/story/adv.h"
#include "domain/story/scenario.h"
#include "engine/widgets/image.h"
#include "engine/widgets/stage.h"

namespace Orvane::Testing {
namespace {

constexpr int SampleScenario = 101010100, SampleMatch = 1010101;
constexpr int MapEvent = 1, RankingEvent = 3;

template <class T>
void SetArgument(const char* key, T value) {
    Core::OrvaneSceneManager::Instance()->AddSceneArg(key, value);
}

void ChooseScenario(Game&) {
    const auto adv = Domain::Store().Adv();
    adv->Reset();
    adv->SetAdvId(SampleScenario);
    adv->SetNextSceneName(SceneName::Clubroom);
}

// The match is paid for when it ends, so each one gets its CP back first.
void StartMatch(Game& game) {
    static constexpr int AmpleCp = 100;
    game.LocalServer().Game().EditAccount(
        game.UserId(), [](Server::Account& account) { account.user.cp = std::max(account.user.cp, AmpleCp); });
    game.StartMatch(SampleMatch);
}

void KickOff(Game& game) {
    StartMatch(game);
    SetArgument(SceneArg::SoccerLoad_Strategy, 1);
}

// The event's opening scenario is behind the player, so that the screen itself opens.
void EnterMapEvent(Game&) {
    const int opening = Domain::Store().MasterEventList()->GetEvent(MapEvent)->ScenarioId();
    Domain::Store().ScenarioList()->UpdateScenarios(
        {WebAPI::ScenarioResponse{.scenarioId = opening, .readFlag = 1}.ToStrResponse()});
    SetArgument(SceneArg::EventMap_EventId, MapEvent);
}

// Today's login bonus falls due again, so that the screen has something to show.
void DueLoginBonus(Game& game) {
    game.LocalServer().Game().EditAccount(game.UserId(),
                                          [](Server::Account& account) { account.loginBonusNextTime = 0; });
}

// The rivals who wait; once the coach has played them all, as a round of every screen after another may, he meets
// one more who waits for good.
Domain::SharedList<Domain::Encounter> WaitingRivals(Game& game) {
    auto encounters = Domain::Store().EncounterList()->GetEncounters(true);
    if (!encounters.empty()) return encounters;
    WebAPI::SoccerGameEncounterResponse met;
    game.LocalServer().Game().EditAccount(game.UserId(), [&](Server::Account& account) {
        met = {.manId = ++account.lastEncounterManId,
               .encounterEnemyId = 1,
               .encounterTime = static_cast<int>(game.Now()),
               .soccerGameLimitTime = -1};
        account.encounters.push_back(met);
    });
    Domain::Store().EncounterList()->UpdateEncounter(met);
    encounters = Domain::Store().EncounterList()->GetEncounters(true);
    if (encounters.empty()) Throw("no rival waits for a practice match");
    return encounters;
}

// A rival who waits, played at the lowest cost.
void MeetRival(Game& game) {
    const auto encounters = WaitingRivals(game);
    SetArgument(SceneArg::SoccerGame_TeamId, 1);
    SetArgument(SceneArg::SoccerGame_EncounterManId, encounters.front()->ManId());
    SetArgument(SceneArg::SoccerGame_Cost, 1);
}

void ChooseRival(Game& game) {
    SetArgument(SceneArg::SoccerGameConfirm_EncounterManId, WaitingRivals(game).back()->ManId());
}

// A match begun on the server, whose end the screen asks for itself.
void PlayRival(Game& game) {
    const int manId = WaitingRivals(game).front()->ManId();
    game.LocalServer().Game().Call(
        game.UserId(), WebAPI::SoccerGameStartAPIRequest{.teamId = 1, .encounterManId = manId, .costCp = 1});
    Domain::Store().EncounterList()->Reject(manId);
}

struct Need {
    std::string_view scene;
    void (*meet)(Game&);
};

constexpr Need Needs[] = {
    {SceneName::Adv, ChooseScenario},
    {SceneName::EventMap, EnterMapEvent},
    {SceneName::EventRanking, [](Game&) { SetArgument(SceneArg::EventRanking_EventId, RankingEvent); }},
    {SceneName::LoginBonus, DueLoginBonus},
    {SceneName::SoccerConfirm, StartMatch},
    {SceneName::SoccerLoad, KickOff},
    {SceneName::SoccerLoad2, KickOff},
    {SceneName::SoccerResult, [](Game& game) { OpenScene(game, SceneName::SoccerLoad2); }},
    {SceneName::SoccerGame, MeetRival},
    {SceneName::SoccerGameConfirm, ChooseRival},
    {SceneName::SoccerGameResult, PlayRival},
};

bool DrawsNothing(Image& image) {
    DrawList list;
    list.Begin();
    image.Draw(list, {}, {});
    return list.Vertices().empty();
}

// Where a screen's own rules lay things over each other.
const std::pair<std::string_view, std::string_view> IntendedClashes[] = {
    {"SoccerLoad/Canvas/Fkds/",
     "the members' chat balloons pop up at random places, and only the last two are kept apart"},
};

}  // namespace

void OpenScene(Game& game, const std::string& scene) {
    if (!Scenes::IsRegistered(scene)) Throw("there is no scene \"{}\"", scene);
    const Ref<Node> before = Scenes::ActiveRoot();
    const auto need = std::ranges::find(Needs, scene, &Need::scene);
    if (need != std::end(Needs)) need->meet(game);
    const bool hasArrived = !before && Scenes::ActiveName() == scene;
    if (!hasArrived) game.Goto(scene);
    if (Scenes::ActiveName() != scene) Throw("the switch to {} ended in {}", scene, Scenes::ActiveName());
}

void ComeToRest(Game& game) {
    constexpr int DialogFrames = 7, LongestWait = 5 * Time::FramesPerSecond;
    // Pictures come one after another, with a frame or two between them.
    for (int frame = 0, quiet = 0; frame < LongestWait && quiet < DialogFrames; ++frame) {
        game.Step();
        quiet = game.Http().IsIdle() ? quiet + 1 : 0;
    }
}

std::vector<std::string> MissingPictures(Game& game) {
    std::vector<std::string> missing;
    for (const auto& [request, response] : game.Http().Traffic())
        if (!request.body && response && !response->error.empty())
            missing.push_back(fmt::format("{}: {}", request.url, response->error));

    for (const StagedGraphic& item : Stage::Collect()) {
        auto* image = dynamic_cast<Image*>(item.graphic);
        if (!image || image->Alpha() * item.inherited.tint.a <= 0 || item.VisibleBounds().IsEmpty()) continue;
        const bool wasNeverFilled = !image->GetSprite() && image->FillAmount() > 0 && DrawsNothing(*image);
        if (wasNeverFilled || Core::Pictures::IsMissing(*image))
            missing.push_back(image->GetNode().Path() + " is blank");
    }
    return missing;
}

std::vector<std::string> UnintendedClashes(Game& game) {
    std::vector<std::string> clashes = game.Clashes();
    std::erase_if(clashes, [](const std::string& clash) {
        return std::ranges::any_of(IntendedClashes,
                                   [&](const auto& intended) { return clash.starts_with(intended.first); });
    });
    return clashes;
}

std::vector<std::string> Faults(Game& game) {
    std::vector<std::string> faults = game.Blemishes();
    std::ranges::move(MissingPictures(game), std::back_inserter(faults));
    if (game.CanTap("@ButtonDebugMenuClose")) return faults;
    std::ranges::move(UnintendedClashes(game), std::back_inserter(faults));
    if (game.Shows("エラー")) faults.push_back("an error is shown");
    return faults;
}

}  // namespace Orvane::Testing
