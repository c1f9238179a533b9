/*
 * Builds one side's display for a parameter: a slanted wash of colour, three players, a plate with
 * the number, and the arrows of a skill's effect. It also builds the words for a win or a loss.
 * The layout is mirrored by the sign from Outwards, though the slabs lean the same way on both
 * sides so that they meet along one diagonal. Movements that can overlap are put on nested nodes:
 * the entrance slides the plate, the clash its body, and the pulse scales the number alone.
 */
#include "assets/built_in/built_in.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/widgets/stage.h"
#include "features/match/show/show_look.h"
#include "features/match/show/soccer_load2_param_group_controller.h"

namespace Orvane::View::Match {
namespace {

constexpr Vec2 PlateSize{352, 88};
constexpr float PlateX = 228, Lean = 24, LineUpX = 272;
// The win's stamp starts this much larger; in the first frame that shows it, it is already about twice its size.
constexpr float StampScale = 2.5f, StampFirstShownScale = 2;

// An animation that waits to be enabled.
Animator& AddDormant(Node& node, AnimationClip clip) {
    Animator& animator = node.Add<Animator>().AddState("Play", std::move(clip));
    animator.SetEnabled(false);
    return animator;
}

// Adds the eight arrows and the word while writing their tracks into one clip, which is handed to
// the animator once all of them exist. For a decrease the sign turns the movement round: an arrow
// then starts 72 above its middle and ends 72 below it.
Animator& BuildEffect(Node& parent, bool isUp) {
    constexpr float Length = 1.7f, Travel = 72;
    const float sign = isUp ? 1 : -1;
    const Color color = isUp ? kit::Sun : kit::Violet;
    const auto effect = parent.AddChild(isUp ? "UpEffect" : "DownEffect").With<OpacityGroup>().Hidden();
    auto clip = AnimationClip(Length).Animate("", Keyed::Alpha, {{0, 0}, {0.1f, 1}, {Length - 0.2f, 1}, {Length, 0}});

    for (int i = 0; i < 8; ++i) {
        const std::string name = fmt::format("Arrow{}", i);
        // Multiplying by 3 modulo 8 visits each of the eight columns once, in the order 0, 3, 6,
        // 1, 4, 7, 2, 5, so arrows that start one after the other don't stand side by side. The
        // step works only while it shares no factor with the number of arrows.
        const auto arrow = kit::Picture(effect, name).Size(56, 56).At((i * 3 % 8 - 3.5f) * 48, 0).Colored(color);
        arrow.Rotated(isUp ? 0 : 180)->SetSprite(BuiltIn::Picture("match/arrow"));
        // The last arrow starts at 0.84 and is gone by 1.64, just within the clip's 1.7 seconds.
        // More arrows or a longer delay would need a longer clip.
        const float from = i * 0.12f, to = from + 0.8f, middle = 48 + i % 3 * 24;
        clip.Animate(name, Keyed::Y, {{from, middle - sign * Travel}, {to, middle + sign * Travel}})
            .Animate(name, Keyed::Alpha, {{from, 0}, {from + 0.15f, 1}, {to - 0.2f, 1}, {to, 0}});
    }
    Shout(effect, "Word", 56, isUp ? kit::Sun : kit::Mist, isUp ? "UP!" : "DOWN").Rotated(sign * 6);
    clip.Animate("Word", Keyed::Y, {{0, 32 - sign * 32}, {0.3f, 32, Ease::OutBack}});
    return effect.With<Animator>()->AddState("Play", std::move(clip));
}

}  // namespace

void SoccerLoad2SkillEffectGroupController::Build(Node& root) {
    _upEffectAnimator = BuildEffect(root, true);
    _downEffectAnimator = BuildEffect(root, false);
}

void SoccerLoad2ParamGroupController::Build(Node& root, ParamType paramType, bool isUser) {
    const float outwards = Outwards(isUser);
    _group = Place(root).Fill().Hidden().With<OpacityGroup>();
    const Color color = SideColor(isUser);
    // The wash comes to rest 290 from the middle. With half its width being 360 and its lean 144,
    // the right side's inner edge runs from -70 at the bottom to 74 at the top, and the left
    // side's from -74 to 70, so they nearly touch along a diagonal.
    const auto wash = Slab(root, "Wash", {720, 576}, 144, {color.WithAlpha(0.25f), color.WithAlpha(0.9f)});
    // With a lean of 144 in a width of 150, only a strip 6 wide is left. It is centred on the
    // wash's slanted inner edge, whose middle lies 360 - 72 = 288 from the centre, and so covers
    // the narrow gap between the two sides.
    Slab(wash, "Edge", {150, 576}, 144, kit::White).At(-outwards * 288, 0);
    BuildLineUp(root.AddChild("LineUp"), isUser);
    BuildPlate(root.AddChild("Plate").At(0, PlateY), paramType, isUser);
    // Made last to lie over the plate, and placed where the plate will come to rest, as it takes
    // no part in the slide.
    _skillEffectGroupController =
        root.Create<SoccerLoad2SkillEffectGroupController>("SkillEffect").At(outwards * PlateX, PlateY + 72);

    // Each part comes from 600 further out and takes 0.3 seconds. The starts at 0, 0.1 and 0.2 let
    // them follow one another and end with the clip at 0.5. The final X of all three is set only
    // here.
    const auto slide = [&](float start, float x) {
        return std::vector<Key>{{start, outwards * (x + 600)}, {start + 0.3f, outwards * x, Ease::Out}};
    };
    _animInAnimator = root.Add<Animator>().AddState("In", AnimationClip(0.5f)
                                                              .Animate("Wash", Keyed::X, slide(0, 290))
                                                              .Animate("LineUp", Keyed::X, slide(0.1f, LineUpX))
                                                              .Animate("Plate", Keyed::X, slide(0.2f, PlateX)));
}

// The pictures differ in size, so each is raised by half its height to put all the lower edges at
// Foot. The 32 kept behind the bar is more than the 24 of the winners' jump, which would otherwise
// bare those edges.
void SoccerLoad2ParamGroupController::BuildLineUp(Node& root, bool isUser) {
    // Their pictures end at the hips, which stay behind the commentator's bar however they move.
    constexpr float Foot = CommentaryHeight - 288 - 32, Flank = 136;
    const auto players = root.AddChild("Players").With<OpacityGroup>();
    const auto add = [&](const char* name, float x, float size) {
        return kit::Picture(players, name).Size(size, size).At(Outwards(isUser) * x, Foot + size / 2);
    };
    // The two at the back are added before the front player, who is therefore drawn over them, but
    // the list still begins with the front one.
    const Ref<Image> outer = add("Outer", Flank, 400).Colored(kit::Cloud);
    const Ref<Image> inner = add("Inner", -Flank, 384).Colored(kit::Cloud);
    _playerImages = {add("Front", 0, 472), outer, inner};

    auto breathe = AnimationClip(1.2f).Looping();
    // Keys are absolute positions, so the breathing has to start from where the front player was
    // placed. It ends there too, which lets the loop close without a jump.
    const float y = _playerImages.front()->GetNode().AnchoredPosition().y;
    breathe.Animate("Front", Keyed::Y, {{0, y}, {0.6f, y + 4, Ease::InOut}, {1.2f, y, Ease::InOut}});
    // Winning and losing move the whole group, while breathing moves only the front player. The
    // jump loops, but the loss plays once and leaves the players lowered and darkened.
    _lineUpAnimator =
        players.With<Animator>()
            ->AddState("Ready", breathe)
            .AddState("Win", AnimationClip(0.4f)
                                 .Animate("", Keyed::Y, {{0, 0}, {0.2f, 24, Ease::Out}, {0.4f, 0, Ease::In}})
                                 .Looping())
            .AddState("Lose", AnimationClip(0.4f)
                                  .Animate("", Keyed::Y, {{0, 0}, {0.4f, -24, Ease::Out}})
                                  .Animate("", Keyed::Color, {{0, kit::White}, {0.3f, kit::Steel}}));
}

void SoccerLoad2ParamGroupController::BuildPlate(Node& root, ParamType paramType, bool isUser) {
    const float outwards = Outwards(isUser);
    const ParamLook& look = LookOf(paramType);
    const auto body = root.AddChild("Body").Size(PlateSize.x, PlateSize.y);
    Slab(body, "Rim", PlateSize + Vec2(10, 8), Lean * 1.09f, kit::White);
    Slab(body, "Face", PlateSize, Lean, {kit::Navy, kit::Night});

    // The 6 to the left is taken back by the disc, so only the name is shifted. That follows the
    // plate's slant, which at 24 below the middle has moved by 24 * 24 / 88, about 6.5.
    const auto label = body->AddChild("Param").At(outwards * 104 - 6, 0);
    const auto disc = kit::Pill(label, "Disc", look.color).Size(44, 44).At(6, 14);
    kit::Icon(disc, "Icon", look.icon, 30, kit::White);
    kit::Label(label, "Name", kit::Small.Bold().In(kit::White), look.name).Size(112, 26).At(0, -24).Centered();

    const auto value = kit::Label(body, "Value", kit::Display.Sized(60).In(kit::White)).Size(208, 80).Centered();
    _paramValueText = value.At(outwards * -56, 2);
    _paramValueAnimator =
        AddDormant(value, AnimationClip(0.13f).Animate("", Keyed::Scale, {{0, 1.15f}, {0.13f, 1}}).Looping());
    // The plate first draws back outwards by 64, then strikes 56 past its place towards the
    // opponent at 0.55 seconds, and springs back to 0, where the next clash can begin.
    _clashAnimator = AddDormant(
        body,
        AnimationClip(0.9f).Animate(
            "", Keyed::X,
            {{0, 0}, {0.4f, outwards * 64, Ease::Out}, {0.55f, outwards * -56, Ease::In}, {0.9f, 0, Ease::OutBack}}));
}

// Both outcomes are built hidden, each with its own animator, so that showing one leaves the other
// untouched.
void SoccerLoad2ResultGroupController::Build(Node& root) {
    _group = root.Add<OpacityGroup>();

    const auto win = root.AddChild("Win").Hidden();
    win->AddChild("Confetti")
        .With<ParticleEmitter>(ParticleOptions{.shape = ParticleShape::Confetti,
                                               .colors = {kit::Sun, kit::White, kit::Pink, kit::Grass},
                                               .burst = 60,
                                               .lifetime = {1, 1.6f},
                                               .speed = {240, 620},
                                               .direction = {30, 150},
                                               .gravity = {0, -420},
                                               .drag = 1});
    Shout(win, "Word", 104, kit::Sun, "WIN!").Rotated(6);
    _winAnimator = win.With<Animator>()->AddState(
        "Stamp", AnimationClip(0.25f).Animate("Word", Keyed::Scale, {{0, StampScale}, {0.25f, 1, Ease::OutBack}}));

    const auto lose = root.AddChild("Lose").Hidden();
    Shout(lose, "Word", 72, kit::Steel, "LOSE");
    // The word falls to just below its place in the first 0.3 seconds, and only then tips over, as
    // the rotation's first key is where the fall ends.
    _loseAnimator = lose.With<Animator>()->AddState(
        "Drop", AnimationClip(0.6f)
                    .Animate("Word", Keyed::Y, {{0, 64}, {0.3f, -8, Ease::In}})
                    .Animate("Word", Keyed::Rotation, {{0.3f, 0}, {0.6f, -8, Ease::OutBack}}));
}

// Only the win needs this, since the loss moves and turns its word without enlarging it.
void SoccerLoad2ResultGroupController::PrepareStamp() const {
    Stage::Prepare(_winAnimator->GetNode(), StampFirstShownScale);
}

}  // namespace Orvane::View::Match
