// The overlay's sound page: any music, effect or member voice by number, and the volume of each category. It works on
// the client alone.
#pragma once

#include "features/debug/debug_menu_scene.h"
#include "foundation/audio/audio_wrapper.h"

namespace Orvane::Scene {

// A category's volume: a slider, its value in percent, and buttons that move it by one or ten percent.
class DebugMenuSoundVolumeView : public ViewComponent {
public:
    void Build(Node& root, std::string caption);

    // Starts from the stored volume of the category, or else from the slider's own value, and applies it.
    void Initialize(Halvery::AudioTypeEnum type);
    void OnValueChangedVolume();
    void OnButtonPlusOne() { Step(0.01f); }
    void OnButtonPlusTen() { Step(0.1f); }
    void OnButtonMinusOne() { Step(-0.01f); }
    void OnButtonMinusTen() { Step(-0.1f); }

    float Volume() const;

private:
    void Step(float amount);

    Ref<Slider> _slider;
    Ref<Text> _volumeText;
    Halvery::AudioTypeEnum _type = Halvery::AudioTypeEnum::BGM;
};

class DebugMenuSound : public DebugMenuViewBase {
public:
    void Build(Node& root);
    void InitView(Ref<DebugMenuScene> root) override;

    void OnButtonPlayBGM();
    void OnButtonPlaySE();
    void OnButtonPlayVOICE();

    // Loading stops when the page is hidden, since its routines end with it: a cue whose sheet had not loaded by
    // then never plays.

    // "00_00_00" and the rest, in ascending order.
    static std::vector<std::string> VoiceKinds();

private:
    static std::vector<std::string> GenerateOptionDataList(std::string_view name, std::span<const int> numbers);
    std::vector<std::string> GenerateOptionDataListToVoice() const;
    void InitializeCharaNameDictionary();
    void InitializeVoiceDefineList();
    // The cue number of an option "bgm_0012", or none.
    static std::optional<int> NumberOf(const DropDown& dropdown);

    Ref<DropDown> _selectBGMDropdown, _selectSEDropdown;
    Ref<DropDown> _selectVOICECharaDropdown, _selectVOICEDropdown;
    Ref<DebugMenuSoundVolumeView> _bgmVolumeView, _seVolumeView, _voiceVolumeView;
    std::vector<std::pair<std::string, int>> _charaNameDic;
    std::vector<std::string> _defineVoiceList;
};

}  // namespace Orvane::Scene
