/*
 * Builds the node trees of the screen frame, the two header gauges, the badge and the footer
 * ticker. ScreenFrame::Build makes the header and then creates, as its options ask, the views
 * whose own Build functions follow here. Those functions keep references to the texts, bars and
 * buttons that the views update later. MakeReadout gives gauges and counters the same well, so
 * they match in height.
 */
#include "kit/kit.h"
#include "kit/pictures/built_in.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::View {
namespace {

constexpr float ReadoutHeight = 38;
constexpr kit::TextLook ReadoutValue = kit::Strong.Sized(18).In(kit::White), ReadoutCaption = ReadoutValue.In(kit::Sun);

// The dark well that every readout of the header lies in.
void MakeReadout(Node& root, float width) {
    root.SetSize({width, ReadoutHeight});
    kit::Pill(root, "Well", kit::Night).Fill();
}

// The button is larger than its dot, to suit a finger.
Built<Button> PlusButton(Node& readout, std::string name) {
    // At 48 units in a readout 38 high, the button reaches 5 units past the well above and below.
    const auto button = kit::PlainButton(readout, std::move(name)).Dock(Anchor::Right, {48, 48}, {-5, 0});
    kit::Icon(kit::Pill(button, "Dot", kit::Sky).Size(28, 28), "Icon", "add", 22, kit::White);
    return button;
}

}  // namespace

void ScreenFrame::Build(Node& root, const Options& options) {
    Canvas::AddTo(root, kit::Order::Frame);
    const auto header = kit::HeaderBar(root, options.title);
    _header = header;
    _title = header;
    if (options.onBack) {
        _backButton = kit::IconButton(header, "ButtonBack", "arrow_back", kit::Tone::Paper)
                          .Dock(Anchor::Left, {56, 46}, {8, 0})
                          .OnClick(options.onBack);
        // The back button takes 8 to 64 from the left, so the title is placed anew to start at 74.
        Place(_title->GetNode()).FillLeft(164, {74, 0, 0, 0});
    }

    // The menu button ends 12 + 68 = 80 units from the right edge, so an inset of 96 leaves a gap
    // of 16, the same margin as without a menu.
    _headerRow = kit::Row(header, "Gauges", 12, Anchor::Right).Fill({280, 0, options.hasMenu ? 96.0f : 16.0f, 0});
    if (options.hasCP) _userCPView = _headerRow->Create<UserCPView>("UserCP");
    if (options.hasSStar) _userSStarView = _headerRow->Create<UserSStarView>("UserSStar");
    if (options.hasFooter) _footerInfoBar = root.Create<FooterInfoBar>("Footer");
    if (options.hasMenu) {
        _globalMenuView = root.Create<GlobalMenuView>("GlobalMenu");
        // The button leaves the menu's own node for the header, so hiding the menu view does not
        // hide it. That is why GlobalMenuView::OnClickMenuButton checks that its own node is
        // active.
        _globalMenuView->MenuButton()->GetNode().SetParent(header);
    }
}

Built<Text> ScreenFrame::AddCounter(std::string name, std::string caption, float width) {
    const auto counter = _headerRow->AddChild(std::move(name));
    // Each new counter goes to the front of the row: adding A and then B gives B, A and then the
    // gauges.
    counter->SetSiblingIndex(0);
    MakeReadout(counter, width);
    kit::Label(counter, "Caption", ReadoutCaption, std::move(caption)).Fill({16, 0});
    // The value text is paired with the node of the whole counter, not with the text's own node.
    return {*kit::Label(counter, "Value", ReadoutValue).Fill({16, 0}).RightAligned(), counter};
}

void UserCPView::Build(Node& root) {
    MakeReadout(root, 272);
    kit::Label(root, "Caption", ReadoutCaption, "CP").FillLeft(32, {16, 0, 0, 0});
    const auto bar = kit::Gauge(root, "Bar", kit::Tone::Grass, kit::Dusk).Dock(Anchor::Left, {96, 18}, {48, 0});
    _cpBar = bar;
    _cpRecoveryRemainText = kit::Label(bar, "Remain", kit::Caption.Sized(14).Outlined()).Fill({0, -3}).Centered();
    // The bar spans 48 to 144, so the value starts just after it at 146; the right inset leaves
    // space for the plus button's dot.
    _cpText = kit::Label(root, "Value", ReadoutValue).Fill({146, 0, 42, 0}).RightAligned();
    _cpRecoveryButton = PlusButton(root, "ButtonCPRecovery").OnClick({this, &UserCPView::OnClickButtonCPRecovery});

    // It stays within the header, where it hides nothing of the screen, and hangs to the left of the button that it
    // tells of, its tail under the button's middle: the screen's corner beyond is where an arrow to the menu comes.
    const auto balloon = kit::Pill(root, "Balloon", kit::Coral).Dock(Anchor::BottomRight, {44, 18}, {9, -9});
    balloon.GetNode()
        .AddChild("Tail")
        .Dock(Anchor::TopRight, {10, 5}, {5, -4})
        .With<Polygon>(std::vector<Vec2>{{0, 0}, {1, 0}, {0.5f, 1}}, kit::Coral);
    kit::Label(balloon, "Label", ReadoutValue.Sized(14), "無料").Fill({0, -2}).Centered();
    // Hidden until UserCPView::UpdateOneSecond finds that a free recovery is available.
    _cpRecoveryBalloon = balloon.PassThrough().Hidden();
}

void UserSStarView::Build(Node& root) {
    MakeReadout(root, 176);
    kit::Picture(root, "Icon")
        .Dock(Anchor::Left, {32, 32}, {6, 0})
        ->SetSprite(kit::BuiltInSprite("Textures/icon_sstar"));
    _sstarText = kit::Label(root, "Value", ReadoutValue).Fill({40, 0, 42, 0}).RightAligned();
    _sstarBuyButton = PlusButton(root, "ButtonSStarBuy").OnClick({this, &UserSStarView::OnClickButtonSStarBuy});
}

void IconBadgeView::Build(Node& root) {
    Place(root).Fill();
    _numText = kit::Badge(root, "Dot");
}

void FooterInfoBar::Build(Node& root) {
    Place(root).FillBottom(kit::FooterHeight).With<Clip>();
    kit::Box(root, "Bar", kit::Navy.WithAlpha(0.9f)).Fill();
    _infoText = kit::Label(root, "Text", kit::Small.In(kit::Ice)).Dock(Anchor::Left, {0, kit::FooterHeight});
    TextStyle oneLine = _infoText->Style();
    // The label starts with a width of 0, so the text must not wrap to its box;
    // FooterInfoBar::SetInfoText later widens the box to the measured line.
    oneLine.wrap = false;
    oneLine.minSize = 0;
    _infoText->SetStyle(oneLine);
}

}  // namespace Orvane::View
