/*
 * Lays out the slanted panels that sweep in from either side to announce a strategy, a skill or a
 * waza. The group controller makes all of a side's panels at once, hidden, as many as KindLooks
 * gives for each kind. A panel is built for one kind and one side and mirrored by the sign that
 * Outwards returns. Its entrance moves the inner body and its exit moves the root, so the two
 * animations never set the same X.
 */
#include "assets/built_in/built_in.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "features/match/show/show_look.h"
#include "features/match/show/soccer_load2_cut_in_group_controller.h"

namespace Orvane::View::Match {
namespace {

// A panel runs off its side of the screen.
constexpr Vec2 PanelSize{768, 120};
constexpr float PanelX = 160, Lean = 32, PictureX = 248, TextX = -120, TextWidth = 448;

struct KindLook {
    const char *node, *tag;
    // Two for each skill position and one for each place on the bench; one for each player.
    int panels;
    Gradient face;
    Color name, info;
};
const std::map<CutInKind, KindLook> KindLooks{
    {CutInKind::Strategy, {"Strategy", "", 1, {kit::Dusk, kit::Night}, kit::White, kit::Ice}},
    {CutInKind::Skill, {"Skill", "スキル", 9, {kit::White, kit::Ice}, kit::Navy, kit::Dusk}},
    {CutInKind::Waza, {"Waza", "必殺技", 11, {kit::Violet, kit::Navy}, kit::Sun, kit::White}},
};

// The tracks find their nodes by name, so "Picture" and "Flash" have to match the children that
// Build and BuildPicture add to the body. The picture starts later than the panel and comes 200
// further, from 448 to 248, which makes it slide along the panel that carries it.
AnimationClip SweepIn(float outwards) {
    return AnimationClip(0.6f)
        .Animate("", Keyed::X, {{0, outwards * PanelSize.x}, {0.2f, 0, Ease::Out}})
        .Animate("Picture", Keyed::X, {{0.1f, outwards * (PictureX + 200)}, {0.4f, outwards * PictureX, Ease::Out}})
        .Animate("Flash", Keyed::Alpha, {{0.15f, 0.9f}, {0.45f, 0}});
}

}  // namespace

void SoccerLoad2CutInView::Build(Node& root, CutInKind kind, bool isUser) {
    const KindLook& look = KindLooks.at(kind);
    const float outwards = Outwards(isUser), lean = -outwards * Lean;
    Place(root).Size(PanelSize.x, PanelSize.y).At(outwards * PanelX, 0).Hidden();
    _group = root.Add<OpacityGroup>();

    const auto body = kit::Group(root, "Body");
    // The rim is 128 high against the face's 120, and its lean grows by about the same ratio,
    // 1.07, so that the slanted edges of both stay parallel.
    Slab(body, "Rim", PanelSize + Vec2(32, 8), lean * 1.07f, kind == CutInKind::Waza ? kit::Sun : SideColor(isUser));
    Slab(body, "Face", PanelSize, lean, look.face);
    BuildPicture(body, kind, outwards);

    // The text spans 344 on the inner side of the panel's middle to 104 on the outer, and the
    // picture begins at 248 - 116 = 132, so the two don't overlap.
    const auto texts = body->AddChild("Texts").Size(TextWidth, PanelSize.y).At(outwards * TextX, 0);
    _subNameText = kit::Chip(texts, "SubName", look.tag, SideColor(isUser)).Box(0, 20, 72, 28);
    _nameText = kit::Label(texts, "Name", kit::Title.In(look.name)).Box(84, 8, TextWidth - 84, 48);
    _infoText = kit::Label(texts, "Info", (kind == CutInKind::Waza ? kit::Small : kit::Strong).In(look.info))
                    .Box(0, 58, TextWidth, 56);
    Slab(body, "Flash", PanelSize, lean, kit::White);
    body.With<Animator>()->AddState("In", SweepIn(outwards));

    // A strategy panel has no exit, and its _animator stays unset.
    if (kind == CutInKind::Strategy) return;
    _animator = root.Add<Animator>().AddState(
        "Out", AnimationClip(0.2f)
                   .Animate("", Keyed::X, {{0, outwards * PanelX}, {0.2f, -outwards * PanelX, Ease::In}})
                   .Animate("", Keyed::Alpha, {{0, 1}, {0.2f, 0}}));
    // Disabled until the exit is wanted, or the panel would leave as soon as it was shown.
    _animator->SetEnabled(false);
}

void SoccerLoad2CutInView::BuildPicture(Node& body, CutInKind kind, float outwards) {
    // No X is given here, because the entrance ends by leaving the picture at its place.
    const auto picture = body.AddChild("Picture").Size(232, PanelSize.y);
    _paramColorImage = Slab(picture, "ParamColor", picture->Size(), -outwards * Lean, kit::White)
                           .Colored(kind == CutInKind::Waza ? kit::Sun : SideColor(outwards < 0));
    // The board is a fixed picture, so _charaImage stays unset for this kind.
    if (kind == CutInKind::Strategy) {
        kit::Picture(picture, "Board")
            .Size(152, 104)
            .Rotated(outwards * -6)
            ->SetSprite(BuiltIn::Picture("match/board"));
        return;
    }

    // Only the face shows.
    _charaImage = kit::Picture(kit::Group(picture, "Window").With<Clip>(), "Chara").Size(352, 352).At(0, -56);
    if (kind != CutInKind::Waza) return;
    picture->AddChild("Sparkles")
        .With<ParticleEmitter>(ParticleOptions{
            .colors = {kit::White, kit::Sun}, .isLooping = true, .burst = 12, .rate = 24, .area = picture->Size()});
}

void SoccerLoad2CutInGroupController::Build(Node& root, bool isUser) {
    // The panels reach across the middle, and so have to lie over both sides' players.
    Place(root).Fill().With<Canvas>(kit::Order::Screen + 1);
    // Both lists are filled in the order of i, so a panel's place in its list is the number in its
    // name.
    for (const auto& [kind, look] : KindLooks)
        for (int i = 0; i < look.panels; ++i) {
            const Panel panel = root.Create<SoccerLoad2CutInView>(fmt::format("{}CutIn{}", look.node, i), kind, isUser);
            if (kind == CutInKind::Strategy)
                _strategyCutInView = panel;
            else
                (kind == CutInKind::Skill ? _skillCutInView : _wazaCutInView).push_back(panel);
        }
}

}  // namespace Orvane::View::Match
