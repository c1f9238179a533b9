/*
 * Lays out the exchange screen, its offer cells and its windows from kit parts. Each Build creates
 * one node tree, binds buttons and sliders to the owner's methods, and keeps references to the
 * widgets whose text or state changes later. Methods such as Show write through those references,
 * so Build has to come before them. ExchangeScene::Build puts the list, the detail view and the
 * windows on one canvas. Positions are fixed numbers that lean on their neighbours, so a changed
 * width or top usually means adjusting the next one too.
 */
#include "engine/widgets/slider.h"
#include "features/exchange/exchange_item_detail_view.h"
#include "features/exchange/exchange_item_list_view.h"
#include "features/exchange/exchange_manual_convert_window.h"
#include "features/exchange/exchange_result_windows.h"
#include "features/exchange/exchange_scene.h"
#include "kit/kit.h"
#include "ui/frame/screen_frame.h"
#include "ui/lists/object_grid.h"
#include "ui/objects/common_object_view.h"
#include "ui/points/event_map_point_view.h"
#include "ui/points/exchange_point_view.h"
#include "ui/widgets/scroll_manager.h"

namespace Orvane::View::Exchange {
namespace {

// Both keep a margin of 12 between the page and the frame's bars. The tabs start at PageTop and
// the panel 54 below it, so a taller header moves them together.
constexpr float PageTop = kit::HeaderHeight + 12, PageBottom = kit::FooterHeight + 12;
constexpr float ImageSide = 180;
constexpr Vec2 CellSize = ExchangeItemView::CellSize;
// Plus is for points gained and Minus for points given up. The look is fixed when a label is
// built; the sign is written into the text later and does not choose the colour.
constexpr kit::TextLook Value = kit::Strong.Sized(22), Plus = kit::Strong.Sized(18).In(kit::Grass),
                        Minus = kit::Strong.Sized(18).In(kit::Coral);

// A caption with a value and its change beside it, one line of a window.
std::pair<Built<Text>, Built<Text>> Figure(Node& parent, std::string name, std::string caption, float top,
                                           const kit::TextLook& change) {
    // The value stops 120 short of the right edge, and the change takes 104 with a margin of 12,
    // so 120 - 116 leaves 4 between them. A wider change needs a larger inset on the value.
    const auto line = kit::Box(parent, std::move(name), kit::Ice, 12).FillTop(44, {0, top, 0, 0});
    kit::Label(line, "Caption", kit::Strong.Sized(18), std::move(caption)).Fill({16, 0, 0, 0});
    const auto value = kit::Label(line, "Value", Value).Fill({0, 0, 120, 0}).RightAligned();
    const auto difference = kit::Label(line, "Difference", change).FillRight(104, {0, 0, 12, 0}).RightAligned();
    // Callers unpack the pair with std::tie, value first and change second. Both parts have the
    // same type, so swapping them would still compile.
    return {value, difference};
}

// The windows share this caption and size and differ only in the handler they pass.
Built<Button> CloseButton(Node& buttons, Callback<> onClick) {
    return kit::SecondaryButton(buttons, "ButtonClose", "閉じる").Size(184, 52).OnClick(std::move(onClick));
}

}  // namespace

void ExchangeItemView::Build(Node& root) {
    // The list hands the same CellSize to ObjectGrid, so the cell and the grid agree on its size.
    Place(root).Size(CellSize.x, CellSize.y);
    const auto button = kit::CardButton(root, "Button").Fill();
    _button = button;
    Node& face = kit::FaceOf(*button);
    // Left is where the text column starts, to the right of the shrunken icon. A larger IconScale
    // makes the icon grow towards that column, so the two are tuned together.
    constexpr float IconScale = 0.72f, Left = 104, Right = 8;
    // The scale sits on the group and not on the object view, so the view is laid out at its own
    // CellSize and then shrunk as a whole.
    const auto icon = kit::Group(face, "Icon").Dock(Anchor::Left, CommonObjectView::CellSize, {6, 0});
    icon->SetLocalScale(IconScale);
    _commonObjectView = icon->Create<CommonObjectView>("Object").Fill();
    // The chip spans 8 to 94 across, which keeps it over the icon's side and clear of the texts
    // that begin at 104.
    _exchangePointShortageText =
        kit::Chip(face, "Shortage", "交換P不足", kit::Coral).Dock(Anchor::TopLeft, {86, 22}, {8, 6});

    _itemNameText = kit::FittedLabel(face, "Name", kit::Strong.Sized(17)).FillTop(24, {Left, 6, Right, 0});
    const auto cost = kit::Pill(face, "Cost", kit::Navy).Box(Left, 34, 112, 26);
    kit::Label(cost, "Caption", kit::Caption.In(kit::Sun).Bold(), "交換P").FillLeft(44, {10, 0, 0, 0});
    _exchangePointText =
        kit::Label(cost, "Value", kit::Strong.Sized(16).In(kit::White)).Fill({0, 0, 10, 0}).RightAligned();
    // Starts at 104 + 116 = 220, just past the cost pill, which ends at 104 + 112 = 216.
    _exchangeNumText =
        kit::FittedLabel(face, "Remain", kit::Strong.Sized(14)).FillTop(26, {Left + 116, 34, Right, 0}).RightAligned();
    _resetTimeText = kit::FittedLabel(face, "Reset", kit::Caption.Sized(13))
                         .FillTop(18, {Left + 4, 66, Right, 0})
                         .Aligned(Anchor::Left);
    // The end time comes as a bare date, or "なし"; the caption says what it is.
    constexpr float EndCaptionWidth = 40;
    kit::Label(face, "EndCaption", kit::Caption.Sized(13), "終了：")
        .Box(Left + 4, 88, EndCaptionWidth, 18)
        .Aligned(Anchor::Left);
    // Starts where the caption ends, at 104 + 4 + 40 = 148, so the two read as one line although
    // only this part is rewritten.
    _exchangeEndTimeText = kit::Label(face, "End", kit::Caption.Sized(13))
                               .FillTop(18, {Left + 4 + EndCaptionWidth, 88, Right, 0})
                               .Aligned(Anchor::Left);
}

void ExchangeItemListView::Build(Node& root) {
    // ObjectGrid makes the scrolling area and the notice with its text; CellOf tells it which view
    // to use as a cell. This view only keeps the references it needs later.
    const auto grid = ObjectGrid::Build(root, CellSize, ScrollManager::CellOf<ExchangeItemView>(), "storefront");
    _scrollManager = grid.scrollManager;
    _noneObject = grid.noneObject;
    _noneObjectText = grid.noneObjectText;
}

void ExchangeItemDetailView::Build(Node& root) {
    // The object's side is wide enough for the lines of 17 characters that its texts are broken into.
    const auto dialog = kit::Dialog(root, {920, 500});
    Node& content = dialog.content;
    // The object takes the left 500 and the choice starts at 520, which leaves a gutter of 20.
    const auto side = kit::Group(content, "Object").FillLeft(500);
    _panels.Build(side, ImageSide,
                  {.textLeft = ImageSide + 16, .nameHeight = 34, .name = kit::Heading.Sized(22), .fitsName = true});
    // The box hangs on the costume panel, so _panels.Build has to run first to create that panel.
    // It starts 8 below the picture, at 180 + 8 = 188.
    const auto bond = kit::Box(*_panels.costume.window, "Bond", kit::Ice, 12).Box(0, ImageSide + 8, ImageSide, 72);
    _costumeOrvaneText = kit::Label(bond, "Label", kit::Caption.Sized(13)).Fill({8, 4, 8, 30}).Centered();
    _costumeOrvaneValueText =
        kit::Label(bond, "Value", kit::Strong.Sized(22).In(kit::Pink)).FillBottom(30, {8, 0, 8, 4}).Centered();

    // The rows are stacked by hand: cost 0 to 40, remaining count 48 to 74, reset time 76 to 98,
    // condition 100 to 128, number 138 to 190, balance afterwards 200 to 272. A taller row means
    // moving those below it.
    const auto choice = kit::Group(content, "Choice").Fill({520, 0, 0, 0});
    const auto cost = kit::Box(choice, "Cost", kit::Ice, 12).FillTop(40);
    kit::Label(cost, "Caption", kit::Strong.Sized(17), "1回の交換に").Fill({14, 0, 0, 0});
    // The inset of 64 is the unit's width of 56 plus its margin of 8.
    _topText = kit::Label(cost, "Value", Value.In(kit::Amber)).Fill({0, 0, 64, 0}).RightAligned();
    kit::Label(cost, "Unit", kit::Strong.Sized(16), "交換P").FillRight(56, {0, 0, 8, 0});
    _remainExchangeNumText = kit::Label(choice, "Remain", kit::Strong.Sized(17)).FillTop(26, {6, 48, 6, 0});
    _resetTimeText = kit::Label(choice, "Reset", kit::Caption).FillTop(22, {6, 76, 6, 0});
    _exchangeConditionObject = kit::Group(choice, "Condition").FillTop(28, {6, 100, 6, 0});
    _exchangeConditionText = kit::Label(*_exchangeConditionObject, "Text", kit::Strong.Sized(16)).Fill();
    // The current style is copied, changed in one field and set again, so the size and weight
    // given to the label above are kept.
    _exchangeConditionText->SetStyle([&] {
        TextStyle style = _exchangeConditionText->Style();
        style.onLight = true;
        return style;
    }());

    // Across the row, the slider begins at 56, 8 past the 48 wide minus button. On the right the
    // unit takes 16 and the count 40, the plus button sits from 64 to 112, and the slider stops at
    // 120, again 8 away.
    const auto number = kit::Group(choice, "Number").FillTop(52, {0, 138, 0, 0});
    kit::IconButton(number, "ButtonDecrement", "remove")
        .Dock(Anchor::Left, {48, 48})
        .OnClick({this, &ExchangeItemDetailView::OnClickDecrementButton});
    _valueSlider = kit::SliderBar(number, "Slider").Fill({56, 4, 120, 4});
    // Only the listener is attached here; the slider's range is not set while building.
    _valueSlider->OnValueChanged().Add({this, &ExchangeItemDetailView::OnValueChanged});
    kit::IconButton(number, "ButtonIncrement", "add")
        .Dock(Anchor::Right, {48, 48}, {64, 0})
        .OnClick({this, &ExchangeItemDetailView::OnClickIncrementButton});
    _exchangeNumText = kit::Label(number, "Value", Value).FillRight(40, {0, 0, 16, 0}).RightAligned();
    kit::Label(number, "Unit", kit::Small, "回").FillRight(16);

    const auto after = kit::Box(choice, "After", kit::White, 12).FillTop(72, {0, 200, 0, 0});
    kit::Label(after, "Caption", kit::Caption, "交換後の交換P").FillTop(24, {14, 6, 14, 0});
    _exchangePointText = kit::Label(after, "Value", Value).FillBottom(36, {14, 0, 120, 6}).RightAligned();
    // An exchange spends points, so this change has the Minus look. It takes 104 + 14 = 118 of the
    // 120 that the value leaves free.
    _exchangePointDiffText = kit::Label(after, "Difference", Minus).FillRight(104, {0, 28, 14, 6}).RightAligned();

    CloseButton(dialog.buttons, {this, &ExchangeItemDetailView::OnClickButtonClose});
    // Kept in a member, unlike the close button, so that the view can still reach it after
    // building.
    _exchangeButton = kit::PrimaryButton(dialog.buttons, "ButtonExchange", "交換する")
                          .Size(184, 52)
                          .OnClick({this, &ExchangeItemDetailView::OnClickButtonExchange});
}

void ExchangeManualConvertWindow::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {640, 470}, "EMPを交換Pに変換");
    Node& content = dialog.content;
    kit::Label(content, "Rate", kit::Small.In(kit::Slate), "1EMPで1交換Pになります").FillTop(24).Centered();
    // EMP goes down and exchange points go up in a conversion, hence Minus here and Plus on the
    // next line.
    std::tie(_eventMapPointText, _eventMapPointDiffText) = Figure(content, "EMP", "EMP", 30, Minus);
    std::tie(_exchangePointText, _exchangePointDiffText) = Figure(content, "ExchangePoint", "交換P", 80, Plus);

    const auto amount = kit::Group(content, "Amount").FillTop(40, {0, 134, 0, 0});
    kit::Label(amount, "Caption", kit::Strong.Sized(18), "変換するEMP").Fill({16, 0, 0, 0});
    _convertPointText = kit::Label(amount, "Value", kit::Heading.In(kit::Amber)).Fill({0, 0, 16, 0}).RightAligned();
    _valueSlider = kit::SliderBar(content, "Slider").FillTop(44, {16, 178, 16, 0});
    // Dragging reports to the same window that the step buttons change, so both ways of choosing
    // end in one amount.
    _valueSlider->OnValueChanged().Add({this, &ExchangeManualConvertWindow::OnValueChanged});

    const auto steps = kit::Row(content, "Steps", 8, Anchor::Center).FillTop(48, {0, 232, 0, 0});
    // The sign of the value picks the name, caption, tone and handler, and the size is passed on
    // without it. For -100 this gives "ButtonMinus100", the caption "-100", the Paper tone and
    // OnDownDecrementButton(100).
    const auto step = [&](int value) {
        const bool isUp = value > 0;
        const int size = std::abs(value);
        const auto button =
            kit::ToneButton(steps, fmt::format("Button{}{}", isUp ? "Plus" : "Minus", size),
                            fmt::format("{}{}", isUp ? "+" : "-", size), isUp ? kit::Tone::Sky : kit::Tone::Paper)
                .Size(88, 48);
        // Press and release both arrive here, since holding has to be told from tapping. A release
        // goes to OnUpButton whichever button it was, because the press has already stored the
        // direction. The values are captured by copy, as the locals of step are gone by the time a
        // button is pressed.
        button->OnPressedChanged().Add({this, [this, isUp, size](bool isPressed) {
                                            if (!isPressed) return OnUpButton();
                                            isUp ? OnDownIncrementButton(size) : OnDownDecrementButton(size);
                                        }});
    };
    // Six buttons of 88 and five gaps of 8 need 568 of the dialog's 640.
    for (const int value : {-100, -10, -1, 1, 10, 100}) step(value);

    CloseButton(dialog.buttons, {this, &ExchangeManualConvertWindow::OnClickCloseButton});
    kit::PrimaryButton(dialog.buttons, "ButtonConvert", "変換する")
        .Size(184, 52)
        .OnClick({this, &ExchangeManualConvertWindow::OnClickConvertButton});
}

