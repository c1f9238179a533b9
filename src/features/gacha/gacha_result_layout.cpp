/*
 * Builds the opening animation and the result screen of a draw. GachaAnimationView lays out the
 * boxes in rows of five, gives them the plain sprites and attaches a clip whose timing is computed
 * from the same box count. The clip finds its targets by node path, so names such as
 * Boxes/Box1/Open have to match between the clip and the Builds. The result view sets up the
 * scrolling list, the help line and two rows of buttons whose clicks go straight to the scene.
 */
#include "config/define_audio.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/widgets/image.h"
#include "features/gacha/gacha_result_views.h"
#include "features/gacha/gacha_scene.h"
#include "kit/kit.h"
#include "kit/pictures/built_in.h"
#include "ui/objects/object_detail.h"
#include "ui/widgets/animation_helpers.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Gacha {
namespace {

constexpr float AppearTime = 0.25f, OpenStart = 1.1f, OpenStep = 0.22f, SingleOpen = 1.2f, Linger = 0.7f;
constexpr int BoxesPerRow = 5;

BoxSprites Pair(const char* kind) {
    return {kit::BuiltInSprite(fmt::format("Textures/UI/Gacha/box_{}_close", kind)),
            kit::BuiltInSprite(fmt::format("Textures/UI/Gacha/box_{}_open", kind))};
}

// The boxes drop in one after another, then open in the same order, each with a pop.
AnimationClip PromoteClip(int boxes) {
    const bool isSingle = boxes == 1;
    const float openStart = isSingle ? SingleOpen : OpenStart;
    // For 10 boxes the last one opens at 1.1 + 9 * 0.22 = 3.08 and the clip ends at 3.78; a single
    // box opens at 1.2 and the clip ends at 1.9. Linger has to outlast the flash, which fades 0.35
    // after the opening.
    const float length = openStart + OpenStep * static_cast<float>(boxes - 1) + Linger;
    AnimationClip clip(length);
    clip.Raise({0, "PlaySE", DefineSE::GACHA_LIGHT});
    clip.Animate("Glow", Keyed::Scale, {{0, 0.2f}, {0.6f, 1.1f, Ease::OutBack}, {length, 1.25f}});
    clip.Animate("Glow", Keyed::Rotation, {{0, 0}, {length, 40}});
    clip.Animate("Glow", Keyed::Alpha, {{0, 0}, {0.4f, 0.9f}, {length - 0.3f, 0.9f}, {length, 0.4f}});
    for (int box = 0; box < boxes; ++box) {
        const std::string path = fmt::format("Boxes/Box{}", box + 1);
        // The tenth box starts to grow at 0.69 and is full size at 0.94, so all of them are in
        // place before the first opens at 1.1.
        const float appear = 0.15f + 0.06f * static_cast<float>(box);
        const float open = openStart + OpenStep * static_cast<float>(box);
        // The box grows past full size and settles, holds, then squashes wide and low just before
        // it opens. The keys stay in time order as long as growing ends before open - 0.12; for
        // the first of ten that is 0.4 against 0.98.
        clip.Animate(path, Keyed::Scale,
                     {{0, 0},
                      {appear, 0},
                      {appear + AppearTime, 1, Ease::OutBack},
                      {open - 0.12f, 1},
                      {open - 0.04f, {1.15f, 0.85f}},
                      {open, 1}});
        // Close and Open switch at the same moment, so the two pictures swap without a gap or an
        // overlap.
        clip.Animate(path + "/Close", Keyed::Active, {{0, 1}, {open, 0}});
        clip.Animate(path + "/Open", Keyed::Active, {{0, 0}, {open, 1}});
        clip.Animate(path + "/Open", Keyed::Scale, {{open, 1.35f}, {open + 0.2f, 1, Ease::OutBack}});
        clip.Animate(path + "/Flash", Keyed::Alpha, {{0, 0}, {open, 0}, {open + 0.05f, 1}, {open + 0.35f, 0}});
        // Tied to the same open time as the picture, so the sound follows if the timing constants
        // change.
        clip.Raise({open, "PlaySE", DefineSE::GACHA_POP});
    }
    return clip;
}

}  // namespace

void GachaPopUpWindowView::Build(Node& root) { PopUpWindow::Build(root); }

void GachaAnimationBoxView::Build(Node& root) {
    Place(root).Size(1, 1);
    kit::Box(root, "Flash", kit::Sun.WithAlpha(0.8f), 999).Fill(-14).PassThrough();
    _closeBoxImage = kit::Picture(root, "Close").Fill();
    _openBoxImage = kit::Picture(root, "Open").Fill();
}

