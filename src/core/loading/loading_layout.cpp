/*
 * Builds the node trees of the transition overlay and of the wait overlays in code. Each Build
 * stores the widgets that the other methods of its class work on, so it must run before them.
 */
#include "core/loading/loading_view.h"
#include "core/loading/wait_overlays.h"
#include "engine/animation/animator.h"
#include "kit/kit.h"

namespace Orvane::Core {
namespace {

// Stands in the window until SetTipsRandom has a tip to put in its place; the tips come from the
// master data, which may not be loaded yet.
constexpr const char* FirstTip = "部員と一緒に練習や試合を重ねて、\nオルヴァネ値を高めていきましょう！";

Built<Node> BouncingBall(Node& parent) {
    const auto mob = parent.AddChild("Mob").Size(64, 64);
    kit::Pill(mob, "Shadow", kit::Night).Size(48, 10).At(0, -32);
    kit::Icon(mob, "Ball", "sports_soccer", 64, kit::White);
    auto bounce = AnimationClip(0.7f).Looping();
    // One bounce takes 0.7 seconds: the ball slows towards 48 at 0.35 and speeds up on its way
    // down, while the shadow shrinks to 0.6 and back. The rotation restarts at 0 in each loop; 144
    // degrees is two fifths of a circle, so a picture with fivefold symmetry shows no jump.
    bounce.Animate("Ball", Keyed::Y, {{0, 0}, {0.35f, 48, Ease::Out}, {0.7f, 0, Ease::In}})
        .Animate("Ball", Keyed::Rotation, {{0, 0}, {0.7f, -144}})
        .Animate("Shadow", Keyed::Scale, {{0, 1}, {0.35f, 0.6f, Ease::Out}, {0.7f, 1, Ease::In}});
    mob.With<Animator>()->AddState("Bounce", std::move(bounce));
    kit::Label(mob, "Caption", kit::Strong.In(kit::Steel), "Now Loading...").At(0, -60).Centered();
    return mob;
}

}  // namespace

void LoadingView::Build(Node& root) {
    Canvas::AddOverlayTo(root, kit::Order::Loading);
    _maskImage = kit::Group(root, "Mask").With<Image>();
    const auto foreground = kit::Group(root, "Foreground").With<OpacityGroup>();
    // SetMaskImageColor sets the opacity of this group, so whatever is to fade with the mask must
    // be its child.
    _foreground = foreground;
    _mobObject = BouncingBall(foreground).At(0, 112);

    const auto window = kit::Panel(foreground, "Window").Size(704, 136).At(0, -72);
    _loadingWindow = window;
    kit::Chip(window, "Heading", "TIPS", kit::Sky).Box(24, -12, 72, 26);
    _messageText = kit::Label(window, "Message", kit::Body, FirstTip).Fill({24, 20, 24, 16}).Centered();
}

void LoadingViewCamera::Build(Node& root) {
    // The base goes first because it makes _foreground, to which the bar is added.
    LoadingView::Build(root);
    _fadeOutColor = kit::Navy;
    const auto bar = _foreground->GetNode().AddChild("Progress").Size(704, 8).At(0, -172);
    _loadingProgressObject = bar;
    _loadingProgressBackImage = kit::Pill(bar, "Back", kit::Dusk).Fill();
    _loadingProgressImage = kit::Gauge(bar, "Fill", kit::Tone::Sun, Colors::Clear).Fill();
}

// The badge comes in late, so that a short wait does not flicker.
void WaitViewController::Build(Node& root, const char* caption) {
    Canvas::AddOverlayTo(root, kit::Order::NetworkWait);
    // Fully transparent, yet this is the part that holds taps off; SetActiveRaycastTarget switches
    // it. The badge lets the pointer through to it.
    _overlay = kit::Group(root, "Overlay").With<Image>().Colored(Colors::Clear);
    const auto badge = kit::DarkPanel(root, "Badge").Dock(Anchor::BottomRight, {168, 52}, {16, 44}).PassThrough();
    kit::Spinner(badge, "Spinner", 36).At(-56, 0);
    kit::Label(badge, "Caption", kit::Strong.Sized(18).In(kit::White), caption).Fill({52, 0, 12, 0}).Centered();
    // Alpha stays 0 up to 0.4 seconds and reaches 1 at 0.6, so a wait that ends sooner than 0.4
    // shows no badge.
    badge.With<OpacityGroup>().With<Animator>()->AddState(
        "Appear", AnimationClip(0.6f).Animate("", Keyed::Alpha, {{0.4f, 0}, {0.6f, 1}}));
}

}  // namespace Orvane::Core