void ExchangeAutoConvertWindow::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {600, 400}, "イベントポイントの変換");
    Node& content = dialog.content;
    kit::Paragraph(content, "Text", kit::Body, "終了したイベントのEMPを交換Pに変換しました").FillTop(32).Centered();
    // Uses the same two lines as the manual window, but without a slider, as the conversion is
    // already done when this window opens.
    std::tie(_empText, _empDiffText) = Figure(content, "EMP", "EMP", 44, Minus);
    std::tie(_exchangePointText, _exchangePointDiffText) = Figure(content, "ExchangePoint", "交換P", 94, Plus);
    const auto converted = kit::Group(content, "Converted").FillTop(40, {0, 148, 0, 0});
    kit::Label(converted, "Caption", kit::Strong.Sized(18), "変換した交換P").Fill({16, 0, 0, 0});
    _convertPointText = kit::Label(converted, "Value", kit::Heading.In(kit::Amber)).Fill({0, 0, 16, 0}).RightAligned();
    CloseButton(dialog.buttons, {this, &ExchangeAutoConvertWindow::OnClickCloseButton});
}

void ExchangeExecuteResultWindow::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {600, 260}, "交換結果");
    // Show writes this sentence anew for each exchange, while the note below it stays the same.
    _convertPointText = kit::Paragraph(dialog.content, "Text", kit::Body).Fill().Centered();
    kit::Label(dialog.content, "Note", kit::Caption, "プレゼントボックスに送りました").FillBottom(22).Centered();
    CloseButton(dialog.buttons, {this, &ExchangeExecuteResultWindow::OnClickCloseButton});
}

