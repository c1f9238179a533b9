// The member panel's grid and buttons, and the bond step over it.
#include "core/audio/sounds.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "ui/bonds/practice_status_orvane_result_view.h"
#include "ui/frame/info_bands.h"
#include "ui/results/costume_waza_use_lv_pop_up.h"
#include "ui/results/member_result_panel.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/results/result_layout.h"
#include "ui/team/team_marks.h"
#include "ui/widgets/animation_helpers.h"

namespace Orvane::View {
namespace {

// Three of these with two gaps of 8 make a grid row 3 * 325 + 2 * 8 = 991 wide.
constexpr Vec2 CellSize{325, 74};

}  // namespace

// Makes the grid empty; AddRow and AddMob fill it later. The panel that is returned is still
// hidden, and showing it is left to the caller.
Built<Node> MemberResultPanel::BuildCore(Node& root, Callback<> onEnd, Callback<> onPractice, bool isSparkling) {
    using namespace ResultLayout;
    Place(root).Fill();
    const auto panel = kit::Group(root, "Panel").Hidden();
    // The height is 5 * 74 + 32 = 402: five rows and the four gaps of 8 between them, which gives
    // room for 15 cells.
    _resultTeam = kit::Grid(panel, "Team", {.cellSize = CellSize, .spacing = {8, 8}, .columns = 3})
                      .FillTop(5 * CellSize.y + 32, {Margin, Top, Margin, 0});
    _leaderIcon = LeaderMark(panel);
    _soccerEndButton = NextButton(panel, "ButtonEnd", "おわる", std::move(onEnd));
    // The offset of two margins and one button's width leaves the corner free for another button
    // of the same size.
    _practiceButton = kit::ToneButton(panel, "ButtonPractice", "練習する", kit::Tone::Grass, "sports_soccer")
                          .Dock(Anchor::BottomRight, ButtonSize, {2 * Margin + ButtonSize.x, ButtonBottom})
                          .OnClick(std::move(onPractice));

    BuildOrvaneResult(root, isSparkling);
    _bandInfobar = root.Create<BandInfoBar>("Band").At(0, 180);
    _costumeWazaLvUpController = root.Create<CostumeWazaUseLvPopUpControl>("Techniques");
    _resultGetPopUpView = root.Create<ResultGetObjectPopUpWindowView>("Rewards").Hidden();
    return panel;
}

void MemberResultPanel::BuildOrvaneResult(Node& root, bool isSparkling) {
    // Shared by the whole panel and its button, so a tap on either goes on. It only raises the
    // flag; ShowOrvaneResult, which waits for it, does the hiding.
    const Callback<> onNext(this, [this] {
        PlaySE(DefineSE::CONFIRM);
        _isOrvaneResultEnd = true;
    });
    // Hides the result beneath while the bonds are shown.
    const auto panel = kit::Shade(kit::Box(root, "Bond", {.fill = {kit::Violet, kit::Navy}})).Fill().Hidden();
    // The opacity group serves the fade of the "In" state below, and the animation sound serves
    // the "PlaySE" event that the state raises.
    panel.With<Button>().OnClick(onNext).With<OpacityGroup>().With<PlayAnimationSound>();
    if (isSparkling)
        panel.GetNode()
            .AddChild("Sparkles")
            .With<ParticleEmitter>(ParticleOptions{.colors = {kit::White, kit::Pink, kit::Sun},
                                                   .isLooping = true,
                                                   .burst = 24,
                                                   .rate = 16,
                                                   .area = CanvasSize,
                                                   .lifetime = {1, 2},
                                                   .speed = {20, 60},
                                                   .direction = {70, 110}});
    // The "In" state finds this node by the name "Members", so the two names have to stay the
    // same.
    _practicesStatusOrvaneResultView =
        panel.GetNode().Create<Practice::PracticeStatusOrvaneResultView>("Members", 2).At(0, -48);
    ResultLayout::NextButton(panel, "ButtonNext", "つぎへ", onNext);

    // The panel fades in during the first 0.2 seconds while the members grow from 0.7 to full size
    // over 0.4, going slightly past it before they settle.
    panel.With<Animator>()->AddState("In", AnimationClip(0.4f)
                                               .Animate("", Keyed::Alpha, {{0, 0}, {0.2f, 1}})
                                               .Animate("Members", Keyed::Scale, {{0, 0.7f}, {0.4f, 1, Ease::OutBack}})
                                               .Raise({0.05f, "PlaySE", DefineSE::CHARA_ORVANE_UP}));
    _panelOrvaneResult = panel;
}

}  // namespace Orvane::View
