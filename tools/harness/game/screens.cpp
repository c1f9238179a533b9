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
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/sprite_player.h"
#include "engine/core/scenes.h"
#include "engine/graphics/canvas_space.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/image.h"
#include "engine/widgets/stage.h"
#include "engine/widgets/text.h"
#include "features/sdchara/sd_chara_view.h"
#include "master/tables/chara_tables.h"
#include "ui/frame/footer_info_bar.h"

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

namespace {

// A pose closer than this to the last is the same: rounding, not motion.
constexpr float Slack = 0.25f, Shade = 1 / 256.0f;
// A panel that moves on in steps rests a moment between them.
constexpr int StillFrames = 10;

}  // namespace

bool Rest::Pose::operator==(const Pose& other) const {
    const auto near = [](Vec2 a, Vec2 b, float by) { return std::abs(a.x - b.x) <= by && std::abs(a.y - b.y) <= by; };
    const auto alike = [&](Color a, Color b) {
        return std::abs(a.r - b.r) <= Shade && std::abs(a.g - b.g) <= Shade && std::abs(a.b - b.b) <= Shade &&
               std::abs(a.a - b.a) <= Shade;
    };
    return near(place.origin, other.place.origin, Slack) && near(place.x, other.place.x, Shade) &&
           near(place.y, other.place.y, Shade) && near(rect.min, other.rect.min, Slack) &&
           near(rect.max, other.rect.max, Slack) && alike(tint, other.tint) && words == other.words &&
           picture == other.picture && std::abs(fill - other.fill) <= Shade;
}

namespace {

// The node that plays a loop on this one or on one of its ancestors, if any.
const Node* LoopPlayedOn(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent()) {
        if (const auto* animator = each->Find<Animator>(); animator && animator->IsEnabled() && animator->IsLooping())
            return each;
        if (const auto* player = each->Find<SpritePlayer>(); player && player->IsPlaying() && player->PlayTimes() == 0)
            return each;
    }
    return nullptr;
}

// The members, who walk about on their own, and the footer's ticker, whose line runs through it for good.
bool MovesOfItself(const Node& node) {
    for (const Node* each = &node; each; each = each->Parent())
        if (each->Find<View::SdChara::SdCharaView>() || each->Find<View::FooterInfoBar>()) return true;
    return false;
}

// Where a loop's node stands, without the turn, swell or sway that the loop may give it.
Affine StandOf(const Node& loop) {
    const Affine parent = loop.Parent() ? LocalToScreen(*loop.Parent()) : Affine{};
    return {parent.x, parent.y, parent * Vec2(loop.LocalPosition())};
}

std::optional<Rest::Pose> PoseOf(const StagedGraphic& item) {
    const Graphic& graphic = *item.graphic;
    const Node& node = graphic.GetNode();
    const Color tint = graphic.GetColor() * item.inherited.tint;
    if (dynamic_cast<const HitArea*>(&graphic) || dynamic_cast<const ParticleEmitter*>(&graphic)) return {};
    if (tint.a <= 0 || item.VisibleBounds().IsEmpty() || MovesOfItself(node)) return {};
    if (const Node* loop = LoopPlayedOn(node)) return Rest::Pose{.place = StandOf(*loop)};
    Rest::Pose pose{.place = item.toScreen, .rect = node.LocalRect(), .tint = tint};
    if (const auto* text = dynamic_cast<const Text*>(&graphic)) {
        pose.words = text->GetText();
    } else if (const auto* image = dynamic_cast<const Image*>(&graphic)) {
        pose.picture = image->GetSprite() ? &*image->GetSprite() : nullptr;
        pose.fill = image->FillAmount();
    }
    return pose;
}

// Where it is, how large, and how opaque: what a swing moves to and fro.
std::array<float, 5> Measure(const Rest::Pose& pose) {
    const Rect box = pose.place.Bounds(pose.rect);
    return {box.Center().x, box.Center().y, box.Width(), box.Height(), pose.tint.a * 100};
}

}  // namespace

void Rest::Look(Game& game) {
    ++_frame;
    _quiet = game.Http().IsIdle() ? _quiet + 1 : 0;
    bool hasMoved = false;
    std::unordered_map<const Graphic*, Pose> poses;
    for (const StagedGraphic& item : Stage::Collect()) {
        std::optional<Pose> pose = PoseOf(item);
        if (!pose) continue;
        const auto before = _poses.find(item.graphic);
        if (before == _poses.end()) {
            hasMoved = true;
        } else if (!(before->second == *pose)) {
            // The way it went, against the way it went before: a swing turns back again and again, a slide or a fade
            // goes one way, and an ease that overshoots turns back once.
            Motion& motion = _motions[item.graphic];
            if (_frame - motion.lastFrame > StillFrames) motion = {};
            const std::array<float, 5> from = Measure(before->second), to = Measure(*pose);
            std::array<float, 5> way{};
            float along = 0;
            for (size_t i = 0; i < way.size(); ++i) {
                way[i] = to[i] - from[i];
                along += way[i] * motion.way[i];
            }
            if (along < 0) ++motion.turns;
            motion.way = way;
            motion.lastFrame = _frame;
            const bool isSame = pose->words == before->second.words && pose->picture == before->second.picture;
            hasMoved = hasMoved || !isSame || motion.turns < 2;
        }
        poses.emplace(item.graphic, std::move(*pose));
    }
    hasMoved = hasMoved || std::ranges::any_of(_poses, [&](const auto& entry) { return !poses.contains(entry.first); });
    std::erase_if(_motions, [&](const auto& entry) { return !poses.contains(entry.first); });
    _poses = std::move(poses);
    _still = hasMoved ? 0 : _still + 1;
}