void ExchangeManualConvertResultWindow::Build(Node& root) {
    const auto dialog = kit::Dialog(root, {560, 240}, "変換結果");
    _convertPointText = kit::Paragraph(dialog.content, "Text", kit::Body).Fill().Centered();
    CloseButton(dialog.buttons, {this, &ExchangeManualConvertResultWindow::OnClickCloseButton});
}

}  // namespace Orvane::View::Exchange

namespace Orvane::Scene {

// The backdrop and frame come first and the windows last, so that the windows lie over the page.
// Those opened through Show also move themselves to the last place among their siblings.
void ExchangeScene::Build(Node& root) {
    using namespace View::Exchange;
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    // Left without a picture here; Start loads one into it.
    _bgImage = kit::Backdrop(canvas);
    _frame =
        View::ScreenFrame::Create(canvas, {.title = "交換所", .onBack = {this, &ExchangeScene::OnClickBackButton}});
    _eventMapPointView = View::EventMapPointView::AddTo(*_frame);
    _exchangePointView = View::ExchangePointView::AddTo(*_frame);

    _tabGroup = kit::Row(canvas, "Tabs", 6).Box(24, PageTop, 640, 44);
    // A pattern for CreateTabOne, which clones it into the row. It hangs on the canvas and not in
    // the row, so it takes no place among the tabs. Four tabs fit the row's 640: 4 × 150 + 3 × 6 =
    // 618.
    _exchangeTabButtonTemplate = canvas.Create<ExchangeTabButton>("TabTemplate").Size(150, 44).Hidden();
    _manualConvertButton = kit::ToneButton(canvas, "ButtonConvert", "EMPを変換", kit::Tone::Sun, "swap_horiz")
                               .Dock(Anchor::TopRight, {200, 44}, {24, PageTop})
                               .OnClick({this, &ExchangeScene::OnClickManualConvertButton});

    // The tabs are 44 high, so an offset of 54 leaves 10 between them and the panel.
    const auto panel = kit::Panel(canvas, "Panel").Fill({24, PageTop + 54, 24, PageBottom});
    // Three columns fit the list whole; the ones beyond are scrolled to.
    _itemListView = panel.GetNode().Create<ExchangeItemListView>("ItemList").Fill({4, 10, 4, 10});
    _exchangeItemDetailView = canvas.Create<ExchangeItemDetailView>("ItemDetail");
    // The windows are built once and then only switched on and off, so whatever they store
    // outlasts a closing.
    _exchangeManualConvertWindow = canvas.Create<ExchangeManualConvertWindow>("ManualConvert").Hidden();
    _exchangeAutoConvertWindow = canvas.Create<ExchangeAutoConvertWindow>("AutoConvert").Hidden();
    _exchangeExecuteResultWindow = canvas.Create<ExchangeExecuteResultWindow>("ExecuteResult").Hidden();
    _exchangeManualConvertResultWindow =
        canvas.Create<ExchangeManualConvertResultWindow>("ManualConvertResult").Hidden();
}

}  // namespace Orvane::Scene
