/*
 * Lays out the leader's cut-in and the skill card. In the band layout, BuildBand adds the slanted
 * band and the entrance clip before the leader and his balloon are created, which puts them after
 * it among the root's children. The clips find the nodes they move by name, so a renamed node
 * needs its clip changed too.
 */
#include "engine/animation/animator.h"
#include "kit/kit.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"
#include "ui/match/chara_skill_view.h"
#include "ui/match/leader_cut_in_view.h"

namespace Orvane::View {
namespace {

void BuildBand(Node& root) {
    constexpr float Width = 1200, Height = 280, Streak = 280;
    const auto band = root.AddChild("Band").Size(Width, Height).At(0, -16).Rotated(5);
    kit::Box(band, "Rim", kit::Sun, 4).Fill({0, -8, 0, -8});
    kit::Box(band, "Face", ShapeStyle{.fill = {kit::Sky, kit::Navy}, .radii = 4}).Fill();

    AnimationClip rush(0.6f);
    for (int i = 0; i < 7; ++i) {
        const std::string name = fmt::format("Streak{}", i);
        // The factor 3 shares no divisor with 7, so the seven streaks get seven different moments,
        // out of step with their order down the band. Reach is 740, the distance at which a streak
        // has just left the band.
        kit::Pill(band, name, kit::White.WithAlpha(0.25f)).Size(Streak, 4 + i % 3 * 2).At(0, 120 - i * 40);
        // Each leaves on the left and comes back on the right at a moment of its own.
        const float wrap = rush.Length() * (i * 3 % 7 + 0.5f) / 7, reach = (Width + Streak) / 2;
        // Chosen so that the speed is the same before and after the jump, and the loop closes
        // without a jerk. For streak 0, wrap is about 0.043 s and start about -634: it covers the
        // 106 to -740, reappears at 740 and is back at -634 when the clip ends.
        const float start = reach * (2 * wrap / rush.Length() - 1);
        rush.Animate(name, Keyed::X, {{0, start}, {wrap, -reach}, {wrap, reach}, {rush.Length(), start}});
    }
    band.With<Animator>()->AddState("Rush", rush.Looping());
    // BustUp is created later, in Build. Its last key, -248, must equal the x given there, or the
    // leader would come to rest off his place.
    root.Add<Animator>().AddState("In", AnimationClip(0.35f)
                                            .Animate("Band", Keyed::Scale, {{0, {1, 0}}, {0.2f, {1, 1}, Ease::Out}})
                                            .Animate("BustUp", Keyed::X, {{0, -760}, {0.35f, -248, Ease::Out}}));
}

}  // namespace

void LeaderCutInView::Build(Node& root, Layout layout) {
    _isCutIn = layout == Layout::Band;
    root.Add<OpacityGroup>().SetBlocksPointer(false);
    if (_isCutIn) {
        Place(root).Fill();
        BuildBand(root);
    } else {
        Place(root).Size(400, 576);
    }
    _charaBustUpController = root.Create<Adv::AdvCharaBustUpController>("BustUp").At(_isCutIn ? -248 : 0, -24);

    const auto balloon = _isCutIn ? kit::Balloon(root, "Fkds", Anchor::Left).Size(480, 144).At(200, 0)
                                  : kit::Balloon(root, "Fkds", Anchor::Top).Size(368, 104).At(0, -176);
    balloon.With<Animator>()->AddState(
        "Pop", AnimationClip(0.2f).Animate("", Keyed::Scale, {{0, 0.6f}, {0.2f, 1, Ease::OutBack}}));
    _fkdsText = kit::Label(balloon, "FkdsText", _isCutIn ? kit::Heading.Sized(28) : kit::Strong)
                    .Fill({16, 8, 16, 8})
                    .Centered();
    _fkds = balloon;
}

void CharaSkillView::Build(Node& root) {
    Place(root).Size(440, 88);
    kit::MakeCard(root);
    // The icon ends at 64, where the name begins, and both stay left of 88, where the skill's
    // texts start.
    _charaIcon = kit::Thumbnail(root, "CharaIcon").Dock(Anchor::TopLeft, {56, 56}, {16, 8});
    _charaName = kit::Label(root, "CharaName", kit::Caption).Dock(Anchor::TopLeft, {80, 22}, {4, 64}).Centered();
    _fieldSkillTitle = kit::Label(root, "SkillTitle", kit::Strong).FillTop(28, {88, 6, 12, 0});
    _fieldSkillDetail = kit::Label(root, "SkillDetail", kit::Small.In(kit::Slate)).Fill({88, 34, 12, 4});
}

}  // namespace Orvane::View