void GachaAnimationView::Build(Node& root, int boxes) {
    Place(root).Fill().Hidden();
    _defaultBoxSprite = Pair("plain");
    _silverBoxSprite = Pair("silver");
    _goldBoxSprite = Pair("gold");

    const auto glow = kit::Picture(root, "Glow").Size(720, 720).PassThrough();
    glow->SetSprite(kit::BuiltInSprite("Textures/UI/Gacha/promote_glow"));
    const bool isSingle = boxes == 1;
    const float side = isSingle ? 220 : 132, gap = isSingle ? 0 : 28;
    const auto grid = kit::Group(root, "Boxes").Fill();
    for (int box = 0; box < boxes; ++box) {
        const int row = box / BoxesPerRow, column = box % BoxesPerRow;
        const int columns = std::min(boxes, BoxesPerRow), rows = (boxes + BoxesPerRow - 1) / BoxesPerRow;
        // Centres the grid on 0, 0. Ten boxes sit 160 apart, so x runs from -320 to 320 and the
        // two rows lie at y 80 and -80; a single box lands at 0, 0.
        const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * (side + gap);
        const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * (side + gap);
        const auto view = grid->Create<GachaAnimationBoxView>(fmt::format("Box{}", box + 1)).Size(side, side).At(x, y);
        view->Setup(_defaultBoxSprite.close, _defaultBoxSprite.open);
        _gachaAnimationBoxViewArray.push_back(view);
    }
    // The clip needs the same count as the loop above, or its tracks and the box nodes would not
    // match.
    _animator = root.Add<Animator>().AddState("Promote", PromoteClip(boxes));
    _sound = root.Add<PlayAnimationSound>();
}

void GachaResultListView::Build(Node& root) {
    Place(root).Fill();
    _contentScrollManager = ScrollManager::Create(root, "Results",
                                                  {.cellSize = ObjectDetail::CellSize,
                                                   .padding = {0, 4, 0, 4},
                                                   .spacingLeftTop = 4,
                                                   .spacingRightBottom = 4,
                                                   .maxRows = 2},
                                                  ScrollManager::CellOf<ObjectDetail>())
                                .Fill();
}

void GachaResultView::Build(Node& root, Ref<Scene::GachaScene> scene) {
    Place(root).Fill();
    kit::Shade(kit::Box(root, "Dim", kit::Night.WithAlpha(0.88f))).Fill();
    // The bottom inset of 84 leaves a strip below the panel for the button rows, which reach up to
    // 72, and for the help line, which reaches up to 60.
    const auto panel = kit::Panel(root, "Panel").Fill({16, 16, 16, 84});
    const auto bar = kit::Box(panel, "TitleBar", kit::Navy, 16).FillTop(48);
    kit::Box(bar, "Accent", kit::Sun).FillBottom(4, {0, 0, 0, -3});
    kit::Label(bar, "Title", kit::Heading.In(kit::White), "ガチャ結果").Fill().Centered();
    _gachaResultListView = panel.GetNode().Create<GachaResultListView>("List").Fill({10, 56, 2, 10});

    _helpGroup = kit::Pill(root, "Help", kit::Coral).Dock(Anchor::Bottom, {620, 36}, {0, 24});
    kit::Label(*_helpGroup, "Text", kit::Strong.Sized(16).In(kit::White),
               "持っていない部員の衣装です。部員が仲間になると着られます")
        .Fill({12, 0, 12, 0})
        .Centered();

    // This row and the End row take the same place, so they are meant to be shown one at a time.
    // Their buttons call the scene directly, which is why Build needs it.
    _resultRetryObj = kit::Row(root, "Retry", 24, Anchor::Right).FillBottom(60, {16, 0, 24, 12});
    kit::SecondaryButton(*_resultRetryObj, "ButtonRetry", "引き直す")
        .Size(184, 56)
        .OnClick({&*scene, &Scene::GachaScene::OnClickResultRetry});
    kit::PrimaryButton(*_resultRetryObj, "ButtonDecide", "これにする")
        .Size(184, 56)
        .OnClick({&*scene, &Scene::GachaScene::OnClickResultDecide});
    _resultEndObj = kit::Row(root, "End", 24, Anchor::Right).FillBottom(60, {16, 0, 24, 12});
    kit::PrimaryButton(*_resultEndObj, "ButtonEnd", "OK")
        .Size(184, 56)
        .OnClick({&*scene, &Scene::GachaScene::OnClickResultEnd});

    // Hidden from the start, so no stars show until this node is activated.
    kit::Group(root, "ParticleSystem-BlinkStar")
        .Fill()
        .Hidden()
        ->Add<ParticleEmitter>(ParticleOptions{.shape = ParticleShape::Star,
                                               .colors = {kit::Sun, kit::White, Color::Hex(0xffe27a)},
                                               .isLooping = true,
                                               .burst = 24,
                                               .rate = 14,
                                               .area = {1000, 560},
                                               .lifetime = {0.6f, 1.4f},
                                               .size = {10, 26},
                                               .speed = {10, 40}});
}

}  // namespace Orvane::View::Gacha
