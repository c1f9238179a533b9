/*
 * Runs the settings dialog between the stored user configuration, the sliders and the server.
 * ShowWindowView copies the stored values into the widgets; from then on a moved volume slider
 * changes the audio category at once, while the configuration stays as it was. Confirming sends
 * the widgets' values, and Store writes the reply to the configuration and the preferences.
 * Cancelling sets the audio categories back to the stored volumes. Build must have run before the
 * first opening.
 */
#include "ui/dialogs/setting_view.h"

#include "api/account.h"
#include "core/advertise/advertise.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "domain/global_data.h"
#include "domain/user/account.h"
#include "engine/widgets/input.h"
#include "engine/widgets/slider.h"
#include "foundation/preference_store.h"

namespace Orvane::View {
namespace {

using Halvery::AudioManager;

constexpr int Types[] = {SettingView::TypeBGM, SettingView::TypeSE, SettingView::TypeVOICE};
constexpr int SampleVoiceCharaId = 1;

Shared<Domain::UserConfig> StoredConfig() { return Domain::GlobalData::Instance()->UserConfig(); }

float StoredVolume(int type) {
    const auto config = StoredConfig();
    // The order of the array must match TypeBGM, TypeSE and TypeVOICE, which index it.
    return std::array{config->bgmVolume(), config->seVolume(), config->voiceVolume()}.at(type);
}

void ControlVolume(int type, float volume) {
    AudioManager::Instance()->ControlCategoryVolume(static_cast<Halvery::AudioTypeEnum>(type), volume);
}

// Rounds by way of whole thousandths: 1.23456 becomes 1234.56, then 1235, then 1.235.
float ToThreeDecimals(float volume) { return static_cast<float>(std::nearbyint(volume * 1000.0) / 1000); }

// The configuration takes its values from the reply. The notification preference and the offer
// wall take the value that was sent, which the caller passes along.
void Store(const WebAPI::UserConfigResponse& reply, int isNotification) {
    const auto config = StoredConfig();
    config->SetBgmVolume(reply.bgmVolume);
    config->SetSeVolume(reply.seVolume);
    config->SetVoiceVolume(reply.voiceVolume);
    config->SetIsNotification(reply.isNotification);
    config->SetTextSpeed(reply.textSpeed);
    config->SetIsAdvSkip(reply.isAdvSkip);
    config->SetIsAdvAuto(reply.isAdvAuto);

    PreferenceStore::SetFloat(PreferenceKey::BGM_VOLUME, reply.bgmVolume);
    PreferenceStore::SetFloat(PreferenceKey::SE_VOLUME, reply.seVolume);
    PreferenceStore::SetFloat(PreferenceKey::VOICE_VOLUME, reply.voiceVolume);
    PreferenceStore::SetInt(PreferenceKey::IS_NOTIFICATION, isNotification);
    PreferenceStore::Save();
    AdvertiseOfferWall::GetInstance()->SetPushNotificationEnable(isNotification > 0);
}

}  // namespace

void SettingView::ShowWindowView() {
    SetSliderVolume();
    _isNotification = StoredConfig()->isNotification();
    _checkMarkNotificationObj->SetActive(_isNotification > 0);
    // The listener goes before the value is set, so that opening makes no selection sound, and it
    // is added anew afterwards, so that repeated openings do not pile up listeners.
    _sliderTextSetting->OnValueChanged().Clear();
    _sliderTextSetting->SetValue(static_cast<float>(StoredConfig()->textSpeed()));
    _sliderTextSetting->OnValueChanged().Add({this, [] { PlaySE(DefineSE::NUM_SELECTION); }});
    SetActive(true);
}

void SettingView::SetSliderVolume() {
    for (const int type : Types) {
        Channel& channel = _channels.at(type);
        channel.slider->SetValue(StoredVolume(type));
        // With the sampled volume equal to the shown one, a release of the pointer right after
        // opening plays no sample.
        channel.nowVolume = channel.sampledVolume = Volume(type);
        SetMuteButton(type);
        channel.slider->OnValueChanged().Set({this, [this, type] { ValueChangeCheck(type); }});
    }
}

float SettingView::Volume(int type) const { return _channels.at(type).slider->Value(); }

void SettingView::SetMuteButton(int type) {
    const Channel& channel = _channels.at(type);
    const bool isMuted = Volume(type) <= 0;
    channel.muteOnButton->SetActive(isMuted);
    channel.muteText->SetActive(isMuted);
    channel.muteOffButton->SetActive(!isMuted);
}

void SettingView::ValueChangeCheck(int type) {
    SetMuteButton(type);
    ControlVolume(type, Volume(type));
}

// Only the slider is moved here; its listener, ValueChangeCheck, then swaps the buttons and sets
// the audio. Muting at 1.4 keeps 1.4 for the next press. Dragging to zero keeps nothing: opened at
// 0.8, dragged to 1.5 and then to 0, the channel returns to 0.8.
void SettingView::OnClickMuteButton(int type) {
    Channel& channel = _channels.at(type);
    if (Volume(type) > 0) {
        channel.nowVolume = Volume(type);
        channel.slider->SetValue(0);
    } else {
        // A channel that was silent on opening has no volume to return to.
        channel.slider->SetValue(channel.nowVolume > 0 ? channel.nowVolume : SoundMaxVolume / 2);
    }
}

void SettingView::OnUpdate() {
    // Samples wait for the release, so a drag gives one sound at its final volume and not a stream
    // of them.
    if (!Input::WentUp()) return;
    if (TakeChangeToSample(TypeSE)) PlaySE(DefineSE::CONFIRM);
    if (TakeChangeToSample(TypeVOICE)) {
        // A sample that is still speaking is cut off, so that two do not overlap.
        AudioManager::Instance()->StopAllVOICE();
        StartRoutine(
            Core::AudioAssetManager::Instance()->LoadVOICE(SampleVoiceCharaId, DefineVoiceChara::TITLE_CALL, true));
    }
}

// Notes the current volume as sampled and tells whether it differs from the one before. Going from
// 0.5 to 0.8 gives true once; the next release at 0.8 gives false.
bool SettingView::TakeChangeToSample(int type) {
    return std::exchange(_channels.at(type).sampledVolume, Volume(type)) != Volume(type);
}

void SettingView::OnClickNotificationButton() {
    PlaySE(DefineSE::CONFIRM);
    _isNotification = _isNotification < 1 ? 1 : 0;
    _checkMarkNotificationObj->SetActive(_isNotification > 0);
}

void SettingView::OnClickSettingButton() {
    PlaySE(DefineSE::CONFIRM);
    RequestUserConfigAPI();
}

// The request carries the whole configuration, so the two story flags, which this dialog does not
// edit, are sent as they are stored. The notification value is captured by value, because the
// player can still toggle it before the reply arrives.
void SettingView::RequestUserConfigAPI() {
    WebAPI::Send<WebAPI::UserConfigAPI>(
        {.bgmVolume = ToThreeDecimals(Volume(TypeBGM)),
         .seVolume = ToThreeDecimals(Volume(TypeSE)),
         .voiceVolume = ToThreeDecimals(Volume(TypeVOICE)),
         .isNotification = _isNotification,
         .textSpeed = static_cast<int>(_sliderTextSetting->Value()),
         .isAdvSkip = StoredConfig()->isAdvSkip(),
         .isAdvAuto = StoredConfig()->isAdvAuto()},
        [isNotification = _isNotification](const auto& reply) { Store(reply, isNotification); },
        {this, [this] { SetActive(false); }});
}

// The order matters: samples stop first, or the cancel sound would be stopped with them, and the
// stored volumes return before that sound plays. The sliders keep their places until
// ShowWindowView sets them again.
void SettingView::OnClickCancelButton() {
    AudioManager::Instance()->StopAllSE();
    AudioManager::Instance()->StopAllVOICE();
    for (const int type : Types) ControlVolume(type, StoredVolume(type));
    PlaySE(DefineSE::CANCEL);
    SetActive(false);
}

}  // namespace Orvane::View
