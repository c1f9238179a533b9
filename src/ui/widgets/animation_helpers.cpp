#include "ui/widgets/animation_helpers.h"

#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/boot/boot_loader.h"
#include "core/loading/loading.h"

namespace Orvane::View {
namespace {

bool IsUncovered() {
    const auto loading = Core::Loading::Instance();
    return loading && !loading->IsLoading();
}

}  // namespace

bool PlayAnimationSound::IsAudible() const {
    const auto boot = Core::BootLoader::Instance();
    return _isPlaySound || (boot && boot->IsReady() && IsUncovered());
}

void PlayAnimationSound::PlaySE(int se) {
    if (IsAudible()) Orvane::PlaySE(se);
}

void PlayAnimationSound::PlayVoice(int voice) {
    if (IsAudible()) Halvery::AudioManager::Instance()->PlayVOICE(voice);
}

void PlayAnimationSound::LoadVoice(int voice) {
    StartRoutine(Core::AudioAssetManager::Instance()->LoadVOICE(voice, false));
}

void PlayAnimationSound::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "PlaySE") PlaySE(event.number);
    if (event.name == "PlayVoice") PlayVoice(event.number);
    if (event.name == "LoadVoice") LoadVoice(event.number);
}

void AnimatorTrigger::OnEnable() { _waiting = StartRoutine(SetWhenUncovered()); }

Routine AnimatorTrigger::SetWhenUncovered() {
    co_await Until(IsUncovered);
    GetNode().Get<Animator>().SetBool(_animatinStartTriggerName, true);
}

}  // namespace Orvane::View
