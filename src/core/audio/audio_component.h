// Gives a button, or anything else that can be pressed, its sounds without code: they play when a tap is released.
#pragma once

#include "engine/widgets/pointer.h"

namespace Orvane::Core {

// A cue plays when its toggle is set and its number is above 0.
class AudioComponent : public Component, public PointerHandler {
public:
    bool ToggleBGM() const { return _bgmToggle; }
    void SetToggleBGM(bool toggle) { _bgmToggle = toggle; }
    int BGMID() const { return _bgmId; }
    void SetBGMID(int id) { _bgmId = id; }

    bool ToggleSE() const { return _seToggle; }
    void SetToggleSE(bool toggle) { _seToggle = toggle; }
    int SEID() const { return _seId; }
    void SetSEID(int id) { _seId = id; }
    void SetSE(int seId, bool seToggle);

    bool ToggleVOICE() const { return _voiceToggle; }
    void SetToggleVOICE(bool toggle) { _voiceToggle = toggle; }
    int VOICEID() const { return _voiceId; }
    void SetVOICEID(int id) { _voiceId = id; }
    int VoiceCharaId() const { return _voiceCharaId; }
    void SetVoiceCharaId(int id) { _voiceCharaId = id; }

    bool Takes(PointerAction action, const PointerEvent&) const override { return action == PointerAction::Up; }
    void Handle(PointerAction action, const PointerEvent& event) override;

private:
    bool _bgmToggle = false, _seToggle = false, _voiceToggle = false;
    int _bgmId = 0, _seId = 0, _voiceId = 0;
    int _voiceCharaId = 0;
};

}  // namespace Orvane::Core
