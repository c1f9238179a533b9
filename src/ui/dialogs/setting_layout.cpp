/*
 * Lays out the settings dialog as a column of cards: three volume channels, the text speed and the
 * notification switch. Build adds the rows from top to bottom and hands each to the code that
 * fills it. The widgets that change later are kept in members, which the view's other methods fill
 * with stored values before the dialog is shown. The click handlers are attached here, while the
 * sliders get their listeners only on opening.
 */
#include "kit/kit.h"
#include "ui/dialogs/setting_view.h"

namespace Orvane::View {
namespace {

constexpr float RowHeight = 64, SliderLeft = 200, SliderWidth = 340;

Node& AddRow(Node& content, std::string name, std::string icon, std::string caption) {
    // The place follows from the rows already there, so the order of the calls is the order on
    // screen: the first row stands at 0, the third at 2 * 72 = 144. The count must be read before
    // the card is added.
    const float top = static_cast<float>(content.ChildCount()) * (RowHeight + 8);
    const auto row = kit::Card(content, std::move(name)).FillTop(RowHeight, {0, top, 0, 0});
    kit::Icon(row, "Icon", std::move(icon), 28, kit::Sky).Dock(Anchor::Left, {28, 28}, {16, 0});
    kit::Label(row, "Caption", kit::Strong, std::move(caption)).FillLeft(140, {56, 0, 0, 0});
    return row;
}

}  // namespace

void SettingView::Build(Node& root) {
    root.SetActive(false);
    const auto dialog = kit::Dialog(root, {720, 512}, "設定");
    BuildChannel(AddRow(dialog.content, "BGM", "music_note", "BGM"), TypeBGM);
    BuildChannel(AddRow(dialog.content, "SE", "graphic_eq", "効果音"), TypeSE);
    BuildChannel(AddRow(dialog.content, "Voice", "record_voice_over", "ボイス"), TypeVOICE);
    BuildTextSpeed(AddRow(dialog.content, "TextSpeed", "chat", "テキスト速度"));

    const auto notification =
        kit::PlainButton(AddRow(dialog.content, "Notification", "notifications", "通知"), "ButtonNotification")
            .Dock(Anchor::Left, {SliderWidth, 48}, {SliderLeft + 8, 0})
            .OnClick({this, &SettingView::OnClickNotificationButton});
    const auto box =
        kit::Icon(notification, "Box", "check_box_outline_blank", 32, kit::Steel).Dock(Anchor::Left, {32, 32});
    // The mark is a child of the empty box and lies over it, so hiding the mark alone shows the
    // box unticked.
    _checkMarkNotificationObj = kit::Icon(box, "CheckMark", "check_box", 32, kit::Sky);
    kit::Label(notification, "Label", kit::Body, "プッシュ通知を受け取る").Fill({40, 0, 0, 0});

    kit::SecondaryButton(dialog.buttons, "ButtonCancel", "キャンセル")
        .Size(184, 52)
        .OnClick({this, &SettingView::OnClickCancelButton});
    kit::PrimaryButton(dialog.buttons, "ButtonSetting", "決定")
        .Size(184, 52)
        .OnClick({this, &SettingView::OnClickSettingButton});
}

// The type is also the index into the channels, and at() throws for one outside 0 to 2. Both mute
// buttons take the same place and call the same handler; SetMuteButton shows one of them at a
// time, and the handler decides by the volume.
void SettingView::BuildChannel(Node& row, int type) {
    const auto muteButton = [&](std::string name, std::string icon, kit::Tone tone) {
        return kit::IconButton(row, std::move(name), std::move(icon), tone)
            .Dock(Anchor::Right, {56, 48}, {8, 0})
            .OnClick({this, [this, type] { OnClickMuteButton(type); }});
    };
    Channel& channel = _channels.at(type);
    channel.slider = kit::SliderBar(row, "Slider").Dock(Anchor::Left, {SliderWidth, 48}, {SliderLeft, 0});
    channel.slider->SetRange(0, SoundMaxVolume);
    channel.muteText = kit::Label(row, "Muted", kit::Caption.Bold().In(kit::Coral), "ミュート")
                           .Dock(Anchor::Right, {68, 24}, {68, 0})
                           .Centered();
    channel.muteOnButton = muteButton("ButtonMuteOn", "volume_off", kit::Tone::Coral);
    channel.muteOffButton = muteButton("ButtonMuteOff", "volume_up", kit::Tone::Paper);
}

void SettingView::BuildTextSpeed(Node& row) {
    constexpr const char* Speeds[] = {"おそい", "ふつう", "はやい"};
    // The knob's middle travels from 200 + 14 = 214 to 540 - 14 = 526, so with three speeds the
    // stops lie 340 / 2 - 14 = 156 apart, at 214, 370 and 526. The step divides by two because
    // there are three labels; another number of speeds needs another divisor.
    constexpr float KnobRadius = 14, Step = SliderWidth / 2 - KnobRadius, LabelWidth = 64;
    _sliderTextSetting = kit::SliderBar(row, "Slider").Box(SliderLeft, 0, SliderWidth, 44);
    _sliderTextSetting->SetWholeNumbers(true);
    _sliderTextSetting->SetRange(0, std::size(Speeds) - 1);
    for (float middle = SliderLeft + KnobRadius; const char* speed : Speeds) {
        kit::Label(row, "Speed", kit::Caption, speed).Box(middle - LabelWidth / 2, 38, LabelWidth, 22).Centered();
        middle += Step;
    }
}

}  // namespace Orvane::View
