/*
 * Fills the sound page's lists, plays the chosen cue and applies the category volumes. InitView
 * builds the option texts from the audio definitions, the character table and VoiceKindRanges. The
 * play handlers read the chosen text back and turn it into a number or a voice kind for
 * AudioAssetManager, so the option format and the parsing have to change together. The slider and
 * the step buttons both go through OnValueChangedVolume, which updates AudioManager and the
 * percent text.
 */
#include "features/debug/debug_sound_page.h"

#include "base/strings.h"
#include "config/define_audio.h"
#include "config/preference_key.h"
#include "core/audio/audio_asset_manager.h"
#include "domain/common/sources.h"
#include "engine/widgets/drop_down.h"
#include "engine/widgets/slider.h"
#include "engine/widgets/text.h"
#include "foundation/audio/audio_manager.h"
#include "foundation/preference_store.h"
#include "master/tables/chara_tables.h"

namespace Orvane::Scene {
namespace {

using Core::AudioAssetManager;
using Halvery::AudioManager;
using Halvery::AudioTypeEnum;

// The members whose voices there are: ids 1 to 18.
constexpr int FirstVoicedChara = 1, LastVoicedChara = 18;

// The voice kinds: for each row, every second number with every third number.
struct VoiceKindRange {
    // Both ends of a range are included, so 0 to 0 stands for the single number 0.
    int first, secondFrom, secondTo, thirdFrom, thirdTo;
};
// The rows have to stay sorted by first and then by second number, since VoiceKinds keeps their
// order. The row {2, 1, 19, 0, 1} gives 19 * 2 = 38 kinds, from 02_01_00 to 02_19_01.
constexpr VoiceKindRange VoiceKindRanges[] = {{0, 0, 0, 0, 0},   {1, 0, 0, 0, 2},  {2, 0, 0, 0, 7},  {2, 1, 19, 0, 1},
                                              {2, 20, 20, 0, 0}, {3, 0, 0, 0, 3},  {4, 0, 0, 0, 1},  {5, 0, 0, 0, 12},
                                              {6, 1, 20, 0, 0},  {7, 0, 0, 0, 2},  {8, 0, 0, 0, 0},  {9, 0, 18, 0, 2},
                                              {10, 0, 18, 0, 2}, {11, 0, 0, 0, 2}, {12, 0, 0, 0, 2}, {13, 0, 0, 0, 3},
                                              {13, 1, 12, 0, 1}, {14, 0, 0, 0, 2}, {15, 0, 0, 0, 2}};

const char* PreferenceOf(AudioTypeEnum type) {
    switch (type) {
        case AudioTypeEnum::BGM: return PreferenceKey::BGM_VOLUME;
        case AudioTypeEnum::SE: return PreferenceKey::SE_VOLUME;
        case AudioTypeEnum::VOICE: return PreferenceKey::VOICE_VOLUME;
    }
    // Reached for a value outside the three cases, which then shares the BGM key.
    return PreferenceKey::BGM_VOLUME;
}

// Returns the text of the chosen option, or an empty string when the index lies outside the list,
// as it does when there are no options. The play handlers take the empty text as no choice.
std::string Shown(const DropDown& dropdown) {
    const auto& options = dropdown.Options();
    if (dropdown.Value() < 0 || dropdown.Value() >= static_cast<int>(options.size())) return {};
    return options[dropdown.Value()];
}

}  // namespace

void DebugMenuSoundVolumeView::Initialize(AudioTypeEnum type) {
    // The category is set before the slider, because OnValueChangedVolume sends the volume to
    // whatever category _type holds.
    _type = type;
    const char* key = PreferenceOf(type);
    if (PreferenceStore::HasKey(key)) _slider->SetValue(PreferenceStore::GetFloat(key));
    // Called directly so that the volume and the text are also applied when nothing is stored and
    // the slider was not touched.
    OnValueChangedVolume();
}

float DebugMenuSoundVolumeView::Volume() const { return _slider->Value(); }

void DebugMenuSoundVolumeView::OnValueChangedVolume() {
    AudioManager::Instance()->ControlCategoryVolume(_type, _slider->Value());
    // The slider runs from 0 to 1, so 0.55 is shown as 55.0％.
    _volumeText->SetText(fmt::format("{:.1f}％", _slider->Value() * 100));
}

// Moves the slider by a fraction of its range, so 0.1 means ten percent. The new value is read
// back from the slider, so a limit that the slider applies also holds for the volume and the text.
void DebugMenuSoundVolumeView::Step(float amount) {
    _slider->SetValue(_slider->Value() + amount);
    OnValueChangedVolume();
}

void DebugMenuSound::InitView(Ref<DebugMenuScene> root) {
    DebugMenuViewBase::InitView(std::move(root));
    _selectBGMDropdown->ClearOptions();
    _selectBGMDropdown->AddOptions(GenerateOptionDataList("bgm", DefineBGM::All));
    _selectBGMDropdown->SetValue(0);
    _selectBGMDropdown->RefreshShownValue();
    _selectSEDropdown->ClearOptions();
    _selectSEDropdown->AddOptions(GenerateOptionDataList("se", DefineSE::All));
    _selectSEDropdown->SetValue(0);
    _selectSEDropdown->RefreshShownValue();

    // The names have to be collected before the options are made from them, and their order in
    // _charaNameDic is the order of the list.
    InitializeCharaNameDictionary();
    _selectVOICECharaDropdown->ClearOptions();
    for (const auto& [name, id] : _charaNameDic) _selectVOICECharaDropdown->AddOption(name);
    _selectVOICECharaDropdown->SetValue(0);
    _selectVOICECharaDropdown->RefreshShownValue();

    InitializeVoiceDefineList();
    _selectVOICEDropdown->ClearOptions();
    _selectVOICEDropdown->AddOptions(GenerateOptionDataListToVoice());
    _selectVOICEDropdown->SetValue(0);
    _selectVOICEDropdown->RefreshShownValue();

    _bgmVolumeView->Initialize(AudioTypeEnum::BGM);
    _seVolumeView->Initialize(AudioTypeEnum::SE);
    _voiceVolumeView->Initialize(AudioTypeEnum::VOICE);
}

std::vector<std::string> DebugMenuSound::GenerateOptionDataList(std::string_view name, std::span<const int> numbers) {
    std::vector<std::string> options;
    // The number is padded to four digits, so 12 becomes bgm_0012, and a longer number keeps all
    // its digits. NumberOf parses this form back.
    for (const int number : numbers) options.push_back(fmt::format("{}_{:04}", name, number));
    return options;
}

std::vector<std::string> DebugMenuSound::GenerateOptionDataListToVoice() const { return _defineVoiceList; }

void DebugMenuSound::InitializeCharaNameDictionary() {
    _charaNameDic.clear();
    const auto& charas = *Domain::Tables().MasterChara();
    for (int id = FirstVoicedChara; id <= LastVoicedChara; ++id) {
        // A character that the table lacks is listed under its id as text, so the list has 18
        // entries either way.
        const auto chara = charas.TryFind(id);
        _charaNameDic.emplace_back(chara ? chara->Name : std::to_string(id), id);
    }
}

void DebugMenuSound::InitializeVoiceDefineList() { _defineVoiceList = VoiceKinds(); }

std::vector<std::string> DebugMenuSound::VoiceKinds() {
    std::vector<std::string> kinds;
    for (const auto& range : VoiceKindRanges)
        for (int second = range.secondFrom; second <= range.secondTo; ++second)
            for (int third = range.thirdFrom; third <= range.thirdTo; ++third)
                kinds.push_back(fmt::format("{:02}_{:02}_{:02}", range.first, second, third));
    return kinds;
}

// Parses what follows the first underscore: bgm_0012 leaves 0012 and so gives 12. A text without
// an underscore, such as the empty one for no choice, gives no number.
std::optional<int> DebugMenuSound::NumberOf(const DropDown& dropdown) {
    const std::string text = Shown(dropdown);
    const size_t underscore = text.find('_');
    if (underscore == std::string::npos) return std::nullopt;
    return TryParseInt(std::string_view(text).substr(underscore + 1));
}

void DebugMenuSound::OnButtonPlayBGM() {
    const auto number = NumberOf(*_selectBGMDropdown);
    if (!number) return;
    // The music stops before the cue table is asked, so choosing an unknown number still ends what
    // was playing.
    AudioManager::Instance()->StopAllBGM();
    // A number that the cue table does not know plays nothing.
    if (AudioAssetManager::GetCueSheetNameListBGM({*number}).empty()) return;
    StartRoutine(AudioAssetManager::Instance()->LoadBGM(*number, true));
}

void DebugMenuSound::OnButtonPlaySE() {
    const auto number = NumberOf(*_selectSEDropdown);
    // Unlike the music, effects that are already playing are not stopped first.
    if (!number || AudioAssetManager::GetCueSheetNameListSE({*number}).empty()) return;
    StartRoutine(AudioAssetManager::Instance()->LoadSE(*number, true));
}

void DebugMenuSound::OnButtonPlayVOICE() {
    const std::string chara = Shown(*_selectVOICECharaDropdown);
    // The shown name leads back to the id and the first match counts, so the names in the list
    // have to be distinct.
    const auto entry = std::ranges::find(_charaNameDic, chara, &std::pair<std::string, int>::first);
    // The loader gets the kind without its underscores: 02_01_00 becomes 020100.
    const std::string kind = ReplaceAll(Shown(*_selectVOICEDropdown), "_", "");
    if (entry == _charaNameDic.end() || kind.empty()) return;
    // The loader plays nothing for a voice that its table does not know.
    StartRoutine(AudioAssetManager::Instance()->LoadVOICE(entry->second, kind, true));
}

}  // namespace Orvane::Scene
