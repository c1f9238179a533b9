/*
 * Lays out the sound page of the debug menu at fixed coordinates and ties its widgets to their
 * handlers. DebugMenuSound::Build places the drop-downs and play buttons in two rows and then
 * creates three volume rows, whose own Build adds the caption, slider, value text and step
 * buttons. No options are added here and the sliders stand at 1. InitView fills the lists and
 * starts the volume rows, so Build has to run before it.
 */
#include "features/debug/debug_sound_page.h"
#include "kit/kit.h"

namespace Orvane::Scene {
namespace {

constexpr float RowHeight = 48, RowStep = 60;

Built<Button> Command(Node& parent, std::string name, std::string label, float left, float top, float width) {
    return kit::ToneButton(parent, std::move(name), std::move(label), kit::Tone::Sky).Box(left, top, width, RowHeight);
}

}  // namespace

void DebugMenuSoundVolumeView::Build(Node& root, std::string caption) {
    kit::Label(root, "Caption", kit::Strong, std::move(caption)).Box(0, 0, 90, RowHeight);
    _slider = kit::SliderBar(root, "Slider").Box(96, 2, 300, 44);
    _slider->SetRange(0, 1);
    // The starting value is set before the handler is attached, so setting it does not call
    // OnValueChangedVolume while the category is still the default.
    _slider->SetValue(1);
    _slider->OnValueChanged().Add({this, &DebugMenuSoundVolumeView::OnValueChangedVolume});
    _volumeText = kit::Label(root, "VolumeText", kit::Strong).Box(404, 0, 110, RowHeight);
    const std::pair<const char*, void (DebugMenuSoundVolumeView::*)()> buttons[] = {
        {"-10", &DebugMenuSoundVolumeView::OnButtonMinusTen},
        {"-1", &DebugMenuSoundVolumeView::OnButtonMinusOne},
        {"+1", &DebugMenuSoundVolumeView::OnButtonPlusOne},
        {"+10", &DebugMenuSoundVolumeView::OnButtonPlusTen}};
    // The buttons start at 520, 618, 716 and 814; the last one ends at 814 + 90 = 904, within the
    // row's width of 912.
    for (float left = 520; const auto& [label, handler] : buttons) {
        Command(root, fmt::format("Button{}", label), label, left, 0, 90).OnClick({this, handler});
        left += 98;
    }
}

void DebugMenuSound::Build(Node& root) {
    Place(root).Fill();
    _selectBGMDropdown = kit::DropDownBox(root, "SelectBGMDropdown").Box(0, 0, 220, RowHeight);
    Command(root, "ButtonPlayBGM", "BGM再生", 228, 0, 150).OnClick({this, &DebugMenuSound::OnButtonPlayBGM});
    _selectSEDropdown = kit::DropDownBox(root, "SelectSEDropdown").Box(400, 0, 220, RowHeight);
    Command(root, "ButtonPlaySE", "SE再生", 628, 0, 150).OnClick({this, &DebugMenuSound::OnButtonPlaySE});
    _selectVOICECharaDropdown = kit::DropDownBox(root, "SelectVOICECharaDropdown").Box(0, RowStep, 220, RowHeight);
    _selectVOICEDropdown = kit::DropDownBox(root, "SelectVOICEDropdown").Box(228, RowStep, 220, RowHeight);
    Command(root, "ButtonPlayVOICE", "ボイス再生", 456, RowStep, 150)
        .OnClick({this, &DebugMenuSound::OnButtonPlayVOICE});

    const auto volume = [&](const char* name, const char* caption, float top) {
        return Ref<DebugMenuSoundVolumeView>(
            &*root.Create<DebugMenuSoundVolumeView>(name, std::string(caption)).Box(0, top, 912, RowHeight));
    };
    // The factors put the rows at 150, 210 and 270, which leaves a gap below the voice row, which
    // ends at 60 + 48 = 108.
    _bgmVolumeView = volume("BGMVolumeView", "BGM", 2.5f * RowStep);
    _seVolumeView = volume("SEVolumeView", "SE", 3.5f * RowStep);
    _voiceVolumeView = volume("VOICEVolumeView", "VOICE", 4.5f * RowStep);
}

}  // namespace Orvane::Scene
