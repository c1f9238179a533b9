/*
 * Gates animation sounds and an animator's start on the loading overlay, and shows the process's
 * memory on screen. IsUncovered is the shared test: PlayAnimationSound asks it afresh for each
 * sound, while AnimatorTrigger waits on it after each activation. AllocMem builds its display once
 * in OnCreate, and then enabling and disabling only switch that display on and off.
 */
#include "ui/widgets/animation_helpers.h"

#include <unistd.h>

#include <fstream>

#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/boot/boot_loader.h"
#include "core/loading/loading.h"
#include "engine/core/time.h"
#include "engine/widgets/camera.h"
#include "engine/widgets/text.h"
#include "kit/kit.h"

namespace Orvane::View {
namespace {

// Without a Loading instance the answer is no, so sounds stay silent and triggers keep waiting.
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
    // A sound that falls in a silent stretch is dropped, not played later.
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

namespace {

// Resident memory in megabytes, or a negative number where the system does not tell.
double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long size = 0, resident = 0;
    if (!(statm >> size >> resident)) return -1;
    // The kernel counts in pages: 25600 resident pages of 4096 bytes give 104.9 MB.
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

}  // namespace

void AllocMem::OnCreate() {
    const auto canvas = Canvas::CreateOverlay(GetNode(), "MemoryCanvas", kit::Order::Alert + 10);
    _display = &canvas.GetNode();
    // A reading, not a control: touches go through to what lies beneath.
    const auto pill = kit::DarkPanel(canvas, "MemoryPanel").Dock(Anchor::BottomLeft, {200, 30}, {8, 40});
    pill->SetBlocksPointer(false);
    _text = kit::Label(pill, "MemoryText", kit::Small.In(kit::White)).Fill().Centered();
    _text->SetBlocksPointer(false);
    // OnEnable does nothing until _display is set, so the first showing and reading have to happen
    // here.
    _display->SetActive(IsEnabled());
    if (IsEnabled()) Refresh();
}

void AllocMem::OnEnable() {
    if (!_display) return;
    _display->SetActive(true);
    Refresh();
}

void AllocMem::OnDisable() {
    if (_display) _display->SetActive(false);
}

void AllocMem::OnUpdate() {
    // _refreshedAt is set at the start of Refresh, so readings are at least a second apart.
    if (Time::Elapsed() - _refreshedAt >= 1) Refresh();
}

void AllocMem::Refresh() {
    _refreshedAt = Time::Elapsed();
    const double megabytes = ResidentMegabytes();
    if (_text) _text->SetText(megabytes < 0 ? "MEM -" : fmt::format("MEM {:.1f} MB", megabytes));
}

}  // namespace Orvane::View
