/*
 * Builds the node trees of the login bonus screen and keeps references to the parts that change
 * later. The scene lays down a background, a tap control holding the group for the bonuses, and a
 * hint. Each bonus view adds a bust-up, a title ribbon and a board with the grid, whose cells
 * LoginBonusObjectView builds. The cell and view code writes through these references, so Build
 * has to run before anything is set.
 */
#include "features/rewards/loginbonus/login_bonus_scene.h"
#include "kit/kit.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::LoginBonus {
namespace {

constexpr Vec2 CellSize{104, 104};
constexpr float BoardLeft = 400, BoardTop = 100, BoardWidth = 600, BoardHeight = 452;

void BuildVariant(Node& root, std::string name, Color well, auto& variant) {
    variant.object = kit::Group(root, std::move(name));
    variant.backImage = kit::Box(*variant.object, "Back", well, 12).Fill({6, 28, 6, 6}).PassThrough();
    variant.objectImage = kit::Picture(variant.backImage->GetNode(), "Object").Fill(6);
    const auto stamp =
        kit::Box(*variant.object, "Get",
                 {.fill = kit::Coral.WithAlpha(0.92f), .radii = 28, .borderWidth = 3, .borderColor = kit::White})
            .Dock(Anchor::TopRight, {58, 28}, {-8, 22})
            .Rotated(14)
            .PassThrough();
    kit::Label(stamp, "Label", kit::Strong.Sized(15).In(kit::White), "GET!").Fill().Centered();
    // The cell shows this stamp for today's reward alone, and BeatRoutine scales the node, so box
    // and label swell together.
    variant.getImage = stamp;
}

}  // namespace

void LoginBonusObjectView::Build(Node& root) {
    kit::MakeCard(root);
    _todayFrame =
        kit::Box(root, "Today", {.fill = Colors::Clear, .radii = 14, .borderWidth = 4, .borderColor = kit::Sun})
            .Fill()
            .PassThrough();
    // Every cell carries both variants, because a recycled cell may change from a costume to
    // another reward. SetContents then only switches which one is active.
    BuildVariant(root, "Costume", kit::Cloud, _costume);
    BuildVariant(root, "Other", kit::Ice, _other);
    _loginDayText = kit::Label(root, "Day", kit::Strong.Sized(16)).FillTop(26, {8, 2, 8, 0}).Centered();
    _numText = kit::Label(root, "Num", kit::Strong.Sized(15).Outlined()).FillBottom(24, {8, 0, 10, 6}).RightAligned();
}

void LoginBonusContentView::Build(Node& root) {
    Place(root).Fill();
    _advCharaBustUpController = root.Create<Adv::AdvCharaBustUpController>("BustUp").At(-300, -40);

    const auto ribbon = kit::Box(root, "TitleBar", kit::Navy.WithAlpha(0.92f), {0, 0, 0, 28}).Box(320, 16, 704, 72);
    kit::Box(ribbon, "Line", kit::Sun).FillLeft(8);
    _titleText = kit::Label(ribbon, "Title", kit::Title.Sized(30).In(kit::White)).Fill({28, 0, 16, 0});

    const auto board = kit::Panel(root, "Board").Box(BoardLeft, BoardTop, BoardWidth, BoardHeight);
    _messageText = kit::Label(board, "Message", kit::Strong).FillTop(72, {20, 12, 20, 0}).Centered();
    kit::Divider(board).FillTop(2, {20, 86, 20, 0});
    // The insets leave 600 - 18 - 12 = 570 across and 452 - 96 - 12 = 344 down. At 104 plus a gap
    // of 8 per cell, five columns take 560 and three rows 336, so a change to the cell or board
    // size alters how many days are in sight.
    _contentsScrollManager = ScrollManager::Create(board, "Days", {.cellSize = CellSize, .spacingRightBottom = 8},
                                                   ScrollManager::CellOf<LoginBonusObjectView>())
                                 .Fill({18, 96, 12, 12});
}

}  // namespace Orvane::View::LoginBonus

namespace Orvane::Scene {

void LoginBonusScene::Build(Node& root) {
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    // The bonuses lie on the tap control, so that a tap anywhere moves on while a drag or the wheel on a grid
    // reaches the grid and scrolls its days.
    const auto next =
        kit::PlainButton(canvas, "ButtonNext").Fill().OnClick({this, &LoginBonusScene::OnClickNextButton});
    _loginBonusContents = kit::Group(next, "Contents");
    const auto hint =
        kit::Pill(canvas, "Hint", kit::Navy.WithAlpha(0.8f)).Dock(Anchor::BottomLeft, {264, 36}, {68, 12});
    kit::Label(hint, "Text", kit::Small.In(kit::White), "タップして次へ").Fill().Centered();
    hint->GetNode().SetAsLastSibling();
}

}  // namespace Orvane::Scene
