/*
 * Fills the detail panel for a selected square and acts on its button. A derived class fills the
 * condition rows and then calls Show, which keeps the square and its opened state for the later
 * click. OnClickUnlockButton uses these to ask for the opening, play a scenario or step through
 * the square's voices. Only one voice load runs at a time, and hiding the panel silences the
 * voice.
 */
#include "features/bondmap/map/orvane_map_detail_base_view.h"

#include "base/strings.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "engine/text/text_layout.h"
#include "features/bondmap/map/orvane_map_condition.h"
#include "features/bondmap/map/orvane_map_detail.h"
#include "kit/kit.h"

namespace Orvane::View::BondMap {

using Halvery::AudioManager;

namespace {

constexpr float TitleSize = 18, SmallestTitleSize = 13;

// A long title is set smaller rather than broken under the close button.
void ShowTitle(Text& title, std::string text) {
    title.SetText(std::move(text));
    // Starts from 18 for every title, as the one before may have left a smaller size. The first
    // size that fits on one line is kept; if none does, the text stays at 13.
    for (float size = TitleSize; size >= SmallestTitleSize; --size) {
        title.SetFontSize(size);
        if (title.Laid().LineCount() <= 1) return;
    }
}

}  // namespace

void OrvaneMapUnlockCondition::UpdateUnlockCondition(bool isUnlock, std::string detailText) {
    SetActive(true);
    _checkMarkImage->SetActive(isUnlock);
    _unlockConditionClearText->SetActive(isUnlock);
    _unlockConditionDetail->SetText(std::move(detailText));
}

// `describe` is called only for a real condition, so it need not handle 0 or the coming-soon
// value. The result is `isUnlock` unchanged even when the row is hidden.
bool OrvaneMapUnlockCondition::Show(int value, bool isUnlock, const std::function<std::string()>& describe) {
    if (value == 0) {
        SetActive(false);
    } else if (value == OrvaneMapCondition::CommingSoonValue) {
        UpdateUnlockCondition(false, "Coming Soon!");
    } else {
        UpdateUnlockCondition(isUnlock, describe());
    }
    return isUnlock;
}

void OrvaneMapDetailBaseView::SetOnClose(Callback<> onClose) { _closeButton->OnClick().Set(std::move(onClose)); }

void OrvaneMapDetailBaseView::SetCloseButtonInteractable(bool isInteractable) {
    _closeButton->SetInteractable(isInteractable);
}

const Node& OrvaneMapDetailBaseView::UnlockButton() const { return _unlockButton->GetNode(); }

Vec3 OrvaneMapDetailBaseView::GetUnlockButtonPosition() const { return _unlockButton->GetNode().WorldPosition(); }

void OrvaneMapDetailBaseView::Show(const MapSquareRecord& square, const Offer& offer) {
    _square = square;
    _isOpened = offer.isOpened;
    // One before the first voice, so that the next press begins the new square's list at index 0.
    _playVoiceIndex = -1;
    // A load for the previous square would otherwise make PlayVoice ignore presses on this one.
    _voiceLoad.Stop();

    const auto sprites = OrvaneMapSpriteManager::Instance();
    _baseImage->SetSprite(offer.isOpened ? sprites->GetMainNodeOpen() : sprites->GetMainNodeChara());
    sprites->ShowIcon(_nodeImage, square, offer.isOpened);
    ShowTitle(*_titleText, OrvaneMapDetail::GetSpaceKindTitle(square.space_kind, square.space_effect));
    _detailText->SetText(offer.detail);
    // Reads which rows are active right now, which is why they must be filled before this call.
    _noConditionText->SetActive(std::ranges::none_of(_conditions->Children(), &Node::IsActiveSelf));
    _consumeText->SetText(offer.cost);
    _warningText->SetActive(!offer.isSelectable);
    ShowButton(offer);
}

void OrvaneMapDetailBaseView::ShowButton(const Offer& offer) {
    // Once opened, such a square gets the ordinary button back. The cost shows only for a closed
    // square that the user opens by hand.
    const bool isAutomatic = !offer.isOpened && offer.opensByItself;
    _automaticText->SetActive(isAutomatic);
    _unlockButton->SetActive(!isAutomatic);
    _cost->SetActive(!offer.isOpened && !isAutomatic);

    const auto label = [&](const char* text, kit::Tone tone, bool isInteractable) {
        kit::LabelOf(*_unlockButton).SetText(text);
        kit::SetTone(*_unlockButton, tone);
        _unlockButton->SetInteractable(isInteractable);
    };
    // Too few points do not disable the button; that case is left to RequestOpen.
    if (!offer.isOpened) return label("開放する", kit::Tone::Sun, offer.isSelectable && offer.areConditionsMet);
    if (_square.space_kind == OrvaneMapSpaceKind::Scenario) return label("シナリオ再生", kit::Tone::Pink, true);
    if (_square.space_kind == OrvaneMapSpaceKind::Voice && offer.playsVoices)
        return label("ボイス再生", kit::Tone::Sky, true);
    label("開放済み", kit::Tone::Paper, false);
}

// The kinds are tested again because one button serves them all. An opened square of another kind
// does nothing beyond the sound.
void OrvaneMapDetailBaseView::OnClickUnlockButton() {
    PlaySE(DefineSE::CONFIRM);
    if (!_isOpened) return RequestOpen();
    if (_square.space_kind == OrvaneMapSpaceKind::Scenario) PlayScenario(ParseInt(_square.space_effect));
    if (_square.space_kind == OrvaneMapSpaceKind::Voice) PlayVoice();
}

void OrvaneMapDetailBaseView::PlayVoice() {
    // Presses are ignored while a voice is still loading, so the index does not run ahead.
    if (_voiceLoad) return;
    StopVoice();
    const auto voiceIds = Split(_square.space_effect, ',');
    // Steps through the list and wraps around: with three ids the index goes 0, 1, 2 and back to
    // 0.
    _playVoiceIndex = (_playVoiceIndex + 1) % std::ssize(voiceIds);
    const int voiceId = ParseInt(voiceIds.at(_playVoiceIndex));
    // Noted before the voice is played or loaded, so that StopVoice knows it in both cases.
    _lastVoiceId = voiceId;
    if (AudioManager::Instance()->IsEntryVOICE(voiceId)) return AudioManager::Instance()->PlayVOICE(voiceId);
    _voiceLoad = StartRoutine(LoadVoice(voiceId));
}

Routine OrvaneMapDetailBaseView::LoadVoice(int voiceId) {
    return Core::AudioAssetManager::Instance()->LoadVOICE(voiceId, true);
}

// Stops only the voice this panel last asked for, and only if it is playing. It tolerates a
// missing audio manager, and the id is forgotten in any case, so a second call does nothing.
void OrvaneMapDetailBaseView::StopVoice() {
    const auto audio = AudioManager::Instance();
    if (_lastVoiceId && audio && audio->IsPlayingVOICE(*_lastVoiceId)) audio->StopVOICE(*_lastVoiceId);
    _lastVoiceId.reset();
}

// Closing the panel deactivates its node, and this is how the voice ends with it.
void OrvaneMapDetailBaseView::OnDisable() { StopVoice(); }

}  // namespace Orvane::View::BondMap
