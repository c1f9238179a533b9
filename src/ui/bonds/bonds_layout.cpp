/*
 * Builds the views for members and their bonds, and places them from one table indexed by the
 * number of members. Build creates the views once, for the fullest case; Arrange later moves,
 * scales and hides them without creating more. In the table, the bond at i lies between slot i and
 * the next, so its order must match the one in which the bonds are filled in.
 */
#include "engine/animation/animator.h"
#include "kit/kit.h"
#include "ui/bonds/practice_status_orvane_result_view.h"

namespace Orvane::View::Practice {
namespace {

struct Arrangement {
    std::vector<Vec2> slots, bonds;
    // Three members stand smaller, in one row below the title, with the bond of the first and the last beneath them.
    float slotScale = 1;
    std::vector<float> bondScales;
};

// By the number of members.
const Arrangement& ArrangementOf(size_t memberCount) {
    // For three members the first bond is at -170, midway between the slots at -340 and 0; the
    // third, which joins last and first, sits lower at -184. No members give an empty arrangement,
    // and more than three make `at` throw.
    static const std::array<Arrangement, 4> Arrangements{{
        {},
        {{{-112, 24}}, {{152, 24}}, 1, {1}},
        {{{-232, 24}, {232, 24}}, {{0, 24}}, 1, {1}},
        {{{-340, 28}, {0, 28}, {340, 28}}, {{-170, 28}, {170, 28}, {0, -184}}, 0.8f, {0.9f, 0.9f, 0.7f}},
    }};
    return Arrangements.at(memberCount);
}

template <class T>
void PlaceAt(const std::vector<Ref<T>>& views, const std::vector<Vec2>& places, const std::vector<float>& scales) {
    // Views beyond the places are hidden, and places beyond the views are ignored. Each place used
    // needs a scale, or `at` throws.
    for (size_t i = 0; i < views.size(); ++i) {
        views[i]->SetActive(i < places.size());
        if (i >= places.size()) continue;
        views[i]->GetNode().SetAnchoredPosition(places[i]);
        views[i]->GetNode().SetLocalScale(scales.at(i));
    }
}

}  // namespace

void PracticeStatusOrvaneView::Build(Node& root, std::string title) {
    _group = Place(root).Size(160, 160).With<OpacityGroup>();
    const auto heart = root.AddChild("Heart");
    // The white heart is 16 larger than the pink one over it, which leaves a rim of about 8 all
    // round.
    kit::Icon(heart, "Rim", "favorite", 184, kit::White).At(0, -1);
    kit::Icon(heart, "Face", "favorite", 168, kit::Pink);
    // The heart swells to 1.08 by 0.1, is back at 1 by 0.5 and rests until the clip starts over at
    // 1.2. The value is a child of the root, so it does not beat along.
    const auto beat =
        AnimationClip(1.2f).Animate("", Keyed::Scale, {{0, 1}, {0.1f, 1.08f}, {0.5f, 1, Ease::Out}}).Looping();
    heart.With<Animator>()->AddState("Beat", beat);
    _valueText = kit::Label(root, "Value", kit::Title.Sized(30).Outlined()).Size(128, 92).At(0, 8).Centered();

    _defaultTitleStr = std::move(title);
    if (_defaultTitleStr.empty()) return;
    _titleText =
        kit::Label(root, "Title", kit::Small.Outlined(), _defaultTitleStr).Size(240, 56).At(0, -108).Centered();
}

void PracticeStatusOrvaneResultCharaView::Build(Node& root) {
    Place(root).Size(240, 312);
    kit::Box(root, "Card", {.fill = {kit::White, kit::Ice}, .radii = 16}).Fill();
    _charaImage = kit::Picture(root, "Chara").Fill({4, 4, 4, 44});
    _charaImage->SetFit(Image::Fit::Cover);
    // The card's radius of 16 less the picture's inset of 4 gives 12, so the two curves run
    // parallel.
    _charaImage->SetCornerRadii({12, 0});
    const auto plate = kit::Box(root, "Plate", kit::Pink, {0, 16}).FillBottom(44);
    _charaNameText = kit::Label(plate, "Name", kit::Heading.In(kit::White)).Fill({8, 0}).Centered();
}

void PracticeStatusOrvaneResultView::Build(Node& root, int slotCount) {
    Place(root).Fill().Hidden().With<OpacityGroup>()->SetBlocksPointer(false);
    const Arrangement& full = ArrangementOf(slotCount);
    for (size_t i = 0; i < full.slots.size(); ++i)
        _charaView.push_back(root.Create<PracticeStatusOrvaneResultCharaView>(fmt::format("Member{}", i)));
    for (size_t i = 0; i < full.bonds.size(); ++i) {
        const auto bond = root.Create<PracticeStatusOrvaneView>(fmt::format("Bond{}", i));
        kit::Label(bond, "Caption", kit::Small.Outlined(), "オルヴァネ値").Size(128, 28).At(0, 88).Centered();
        _orvaneView.push_back(bond);
    }
}

void PracticeStatusOrvaneResultView::Arrange(size_t memberCount) {
    const Arrangement& arrangement = ArrangementOf(memberCount);
    // The slots share one scale, repeated here because PlaceAt wants one for each place.
    PlaceAt(_charaView, arrangement.slots, std::vector(arrangement.slots.size(), arrangement.slotScale));
    PlaceAt(_orvaneView, arrangement.bonds, arrangement.bondScales);
}

}  // namespace Orvane::View::Practice
