/*
 * Lays out a fixed screen of sample widgets with made-up content, needing no game data.
 * BuildGallery makes the canvas and passes it, or a panel on it, to one helper for each region,
 * which places its parts by hand-set boxes. Most parts stand alone; the slider drives its value
 * label, and the Open button and the dialog's own buttons switch one shared dialog on and off.
 */
#include "tools/harness/gallery/gallery.h"

#include "kit/kit.h"

namespace Orvane::Testing {
namespace {

using kit::Tone;

// Makes a 64 by 64 picture of 16-pixel squares, so that scaling and tinting are easy to see. An
// even sum of square column and square row is dark: pixel 0 gives 0 + 0 and shade 70, pixel 16
// gives 1 + 0 and 255, and pixel 1040, at column 16 of row 16, gives 1 + 1 and 70 again.
Shared<Sprite> Checkerboard() {
    constexpr int Side = 64;
    std::vector<uint8_t> pixels;
    for (int i = 0; i < Side * Side; ++i) {
        const uint8_t shade = (i % Side / 16 + i / Side / 16) % 2 ? 255 : 70;
        pixels.insert(pixels.end(), {shade, shade, shade, 255});
    }
    return Sprite::Of(Texture::FromPixels(Side, Side, std::move(pixels)));
}

// The number varies the row: odd ones are coral FW, even ones green MF, and the gauge shows number
// / 8, from 0.125 in the first row to full in the eighth. A longer list in BuildList would need
// another divisor here.
void BuildRow(Node& row, int number) {
    kit::MakeCard(row);
    row.SetSize({0, 88});
    kit::Thumbnail(row, "Icon").Dock(Anchor::Left, {72, 72}, {8, 0}).Colored(kit::Ice)->SetSprite(Checkerboard());
    kit::Chip(row, "Position", number % 2 ? "FW" : "MF", number % 2 ? kit::Coral : kit::Grass).Box(96, 14, 46, 24);
    kit::Label(row, "Name", kit::Heading.Sized(22), fmt::format("部員 {}", number)).Box(152, 10, 160, 32);
    kit::Label(row, "Stat", kit::Caption, "シュート").Box(96, 52, 68, 24);
    kit::Gauge(row, "Gauge").Box(168, 58, 160, 12)->SetValue(static_cast<float>(number) / 8);
    kit::ToneButton(row, "ButtonDetail", "詳細", Tone::Sky).Dock(Anchor::Right, {104, 52}, {16, 0});
}

// The tabs share the group on their row, and only the first year starts on. They have no handlers,
// so choosing one leaves the list as it is.
void BuildList(Node& screen) {
    const auto tabs = kit::Row(screen, "Tabs").Box(40, 68, 440, 44).With<ToggleGroup>();
    for (const int year : {1, 2, 3})
        kit::Tab(tabs, fmt::format("Tab{}", year), fmt::format("{}年", year), *tabs)->SetOn(year == 1);
    const auto list =
        kit::ScrollList(kit::Panel(screen, "Members").Box(24, 112, 520, 440), "List").Fill({14, 14, 6, 14});
    // Eight rows of 88 units come to 704, more than the 440 of the panel, so the list has
    // something to scroll.
    for (int number = 1; number <= 8; ++number) BuildRow(list->Content().AddChild("Row"), number);
}

void BuildControls(Node& panel) {
    kit::SectionTitle(panel, "Section", "設定").Box(16, 12, 200, 28);
    const Ref<Text> value = kit::Label(panel, "Value", kit::Strong, "0").Box(290, 44, 56, 44).RightAligned();
    const auto slider = kit::SliderBar(panel, "Slider").Box(12, 44, 280, 44);
    slider->SetRange(0, 100);
    slider->SetWholeNumbers(true);
    // The range and whole-number rule are set before the value, and the handler is added before it
    // too, so that the move to 40 can reach the label, which starts at 0.
    slider->OnValueChanged().Add({value, [value](float now) { value->SetText(fmt::format("{}", now)); }});
    slider->SetValue(40);

    // The two radio buttons join the row's group, while the checkbox is left out of it and keeps
    // its own state.
    const auto choices = kit::Row(panel, "Choices", 0).Box(16, 88, 340, 44).With<ToggleGroup>();
    kit::Checkbox(choices, "Check", "通知").Size(112, 44)->SetOn(true);
    kit::RadioButton(choices, "Slow", "遅い", *choices).Size(104, 44);
    kit::RadioButton(choices, "Fast", "速い", *choices).Size(104, 44)->SetOn(true);
    kit::Divider(panel).Box(16, 136, 340, 2);
    kit::Label(panel, "Rich", kit::Body, "<b>太字</b>と<i>斜体</i>、<color=yellow>注意</color>、<size=26>大</size>。")
        .Box(16, 144, 340, 40);

    const auto vertical =
        kit::Label(kit::Well(panel, "Well").Box(368, 12, 56, 172), "Vertical", kit::Strong, "「シュート！」")
            .Fill(4)
            .Centered();
    // The style is copied, changed and set back, so the label keeps the rest of its look and only
    // the direction of its text differs.
    TextStyle style = vertical->Style();
    style.vertical = true;
    vertical->SetStyle(style);
}

// Returns the dialog's root, built once and hidden. Both buttons merely hide it again, so it can
// be opened any number of times without being rebuilt.
Ref<Node> BuildDialog(Node& screen) {
    const Ref<Node> root = kit::Group(screen, "Dialog").Hidden();
    const auto dialog = kit::Dialog(*root, {420, 260}, "確認");
    kit::Label(dialog.content, "Text", kit::Body, "この部員を部室に\n呼びますか？").Fill().Centered();
    const Callback<> close{root, [root] { root->SetActive(false); }};
    kit::SecondaryButton(dialog.buttons, "ButtonFalse", "いいえ").OnClick(close);
    kit::PrimaryButton(dialog.buttons, "ButtonTrue", "はい").OnClick(close);
    return root;
}

void BuildButtons(Node& screen, Ref<Node> dialog) {
    const auto tiles = kit::Grid(screen, "Tiles", {.cellSize = {104, 88}, .spacing = {8, 8}}).Box(560, 280, 440, 88);
    kit::TileButton(tiles, "Practice", "sports_soccer", "練習", Tone::Grass);
    kit::TileButton(tiles, "Gacha", "redeem", "ガチャ", Tone::Coral);
    kit::TileButton(tiles, "Map", "favorite", "マップ", Tone::Pink);
    kit::Badge(kit::TileButton(tiles, "Post", "mail", "ポスト", Tone::Paper), "Badge", "5");

    const auto row = kit::Row(screen, "Buttons").Box(560, 380, 440, 52);
    // The lambda copies the handle, since it runs after this function and its parameters are gone.
    kit::PrimaryButton(row, "Open", "開く").OnClick({dialog, [dialog] { dialog->SetActive(true); }});
    kit::PrimaryButton(row, "Locked", "準備中")->SetInteractable(false);
    kit::IconButton(row, "Menu", "menu");
    kit::IconButton(row, "Back", "arrow_back", Tone::Navy);
}

void BuildOdds(Node& screen) {
    kit::Label(kit::Balloon(screen, "Balloon", Anchor::BottomLeft).Box(560, 448, 200, 64), "Line", kit::Strong,
               "監督、おはよう！")
        .Fill(12);
    const auto dark = kit::DarkPanel(screen, "Dark").Box(776, 448, 224, 104);
    kit::Spinner(dark, "Spinner").Box(12, 24, 56, 56);
    const auto pie = dark.GetNode().AddChild("Pie").Box(80, 28, 48, 48).With<Image>().Colored(kit::Sun);
    pie->SetFillFrom(FillFrom::Clockwise);
    pie->SetFillAmount(0.7f);
    const auto faded = dark.GetNode().AddChild("Faded").Box(144, 28, 64, 48).With<OpacityGroup>();
    faded->SetAlpha(0.6f);
    // The points lie around an origin in the middle: they span 56 by 36 units, which fits the 64
    // by 48 box.
    faded.With<Line>(std::vector<Vec2>{{-28, -16}, {-8, 12}, {8, -6}, {28, 20}}, 4.0f)
        ->SetOutline({{kit::Coral, Vec2(2)}});
    kit::Label(screen, "Outlined", kit::Heading.Outlined(), "KICK OFF!").Box(612, 520, 150, 36);
}

}  // namespace

void BuildGallery(Node& root) {
    Node& screen = Canvas::Create(root);
    kit::Wallpaper(screen);
    kit::HeaderBar(screen, "ギャラリー");
    kit::TextField(screen, "NameField", "監督の名前").Box(760, 6, 240, 44);
    const auto grade = kit::DropDownBox(screen, "Grade").Box(560, 6, 188, 44);
    grade->AddOptions({"1年生", "2年生", "3年生", "<color=#f2564d>監督</color>", "OB", "マネージャー", "コーチ"});
    BuildList(screen);
    BuildControls(kit::Panel(screen, "Controls").Box(560, 72, 440, 196));
    // The dialog is built as an argument, so it exists before the button that opens it is made.
    BuildButtons(screen, BuildDialog(screen));
    BuildOdds(screen);
}

}  // namespace Orvane::Testing
