// The cells of a result screen's member panel.
#include "engine/animation/animator.h"
#include "kit/kit.h"
#include "ui/results/soccer_result_character.h"

namespace Orvane::View {
namespace {

// Grows from nothing to full size in 0.3 seconds once the delay is over, going a little beyond it
// on the way. A delay of 0.24 ends the clip at 0.54.
AnimationClip Pop(float delay = 0) {
    return AnimationClip(delay + 0.3f).Animate("", Keyed::Scale, {{delay, 0}, {delay + 0.3f, 1, Ease::OutBack}});
}

// The cells of the team come in one after another.
Built<Image> BuildCell(Node& root) {
    constexpr float Apart = 0.12f;
    kit::MakeCard(root);
    // The place among the siblings is read once, here, so the cell must already stand in its final
    // order. The third cell, with index 2, starts at 0.24 seconds.
    root.Add<Animator>().AddState("In", Pop(Apart * static_cast<float>(root.SiblingIndex())));
    return kit::Thumbnail(root, "Icon").Dock(Anchor::Left, {60, 60}, {8, 0});
}

}  // namespace

void SoccerResultCharacter::Build(Node& root) {
    constexpr float Left = 76, Line = 22;
    _charaIconImage = BuildCell(root);
    _costumeNameText = kit::Label(root, "Costume", kit::Caption.Bold().In(kit::Navy)).Box(Left, 4, 240, Line);
    _costumeLvText = kit::Label(root, "Level", kit::Caption.Sized(14), "必殺技").Box(Left, 27, 46, Line);
    // Runs from 122 to 202, which leaves 6 before the heart at 208.
    _costumeSlider = kit::Gauge(root, "Gauge").Box(Left + 46, 32, 80, 12);
    kit::Icon(root, "Heart", "favorite", 18, kit::Pink).Box(208, 27, 20, Line);
    _orvaneCostumeNameText =
        kit::Label(root, "BondCostume", kit::Caption.Sized(14)).Box(Left, 49, 240, Line).RightAligned();
    // Ends at 316, as the line of the costume's name below does, so the two right-aligned texts
    // share an edge.
    _afterOrvaneText =
        kit::Label(root, "Bond", kit::Caption.Bold().In(kit::Pink)).Box(226, 27, 90, Line).RightAligned();

    // Hidden until the gauge passes a level; being turned on is what shows its pop.
    const auto levelUp = kit::Chip(root, "LevelUp", "Lv UP!", kit::Coral).Box(4, 48, 68, 22).Hidden();
    levelUp.With<Animator>()->AddState("In", Pop());
    _lvUpImage = levelUp;
}

void SoccerResultMob::Build(Node& root) {
    _charaIconImage = BuildCell(root);
    _nameText = kit::Label(root, "Name", kit::Small.In(kit::Slate)).Fill({76, 0, 8, 0});
}

}  // namespace Orvane::View
