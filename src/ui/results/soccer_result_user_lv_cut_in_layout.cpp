/*
 * Builds the band, stars, words and medal of the rank celebration, and the one clip that moves
 * them. The clip finds its parts by node name and takes its length from DisplayFrame, the same
 * count by which the routine hides the view, so picture and routine end together.
 */
#include "config/define_audio.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "ui/results/soccer_result_user_lv_cut_in.h"
#include "ui/widgets/animation_helpers.h"

namespace Orvane::View {

void SoccerResultUserLvCutIn::Build(Node& root) {
    // The group lets the clip fade everything through the root's alpha alone, and keeps the view
    // from catching taps.
    Place(root).Fill().Hidden().With<OpacityGroup>()->SetBlocksPointer(false);
    kit::Scrim(root);
    const auto band = kit::Box(root, "Band", {.fill = kit::ColorsOf(kit::Tone::Sun).face}).Size(1120, 208).Rotated(3);
    kit::Box(band, "UpperEdge", kit::White).FillTop(6, {0, 10, 0, 0});
    kit::Box(band, "LowerEdge", kit::White).FillBottom(6, {0, 0, 0, 10});
    root.AddChild("Stars").With<ParticleEmitter>(ParticleOptions{.colors = {kit::White, kit::Sun, kit::Ice},
                                                                 .duration = 2,
                                                                 .burst = 40,
                                                                 .rate = 24,
                                                                 .area = {880, 200},
                                                                 .lifetime = {0.6f, 1.2f},
                                                                 .size = {16, 36}});
    // Gets no position here, because the clip brings it in from the left and leaves it at its
    // place.
    kit::Label(root, "Word", kit::Display.Sized(80).Outlined(), "RANK UP!").Size(520, 128).Rotated(3).Centered();

    // Radii of 116 are half the medal's side of 232, which makes the box a circle.
    const ShapeStyle disc{.fill = {kit::Sky, kit::Navy}, .radii = 116, .borderWidth = 8, .borderColor = kit::White};
    const auto medal = kit::Box(root, "Medal", disc).Size(232, 232).At(264, 14);
    kit::Label(medal, "Caption", kit::Heading.In(kit::White), "監督ランク").Size(160, 36).At(0, 56).Centered();
    _userLvText = kit::Label(medal, "Rank", kit::Display.Sized(96).In(kit::Sun)).Size(192, 144).At(0, -16).Centered();

    // With 90 frames in three seconds this is 3, so the fade out starts at 2.75.
    const float end = DisplayFrame * Time::Delta;
    root.Add<PlayAnimationSound>();
    // The names in the clip must match those of the nodes above, and the empty one means the root
    // itself. The medal starts at 0.3 seconds, when the words have almost arrived.
    root.Add<Animator>().AddState(
        "Show", AnimationClip(end)
                    .Animate("", Keyed::Alpha, {{0, 0}, {0.1f, 1}, {end - 0.25f, 1}, {end, 0}})
                    .Animate("Band", Keyed::Scale, {{0, {1, 0}}, {0.15f, 1, Ease::Out}})
                    .Animate("Word", Keyed::Position, {{0, {-800, -40}}, {0.35f, {-136, -4}, Ease::OutBack}})
                    .Animate("Medal", Keyed::Scale, {{0.3f, 0}, {0.6f, 1, Ease::OutBack}})
                    .Raise({0.05f, "PlaySE", DefineSE::LV_UP_CUTIN}));
}

}  // namespace Orvane::View
