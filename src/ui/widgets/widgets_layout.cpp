/*
 * Builds the node trees of the tab, the toggle, the page dot, the result cut-in and the message
 * lines, and stores the references that their other methods work on. The toggle and the dot
 * therefore need Build before any switching or colouring. Both result panels come from one
 * function and differ in name, word and colours, and in the confetti of the winning one.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "kit/kit.h"
#include "ui/widgets/info_message_view.h"
#include "ui/widgets/result_cut_in_view.h"
#include "ui/widgets/switch_buttons.h"

namespace Orvane::View {
namespace {

constexpr Vec2 TabSize{124, 44};

// The face fills its parent, so two faces on one root cover the same area and can be swapped
// without moving anything.
Built<Node> PillFace(Node& root, std::string name, const std::string& label, Color fill, Color ink) {
    const auto face = kit::Pill(root, std::move(name), fill).Fill();
    kit::Label(face, "Label", kit::Strong.In(ink), label).Fill({12, 0}).Centered();
    return Place(face);
}

struct ResultPanel {
    Built<Node> root;
    Ref<Text> userScore, targetScore;
};

// A band across the screen, with the word above the score. It is in place within a third of a second.
ResultPanel BuildResultPanel(Node& parent, std::string name, std::string word, kit::Tone tone, Color wordColor) {
    const auto panel = kit::Group(parent, std::move(name));
    const auto band =
        kit::Box(panel, "Band", {.fill = kit::ColorsOf(tone).face}).Size(1120, 248).Rotated(3).PassThrough();
    // The edges are children of the band, so they tilt and scale with it. The word and the score
    // are its siblings, which lets the clip move them separately.
    kit::Box(band, "UpperEdge", wordColor).FillTop(6, {0, 10, 0, 0}).PassThrough();
    kit::Box(band, "LowerEdge", wordColor).FillBottom(6, {0, 0, 0, 10}).PassThrough();
    kit::Label(panel, "Word", kit::Display.Sized(96).Outlined(wordColor), std::move(word))
        .Size(640, 150)
        .At(0, 48)
        .Rotated(3)
        .Centered();

    const auto score =
        kit::Pill(panel, "Score", kit::Night.WithAlpha(0.75f)).Size(264, 68).At(4, -56).Rotated(3).PassThrough();
    // The three boxes are 96 wide but stand 72 apart, so neighbours overlap by 24; centred text
    // keeps the digits clear of the dash.
    const auto digits = [&](std::string part, float x) {
        return kit::Label(score, std::move(part), kit::Display.Sized(48).In(kit::White))
            .Size(96, 72)
            .At(x, 2)
            .Centered();
    };
    digits("Dash", 0).WithText("-");

    // The tracks name the nodes built above, so a renamed child must be renamed here too. The last
    // key is at 0.25, inside the clip's 0.3 seconds.
    panel.With<Animator>()->AddState("In",
                                     AnimationClip(0.3f)
                                         .Animate("Band", Keyed::Scale, {{0, {1, 0}}, {0.12f, 1, Ease::Out}})
                                         .Animate("Word", Keyed::Scale, {{0, 2.2f}, {0.2f, 1, Ease::OutBack}})
                                         .Animate("Word", Keyed::Alpha, {{0, 0}, {0.1f, 1}})
                                         .Animate("Score", Keyed::Scale, {{0.05f, 0}, {0.25f, 1, Ease::OutBack}}));
    // Elements in braces are evaluated from left to right, so the user's digits are built before
    // the target's. The panel starts hidden.
    return {panel.Hidden(), digits("UserScore", -72), digits("TargetScore", 72)};
}

}  // namespace

void SwitchButton::Build(Node& root, std::string label) {
    root.SetSize(TabSize);
    _selectedObject = kit::TabFace(root, "On", label, true);
    // Only this face gets a button, so hiding it is what makes a selected tab unpressable.
    // GetButton looks for it here.
    _noSelectObject = kit::TabFace(root, "Off", label, false).With<Button>();
    SetOff();
}

void ToggleButton::Build(Node& root, std::string label) {
    root.SetSize(TabSize);
    root.Add<Button>();
    _onObject = PillFace(root, "On", label, kit::Sky, kit::White);
    _offObject = PillFace(root, "Off", label, kit::Cloud, kit::Navy);
    // Comes last, since it uses both faces and the button.
    Off();
}

void SliderNavigation::Build(Node& root, Color activeColor, Color nonActiveColor) {
    _activeColor = activeColor;
    _nonActiveColor = nonActiveColor;
    // The area that takes presses is 32 by 44, much larger than the 12 by 12 dot drawn in it.
    _navigationItemButton = Place(root).Size(32, 44).With<HitArea>().With<Button>();
    _navigationItemImage = kit::Pill(root, "Dot", kit::White).Size(12, 12);
    // Reads the image and both colours, so these must be set first.
    SetActiveColor(false);
}

ParticleOptions WinConfetti() {
    return {
        .shape = ParticleShape::Confetti,
        .colors = {kit::Sun, kit::White, kit::Coral, kit::Grass},
        .burst = 70,
        .area = {760, 80},
        .lifetime = {0.8f, 1.5f},
        .speed = {200, 560},
        .direction = {30, 150},
        .gravity = {0, -700},
        .drag = 1.5f,
    };
}

void ResultCutInView::Build(Node& root, int displayFrames) {
    Place(root).Fill();
    _winDisplayFrame = _loseDisplayFrame = displayFrames;

    const ResultPanel win = BuildResultPanel(root, "Win", "WIN!", kit::Tone::Sky, kit::Sun);
    // The new child comes after Band, Word and Score; index 1 then puts it right behind Band in
    // the order.
    win.root->AddChild("Confetti").With<ParticleEmitter>(WinConfetti());
    // Over the band, but behind the word and the score.
    win.root->FindChild("Confetti")->SetSiblingIndex(1);
    _winObject = win.root;
    _winUserScoreText = win.userScore;
    _winTargetScoreText = win.targetScore;

    const ResultPanel lose = BuildResultPanel(root, "Lose", "LOSE", kit::Tone::Navy, kit::Steel);
    _loseObject = lose.root;
    _loaseUserScoreText = lose.userScore;
    _loseTargetScoreText = lose.targetScore;
}

void InfoMessageView::Build(Node& root) {
    Place(root).Fill();
    const auto line = [&](std::string name, float y) {
        // The row carries the offset, so the label's own position starts from the row's. The row
        // must be made first, because the next statement moves the name away.
        const auto row = root.AddChild(name + "Row").At(0, y);
        return kit::Label(row, std::move(name), kit::Display.Outlined()).Size(800, 88).Centered().Hidden();
    };
    _messageText = line("Message", 0);
    _resultText = line("Result", 88);
    _scoreText = line("Score", -88);
}

}  // namespace Orvane::View