bool Rest::HaveThePicturesCome() const {
    // Pictures come one after another, with a frame or two between them, and a reply's dialog opens a few frames
    // after it.
    constexpr int QuietFrames = 7;
    return _quiet >= QuietFrames;
}

bool Rest::IsAtRest() const { return HaveThePicturesCome() && _still >= StillFrames; }

namespace {

void RunUntil(Game& game, bool (Rest::*isDone)() const) {
    constexpr int LongestWait = 5 * Time::FramesPerSecond;
    Rest rest;
    for (int frame = 0; frame < LongestWait && !(rest.*isDone)(); ++frame) {
        game.Step();
        rest.Look(game);
    }
}

}  // namespace

void ComeToRest(Game& game) { RunUntil(game, &Rest::IsAtRest); }

void LetThePicturesCome(Game& game) { RunUntil(game, &Rest::HaveThePicturesCome); }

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
    std::ranges::move(UnintendedClashes(game), std::back_inserter(faults));
    if (game.Shows("エラー")) faults.push_back("an error is shown");
    return faults;
}

std::vector<std::string> HiddenFiguresTheGuideNames() {
    const Node* guide = Scenes::FindNode("TutorialChara");
    if (!guide || !guide->IsActiveInHierarchy()) return {};
    std::string words;
    for (const StagedGraphic& item : Stage::Collect())
        if (const auto* text = dynamic_cast<const Text*>(item.graphic);
            text && item.graphic->GetNode().IsWithin(*guide) && !item.VisibleBounds().IsEmpty() &&
            text->Alpha() * item.inherited.tint.a > 0)
            words += text->PlainText();
    return words.empty() ? std::vector<std::string>{} : HiddenFiguresNamedIn(words);
}

// A figure is hidden where more than half of the points of a grid over its drawn parts lie under something that is
// drawn after it and hides what is beneath: a panel, a card, a button. A veil over the whole window is a dialog's
// scrim or the guide's dimming, which the player looks through; the guide herself steps aside before she asks for
// anything, so what she covers while she speaks is not counted.
std::vector<std::string> HiddenFiguresNamedIn(std::string_view words) {
    constexpr int Grid = 6;
    constexpr float Faint = 0.5f;
    const std::vector<StagedGraphic> staged = Stage::Collect();
    const Node* guide = Scenes::FindNode("TutorialChara");
    const auto isGuides = [&](const StagedGraphic& item) { return guide && item.graphic->GetNode().IsWithin(*guide); };

    const auto hides = [&](const StagedGraphic& item) {
        if (dynamic_cast<const HitArea*>(item.graphic) || item.toScreen.Determinant() == 0) return false;
        if (item.graphic->Alpha() * item.inherited.tint.a < Faint) return false;
        const Rect bounds = item.VisibleBounds();
        if (bounds.IsEmpty()) return false;
        const bool isVeil = bounds.min.x <= CanvasRect.min.x + 1 && bounds.max.x >= CanvasRect.max.x - 1 &&
                            bounds.min.y <= CanvasRect.min.y + 1 && bounds.max.y >= CanvasRect.max.y - 1;
        if (isVeil) return false;
        const auto* shape = dynamic_cast<const Shape*>(item.graphic);
        return !shape || std::max(shape->Style().fill.top.a, shape->Style().fill.bottom.a) >= Faint;
    };

    std::vector<std::string> hidden;
    Scenes::FindNode([&](Node& node) {
        const auto* figure = node.Find<View::SdChara::SdCharaView>();
        if (!figure || !node.IsActiveInHierarchy() || figure->IsHide() || figure->CharaId() == 0) return false;
        const std::string name = Domain::Tables().MasterChara()->Find(figure->CharaId())->Name;
        if (words.find(name) == std::string::npos) return false;
        std::vector<Rect> parts;
        size_t last = 0;
        for (size_t i = 0; i < staged.size(); ++i)
            if (staged[i].graphic->GetNode().IsWithin(node) && !staged[i].VisibleBounds().IsEmpty() &&
                staged[i].graphic->Alpha() * staged[i].inherited.tint.a > 0) {
                parts.push_back(staged[i].VisibleBounds());
                last = i;
            }
        if (parts.empty()) return false;
        Rect whole = parts.front();
        for (const Rect& part : parts) whole = whole.Union(part);
        int onFigure = 0, covered = 0;
        const Node* panel = nullptr;
        for (int row = 0; row < Grid; ++row) {
            for (int column = 0; column < Grid; ++column) {
                const Vec2 point = whole.At({(column + 0.5f) / Grid, (row + 0.5f) / Grid});
                if (std::ranges::none_of(parts, [&](const Rect& part) { return part.Contains(point); })) continue;
                ++onFigure;
                const auto cover =
                    std::find_if(staged.begin() + static_cast<std::ptrdiff_t>(last) + 1, staged.end(),
                                 [&](const StagedGraphic& item) {
                                     return !isGuides(item) && hides(item) && item.VisibleBounds().Contains(point);
                                 });
                if (cover == staged.end()) continue;
                ++covered;
                panel = &cover->graphic->GetNode();
            }
        }
        if (onFigure > 0 && 2 * covered > onFigure)
            hidden.push_back(fmt::format("{}, whom the words name, is hidden behind {}", name, panel->Path()));
        return false;
    });
    return hidden;
}

}  // namespace Orvane::Testing
