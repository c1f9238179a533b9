/*
 * Builds the broadcast shown over a match: the duel of one turn, the score between turns, the
 * scoreboard and the commentator's bar. The nodes that change are kept in members, and
 * BroadcastView's event methods fill, colour and switch them later. Movement is in animation clips
 * put on here, so those methods only have to switch a node off and on or play a state by name. The
 * clips find their targets by child name, so a renamed child must be renamed in its clip too.
 */
#include "assets/built_in/built_in.h"
#include "core/audio/sounds.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "features/match/show/broadcast_view.h"
#include "features/match/show/show_look.h"

namespace Orvane::View::Match {
namespace {

// Burst, sparks and sound all hang on Hit. The burst grows from nothing at 0.55 to full size at
// 0.67, starts to fade at 0.80 and is gone at 1.1, when the clip ends.
void BuildImpact(Node& root) {
    // When the two plates meet.
    constexpr float Hit = 0.55f, Length = 1.1f;
    kit::Picture(root, "Burst").Size(280, 280)->SetSprite(BuiltIn::Picture("match/burst"));
    root.AddChild("Sparks").With<ParticleEmitter>(ParticleOptions{
        .colors = {kit::Sun, kit::White}, .burst = 28, .size = {16, 32}, .speed = {300, 700}, .drag = 2});
    Animator& animator = root.Add<Animator>().AddState(
        "Hit", AnimationClip(Length)
                   .Animate("Burst", Keyed::Scale, {{Hit, 0}, {Hit + 0.12f, 1, Ease::Out}, {Length, 1.2f}})
                   .Animate("Burst", Keyed::Alpha, {{Hit + 0.25f, 1}, {Length, 0}})
                   .Animate("Sparks", Keyed::Active, {{0, 0}, {Hit, 1, Ease::Step}})
                   .Raise({Hit, "PlaySE", DefineSE::SHOOT}));
    // The clip's event carries the sound's number, so this handler needs neither the view nor the
    // node.
    animator.OnEvent().Add({Owner::None(), [](const AnimationEvent& event) { PlaySE(event.number); }});
    // Off until the clip switches them on at Hit; otherwise the burst of 28 could go before the
    // plates meet.
    root.FindChild("Sparks")->SetActive(false);
}

}  // namespace

void BroadcastView::Build(Node& root) {
    Place(root).Fill();
    BuildDuel(root);
    BuildInterval(root);
    BuildScoreboard(root.AddChild("Scoreboard").Dock(Anchor::Top, {608, 56}, {0, 8}));
    BuildCommentary(root.AddChild("Commentary").FillBottom(CommentaryHeight));
}

void BroadcastView::BuildScoreboard(Node& root) {
    // One builder for both sides: the sign from Outwards mirrors the place and the slant. The
    // white slab is 272 by 46 and the coloured face 264 by 40, which leaves a rim of 4 at the
    // sides and 3 above and below.
    const auto addTeam = [&](const char* name, bool isUser) {
        const float outwards = Outwards(isUser);
        const auto slab = Slab(root, name, {272, 46}, outwards * 18, kit::White).At(outwards * 176, 0);
        Slab(slab, "Face", {264, 40}, outwards * 16, SideColor(isUser));
        return kit::Label(slab, "Name", kit::Heading.In(kit::White)).Fill({32, 0, 32, 0}).Centered();
    };
    _userNameText = addTeam("UserTeam", true);
    _targetNameText = addTeam("TargetTeam", false);

    // One mark for each turn, in the order of AllParams. A mark is dusk before its turn, amber
    // during it and then the winner's colour.
    const auto marks = kit::Row(root, "Turns", 4, Anchor::Center).Size(200, 28).At(0, -46);
    for (const ParamType turn : AllParams) {
        const auto mark = kit::Pill(marks, LookOf(turn).icon, kit::White).Size(28, 28).Colored(kit::Dusk);
        kit::Icon(mark, "Icon", LookOf(turn).icon, 20, kit::White);
        // Stored by IndexOf, which is how OnTurnStart and OnTurnResult look it up.
        _turnMarks.at(IndexOf(turn)) = mark;
    }
    // The last turn is played only when the match is level, so its mark stays hidden until
    // OnTurnStart shows it.
    _turnMarks.back()->SetActive(false);

    const auto box =
        kit::Box(root, "Box", {.fill = kit::Night, .radii = 12, .borderWidth = 3, .borderColor = kit::White});
    // The same form as OnTurnResult writes, so the text does not jump at the first result.
    _scoreText = kit::Label(box.Size(136, 56), "Score", kit::Title.Sized(36).In(kit::Sun), "0 - 0").Fill().Centered();
}

void BroadcastView::BuildDuel(Node& root) {
    const auto duel = kit::Group(root, "Duel").Hidden();
    _duel = duel;
    _titleText = Shout(duel, "Title", 36, kit::White);

    // The track has the opponent's colour and the share lying on it the user's. Moving the share's
    // right anchor is therefore enough to show both sides.
    const auto track = kit::Box(duel, "Balance", SideColor(false)).Size(784, 12).At(0, PlateY - 60);
    const auto share = kit::Box(track, "User", SideColor(true)).Fill();
    _balance = share;
    // Reaches 2 beyond the track on each side, the width of its border, so the frame covers none
    // of the bar.
    kit::Box(track, "Rim", {.fill = Colors::Clear, .radii = 4, .borderWidth = 2, .borderColor = kit::White})
        .Fill({-2, -2, -2, -2});
    // Docked to the share's right edge and pushed out by 14, half its width, so its centre rides
    // on the line between the colours.
    kit::Picture(share, "Ball").Dock(Anchor::Right, {28, 28}, {-14, 0})->SetSprite(BuiltIn::Picture("match/ball"));

    Shout(duel, "Versus", 56, kit::Sun, "VS").At(0, PlateY + 2).Rotated(6);
    _impact = duel->Instantiate("Impact", BuildImpact).At(0, PlateY).Hidden();
    // The title drops in large, holds at about twice its size until 0.7, then shrinks and rises to
    // its place by 1. Meanwhile the balance opens from 0.3 to 0.6, and VS springs up from 0.4 to
    // 0.7.
    duel.With<Animator>()->AddState(
        "In", AnimationClip(1)
                  .Animate("Title", Keyed::Scale, {{0, 4}, {0.2f, 2.2f, Ease::Out}, {0.7f, 2}, {1, 1, Ease::InOut}})
                  .Animate("Title", Keyed::Y, {{0.7f, -32}, {1, 168, Ease::InOut}})
                  .Animate("Balance", Keyed::Scale, {{0.3f, {0, 1}}, {0.6f, {1, 1}, Ease::Out}})
                  .Animate("Versus", Keyed::Scale, {{0.4f, 0}, {0.7f, 1, Ease::OutBack}}));
}

// Between the turns the score fills the empty pitch.
void BroadcastView::BuildInterval(Node& root) {
    // Not hidden, unlike the duel, so KICK OFF stands on the pitch until the first turn starts.
    const auto interval = kit::Group(root, "Interval");
    _interval = interval;
    // The tilt is on the band itself, so face, sides and text lean together and the clip opens
    // them along the slant.
    const auto band = interval->AddChild("Band").Size(1100, 152).Rotated(3);
    kit::Box(band, "Face", kit::Night.WithAlpha(0.8f), 4).Fill();
    // Each side slab is 320 wide and centred 448 from the middle, so it reaches 608, past the
    // band's half width of 550.
    for (const bool isUser : {true, false})
        Slab(band, "Side", {320, 152}, 48, SideColor(isUser)).At(Outwards(isUser) * 448, 0);
    _intervalText = Shout(band, "Text", 96, kit::White, "KICK OFF");
    interval.With<Animator>()->AddState("In",
                                        AnimationClip(0.5f)
                                            .Animate("Band", Keyed::Scale, {{0.15f, {1, 0}}, {0.3f, {1, 1}, Ease::Out}})
                                            .Animate("Band/Text", Keyed::Scale, {{0.2f, 2}, {0.5f, 1, Ease::OutBack}}));
}

void BroadcastView::BuildCommentary(Node& root) {
    kit::Box(root, "Bar", {.fill = {kit::Navy, kit::Night}}).Fill();
    // The portrait ends at 112, the tag runs from 120 to 176 and the text begins at 192. A wider
    // portrait or tag means moving the text's left inset as well.
    _commentatorImage = kit::Picture(root, "Commentator").Dock(Anchor::BottomLeft, {112, 120});
    kit::Chip(root, "Tag", "実況", kit::Coral).Dock(Anchor::Left, {56, 28}, {120, 0});
    _commentText = kit::Label(root, "Comment", kit::Heading.In(kit::White)).Fill({192, 0, 24, 0});
    // Played again for each line: the commentator gives a short bounce while the new text fades in
    // from 0.2.
    _commentaryAnimator = root.Add<Animator>().AddState(
        "Say", AnimationClip(0.25f)
                   .Animate("Commentator", Keyed::Scale, {{0, {1, 1.12f}}, {0.25f, {1, 1}, Ease::OutBack}})
                   .Animate("Comment", Keyed::Alpha, {{0, 0.2f}, {0.15f, 1}}));
}

}  // namespace Orvane::View::Match
