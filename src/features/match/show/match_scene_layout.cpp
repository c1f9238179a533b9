/*
 * Puts the match scene together from the back to the front: the stage with the show, the cut-ins
 * above it, then the front canvas with the foreground and the manga button, and the manga.
 * MatchScene builds the frame that its scenes share, and SoccerLoad2Scene hangs its own view and
 * touch area into it. Each side of the show is the same controller, built with a different isUser.
 */
#include "core/audio/sounds.h"
#include "features/manga/manga_playback.h"
#include "features/match/show/broadcast_view.h"
#include "features/match/show/show_look.h"
#include "features/match/show/soccer_load2_scene.h"
#include "features/match/show/soccer_load2_view.h"

namespace Orvane::View::Match {

void SoccerLoad2TeamController::Build(Node& root, bool isUser) {
    constexpr std::array Names{"Shoot", "Dribble", "Pass", "Defense", "Total"};
    _isUser = isUser;
    Place(root).Fill();
    // The displays are stored by IndexOf, so Names has to keep the order of the parameters.
    for (const ParamType param : AllParams)
        _displays.at(IndexOf(param)) =
            root.Create<SoccerLoad2ParamGroupController>(Names.at(IndexOf(param)), param, isUser);
    _resultGroupController = root.Create<SoccerLoad2ResultGroupController>("Result").At(Outwards(isUser) * 264, -48);
    _cutInGroupController = root.Create<SoccerLoad2CutInGroupController>("CutIns", isUser);
}

void SoccerLoad2View::Build(Node& root) {
    Place(root).Fill().With<OpacityGroup>()->SetBlocksPointer(false);
    _user = root.Create<SoccerLoad2TeamController>("UserSide", true);
    _target = root.Create<SoccerLoad2TeamController>("TargetSide", false);
    _broadcast = root.Create<BroadcastView>("Broadcast");
    // Comes last because it is handed both sides and the broadcast, which must exist by then.
    _controller = root.Add<SoccerLoad2Controller>(_user, _target, _broadcast);
}

}  // namespace Orvane::View::Match

namespace Orvane::Scene {

Node& MatchScene::BuildStage(Node& root) {
    // Over the cut-ins, and under the manga.
    constexpr int FrontOrder = kit::Order::Screen + 2;
    _stage = Canvas::Create(root);
    kit::Wallpaper(*_stage);
    _bgImage = kit::Backdrop(*_stage);

    // The inner callback runs long after this function has returned, so it keeps its own copy of
    // the action.
    const auto withSound = [this](void (MatchScene::*action)()) {
        return Callback<>(this, [this, action] {
            PlaySE(DefineSE::CONFIRM);
            (this->*action)();
        });
    };
    const auto front = Canvas::Create(root, "Front", FrontOrder);
    _foreground = kit::Group(front, "Foreground");
    // Added after the foreground so that it lies above anything a scene puts there; a touch area
    // that fills the screen would otherwise take its clicks. It stays hidden until OfferManga.
    _mangaButton = kit::ToneButton(front, "ButtonManga", "スキップ", kit::Tone::Paper, "fast_forward")
                       .Dock(Anchor::TopRight, {152, 48}, {16, 8})
                       .OnClick(withSound(&MatchScene::OnButtonManga))
                       .Hidden();

    _manga = root.Create<View::Manga::MangaPlayback>("MangaPlayback");
    _manga->RestartButton().OnClick().Add(withSound(&MatchScene::OnButtonRestart));
    _manga->ExitButton().OnClick().Add(withSound(&MatchScene::onButtonExit));
    return *_stage;
}

void SoccerLoad2Scene::Build(Node& root) {
    // BuildStage has to come first, as it creates the node that Foreground returns.
    _view = BuildStage(root).Create<View::Match::SoccerLoad2View>("BattleShow");
    // Starts fully transparent, and lets touches through so that it doesn't block what lies
    // beneath.
    _fadeImage = kit::Group(Foreground(), "Fade").With<Image>().Colored(kit::Night.WithAlpha(0)).PassThrough();
    kit::PlainButton(Foreground(), "ScreenTouch").Fill().OnClick({this, [this] { _view->OnBattleSkip(); }});
}

}  // namespace Orvane::Scene
