/*
 * Builds the node trees of the guide and of the tips dialog. TutorialCharaView::Build fills the
 * node and component fields that the view's other methods use, so it has to run before them. For
 * the tips, Listing returns a template that builds the dialog, fills it through BuildTips and adds
 * the component with its close button. WindowSize and BuildTips share the card height and spacing,
 * so the window grows with its list.
 */
#include "assets/built_in/built_in.h"
#include "engine/animation/animator.h"
#include "kit/kit.h"
#include "ui/tutorial/tutorial_chara_view.h"
#include "ui/tutorial/tutorial_tips_view.h"

namespace Orvane::View {
namespace {

// Back and forth without end.
AnimationClip Swaying(std::string path, Keyed property, float from, float to, float seconds) {
    // The last key equals the first, so the loop starts over without a jump, and each direction
    // takes half of the time.
    return AnimationClip(seconds)
        .Animate(std::move(path), property, {{0, from}, {seconds / 2, to, Ease::InOut}, {seconds, from, Ease::InOut}})
        .Looping();
}

void BuildPortrait(Node& group) {
    const auto open = BuiltIn::Picture("tutorial/guide"), shut = BuiltIn::Picture("tutorial/guide_smile");
    const auto portrait = kit::Picture(group, "Guide").Size(248, 264).At(-322, 22);
    portrait->SetSprite(open);
    // The first picture stands for 3.2 seconds and the second for the remaining 0.8 of the four.
    // The step switches between them at once, and the empty path means the portrait's own node.
    portrait.With<Animator>()->AddState(
        "Idle", AnimationClip(4).Animate("", Keyed::Sprite, {{0, open}, {3.2f, shut, Ease::Step}}).Looping());
}

Ref<Text> BuildWindow(Node& group) {
    const auto window = kit::Balloon(group, "Window", Anchor::Left).Size(624, 152).At(128, -24);
    const auto plate = kit::Pill(window, "NamePlate", kit::Coral).Dock(Anchor::TopLeft, {168, 34}, {24, -18});
    kit::Label(plate, "Name", kit::Small.Bold().In(kit::White), "マネージャー").Fill().Centered();

    const auto next = window->AddChild("Next").Dock(Anchor::BottomRight, {20, 14}, {18, 16});
    next->AddChild("Mark").Size(20, 14).With<Polygon>(std::vector<Vec2>{{0, 1}, {0.5f, 0}, {1, 1}}, kit::Sky);
    // The clip moves the child Mark and not Next itself, so the docked place stays as it is and
    // the mark swings 3 units to either side of it.
    next.With<Animator>()->AddState("Bob", Swaying("Mark", Keyed::Y, 3, -3, 0.8f));
    return kit::Label(window, "Text", kit::Strong.Sized(22)).Fill({32, 24, 44, 12});
}

constexpr float TipHeight = 88, TipSpacing = 8;

void BuildTip(Node& list, const TutorialTipsView::Tip& tip, Color color, float height) {
    const auto card = kit::Card(list, "Tip").Size(712, height);
    const auto disc = kit::Pill(card, "Disc", color).Dock(Anchor::Left, {60, 60}, {16, 0});
    kit::Icon(disc, "Icon", tip.icon, 36, kit::White);
    // The disc reaches from 16 to 76, so the texts start at 92 to stay clear of it by another 16.
    kit::Label(card, "Heading", kit::Strong, tip.heading).FillTop(28, {92, 6, 16, 0});
    kit::Label(card, "Text", kit::Small, tip.text).Fill({92, 32, 16, 4});
}

}  // namespace

void TutorialCharaView::Build(Node& root) {
    _canvas = Canvas::AddTo(root, kit::Order::Tutorial);

    const auto overlay = kit::Group(root, "TapArea");
    _canvasGroup = overlay.With<OpacityGroup>();
    // Dims the screen behind the guide's words, or lies clear over it.
    _overlayImage = kit::Shade(overlay.With<Image>());
    // Equal tints keep a press from changing the look of the overlay, which is itself the button.
    overlay.With<Button>().OnClick({this, &TutorialCharaView::TapCallback})->SetTints({kit::White, kit::White});

    _imageGroupTransform = overlay->AddChild("ImageGroup");
    _windowText = BuildWindow(*_imageGroupTransform);
    BuildPortrait(*_imageGroupTransform);

    // Hangs from the root and not from the overlay, whose opacity group would otherwise fade it
    // with the guide.
    _supportIcon = root.AddChild("SupportIcon").Hidden();
    // The turn lies beneath the mirror, so the picture is turned first and mirrored afterwards, as
    // SetSupportIconRotate expects.
    _supportIconMirror = _supportIcon->AddChild("Mirror");
    _supportIconTurn = _supportIconMirror->AddChild("Turn");
    constexpr float ArrowLength = 96;
    kit::Picture(*_supportIconTurn, "Arrow").Size(ArrowLength, 80)->SetSprite(BuiltIn::Picture("tutorial/arrow"));
    // The picture's middle sways between 44 - 48 - 14 = -18 and -4. Its front end, 48 ahead, goes
    // from 30 to 44, which is ArrowReach. EdgePlacement counts on these numbers, so a change of
    // length or swing has to be carried over to its TailReach.
    _supportIconTurn->Add<Animator>().AddState(
        "Point", Swaying("Arrow", Keyed::X, ArrowReach - ArrowLength / 2 - 14, ArrowReach - ArrowLength / 2, 0.7f));
}

Vec2 TutorialTipsView::WindowSize(size_t tipCount) {
    constexpr float FrameHeight = 152;
    // Three tips need 152 + 96 * 3 = 440. One spacing is counted for each card, one more than the
    // gaps between them.
    return {760, FrameHeight + (TipHeight + TipSpacing) * static_cast<float>(tipCount)};
}

void TutorialTipsView::BuildTips(Node& content, const std::vector<Tip>& tips) {
    constexpr std::array Colors{kit::Sky, kit::Grass, kit::Coral, kit::Violet};
    const auto list = kit::Column(content, "Tips", TipSpacing, Anchor::Center).Fill();
    // The colours start over after the fourth, so a fifth tip would have the first one's.
    for (size_t i = 0; i < tips.size(); ++i) BuildTip(list, tips[i], Colors.at(i % Colors.size()), TipHeight);
}

Template TutorialTipsView::Listing(std::string title, std::vector<Tip> tips) {
    // The template owns its title and tips and does not use them up, so it can outlive this call
    // and be run more than once.
    return [title = std::move(title), tips = std::move(tips)](Node& root) {
        const auto dialog = kit::Dialog(root, WindowSize(tips.size()), title);
        BuildTips(dialog.content, tips);
        root.Add<TutorialTipsView>(kit::PrimaryButton(dialog.buttons, "ButtonClose", "閉じる").Size(184, 52));
    };
}

}  // namespace Orvane::View
