/*
 * Lays out the dialog for strategy points: a header with a note and the count of free points, and
 * below it four rows with a slider between two arrows. The dialog's Build takes its frame and
 * buttons from BuildWindow and creates the rows, each of which builds itself through
 * StrategyParamView::Build. Slider and arrows both end in the row's OnValueChanged, so the limits
 * are kept in one place.
 */
#include "kit/kit.h"
#include "ui/dialogs/strategy_param_pop_up_view.h"

namespace Orvane::View {

void StrategyParamView::Build(Node& root, std::string caption, Color color) {
    kit::MakeCard(root);
    kit::Chip(root, "Caption", std::move(caption), color).Dock(Anchor::Left, {128, 36}, {16, 0})->SetFontSize(18);
    _valueText = kit::Label(root, "Value", kit::Heading).FillLeft(64, {148, 0, 0, 0}).RightAligned();

    // The insets leave room for the neighbours: the value ends at 148 + 64 = 212, before 232, and
    // the added points take 72 + 8 = 80 of the 88 on the right.
    const auto area = kit::Group(root, "AreaNumSelect").Fill({232, 0, 88, 0});
    _valueSlider = kit::SliderBar(area, "Slider").Fill({60, 8});
    _valueSlider->SetWholeNumbers(true);
    _valueSlider->OnValueChanged().Add({this, &StrategyParamView::OnValueChanged});
    // The arrows act on the press, not on the release.
    const auto arrow = [&](std::string name, std::string icon, Vec2 side, void (StrategyParamView::*onPress)()) {
        const auto button = kit::IconButton(area, std::move(name), std::move(icon)).Dock(side, {52, 48});
        // The listener outlives the helper, so it holds the method pointer by value. It is told of
        // presses and releases alike and skips the releases, or one tap would step twice.
        button->OnPressedChanged().Add({this, [this, onPress](bool isPressed) {
                                            if (isPressed) (this->*onPress)();
                                        }});
        return button;
    };
    _downButton = arrow("ButtonValueDown", "remove", Anchor::Left, &StrategyParamView::OnPointerDownValueDown);
    _upButton = arrow("ButtonValueUp", "add", Anchor::Right, &StrategyParamView::OnPointerDownValueUp);
    _plusValueText = kit::Label(root, "Plus", kit::Heading.In(kit::Coral)).FillRight(72, {0, 0, 8, 0}).Centered();
}

void StrategyParamPopUpView::Build(Node& root) {
    struct Row {
        const char *name, *caption;
        Color color;
    };
    // The order must be that of the rows' array: Open gives out the values by index, and the
    // request reads the rows by position.
    constexpr Row Rows[] = {{"Shoot", "シュート", kit::Coral},
                            {"Dribble", "ドリブル", kit::Amber},
                            {"Pass", "パス", kit::Grass},
                            {"Defense", "ディフェンス", kit::Sky}};
    // The first pitch belongs to the header, so row i starts at 72 * (i + 1): 72, 144, 216 and
    // 288.
    constexpr float RowHeight = 64, Pitch = RowHeight + 8;

    Node& content = BuildWindow(root, {760, 512}, "作戦ポイント");
    // Information and hint share one place; Open shows the hint only while the information is
    // empty.
    _infoText = kit::Label(content, "Info", kit::Strong.Sized(18).In(kit::Coral)).Box(8, 0, 456, 56);
    _hintText = kit::Label(content, "Hint", kit::Small.In(kit::Slate),
                           "ポイントを割り振って作戦を強化できます。\n決定したポイントは元に戻せません。")
                    .Box(8, 0, 456, 56);
    const auto points = kit::Well(content, "FreePoints").Dock(Anchor::TopRight, {240, 56});
    kit::Label(points, "Caption", kit::Strong.Sized(18).In(kit::Slate), "残りポイント").Fill({16, 0});
    // The base dialog's message moves into the count card, so SetWindowText writes the number of
    // free points. It exists only once BuildWindow has run.
    _text->GetNode().SetParent(kit::Card(points, "Count").Dock(Anchor::Right, {88, 40}, {8, 0}));

    for (size_t i = 0; i < _rows.size(); ++i) {
        _rows.at(i) = content.Create<StrategyParamView>(Rows[i].name, std::string(Rows[i].caption), Rows[i].color)
                          .FillTop(RowHeight, {0, Pitch * static_cast<float>(i + 1), 0, 0});
    }
    SetTrueButtonText("決定");
    SetFalseButtonText("閉じる");
}

}  // namespace Orvane::View
