/*
 * Builds the node trees of the challenge screen: the card of one challenge, the scrolling page
 * that holds the cards, and the canvas with its tabs, buttons and windows. It places the nodes,
 * binds the click handlers and keeps references to the parts that change later. The texts and
 * states come afterwards from ChallengeListItemView::UpdateView and
 * ChallengeScene::ChangeTabSettings, so what depends on data starts empty or hidden here.
 */
#include "features/rewards/challenges/challenge_scene.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/result_get_object_pop_up_window_view.h"

namespace Orvane::View::Challenge {
namespace {

constexpr float CellHeight = 112;

// A mark in the place of the receive button.
Built<Shape> Mark(Node& parent, std::string name, std::string text, Color color, Color textColor) {
    // Same dock, size and offset as ButtonReceive, so that whichever of the three is shown fills
    // the same spot. UpdateView turns one of them on.
    const auto mark = kit::Box(parent, std::move(name), color, 26).Dock(Anchor::Right, {152, 52}, {16, 0});
    kit::Label(mark, "Label", kit::Strong.In(textColor), std::move(text)).Fill().Centered();
    return mark;
}

}  // namespace

void ChallengeListItemView::Build(Node& root) {
    kit::MakeCard(root);
    Place(root).Size(0, CellHeight);
    const auto well = kit::Box(root, "RewardWell", kit::Ice, 14).Dock(Anchor::Left, {88, 88}, {12, 0});
    _rewardIconImage = kit::Picture(well, "RewardIcon").Fill(8);
    // The left inset of 116 clears the reward well: 12 of margin, 88 of well and 16 of gap.
    _titleText = kit::Label(root, "Title", kit::Strong).FillTop(30, {116, 8, 388, 0});
    _descriptionText = kit::Label(root, "Description", kit::Small.Sized(15).In(kit::Slate)).Fill({116, 38, 388, 34});
    const auto foot = root.AddChild("Foot").FillBottom(28, {116, 0, 388, 8});
    kit::Chip(foot, "RewardTag", "報酬", kit::Amber).Dock(Anchor::Left, {52, 22});
    _rewardText = kit::Label(foot, "Reward", kit::Small.Bold()).Fill({60, 0, 0, 0});

    // The right inset of 184 leaves room for the button or mark: 16 + 152 + 16.
    const auto side = root.AddChild("Side").FillRight(372, {0, 8, 184, 8});
    _numText = kit::Label(side, "Num", kit::Heading.Sized(26).In(kit::Sky)).FillTop(40).RightAligned();
    const auto limit = side->AddChild("Limit").FillBottom(28);
    kit::Icon(limit, "Clock", "schedule", 18, kit::Slate).Dock(Anchor::Right, {20, 20}, {150, 0});
    _timeLimitText = kit::Label(limit, "TimeLimit", kit::Caption).FillRight(146).RightAligned();

    const auto button = kit::PrimaryButton(root, "ButtonReceive", "受け取る")
                            .Dock(Anchor::Right, {152, 52}, {16, 0})
                            .OnClick({this, &ChallengeListItemView::OnClickButton});
    _buttonRecieveObj = button;
    _recievedObj = Mark(root, "Received", "受取済み", kit::Cloud, kit::Slate);
    _unlockObj = Mark(root, "Unlock", "未達成", kit::Paper, kit::Steel);
    kit::Box(*_unlockObj, "Rim", {.fill = Colors::Clear, .radii = 26, .borderWidth = 2, .borderColor = kit::Mist})
        .Fill()
        .PassThrough();
}

void ChallengeListPageView::Build(Node& root) {
    Place(root).Fill();
    _scrollView = kit::ScrollList(root, "Scroll", Vertical, 8).Fill({12, 12, 8, 12});
    // DeleteChallengeCellAll destroys every child of this node, so nothing but cells may be placed
    // in it.
    _contentsObject = _scrollView->Content();
}

}  // namespace Orvane::View::Challenge

namespace Orvane::Scene {

void ChallengeScene::Build(Node& root) {
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = View::ScreenFrame::Create(canvas,
                                       {.title = "チャレンジ", .onBack = {this, &ChallengeScene::OnClickBackButton}});

    _tabBar = kit::Row(canvas, "TabBar", 6).Box(36, kit::HeaderHeight + 10, 600, 48);
    _tabGroup = _tabBar->Add<ToggleGroup>();
    // The top inset is the tab bar's offset plus its height, 10 + 48 = 58. The bottom inset of 76
    // above the footer holds the receive-all button, 56 high, with 10 on either side.
    const auto pages = kit::Panel(canvas, "Pages").Fill({24, kit::HeaderHeight + 58, 24, kit::FooterHeight + 76});
    _tabContents = kit::Group(pages, "TabContents");
    _emptyChallengeObj = kit::Well(pages, "Empty").Fill(16).Hidden();
    kit::Icon(*_emptyChallengeObj, "Icon", "emoji_events", 64, kit::Steel).At(0, 32);
    kit::Label(*_emptyChallengeObj, "Text", kit::Body.In(kit::Slate), "挑戦できるチャレンジはありません")
        .Size(560, 30)
        .At(0, -32)
        .Centered();

    _receiveAllButtonObj = kit::PrimaryButton(canvas, "ButtonReceiveAll", "まとめて受け取る")
                               .Dock(Anchor::BottomRight, {232, 56}, {24, kit::FooterHeight + 10})
                               .OnClick({this, &ChallengeScene::OnClickRecieveAll})
                               .Hidden();
    // Clear but filling the canvas, it is switched on by SetMaskGuard while a receive request is
    // under way.
    _maskObj = kit::Box(canvas, "Mask", Colors::Clear).Fill().Hidden();
    _resultGetObjectPopUpWindow = canvas.Create<View::ResultGetObjectPopUpWindowView>("ResultGetObject").Hidden();
}

}  // namespace Orvane::Scene
