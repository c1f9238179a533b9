#include "features/manga/soccer_waza_scene.h"

#include "config/define.h"
#include "core/audio/audio_asset_manager.h"
#include "engine/widgets/camera.h"

namespace Orvane::View::Manga {

void SoccerMangaWazaInfo::Setup(int costumeId) {
    constexpr int CostumesPerChara = 10000;
    constexpr int64_t VoicesPerChara = 1000000, FirstWazaVoice = 130000;
    const int charaId = costumeId / CostumesPerChara;
    const int64_t voiceId = charaId * VoicesPerChara + FirstWazaVoice + costumeId % CostumesPerChara;
    const bool isVoiced = charaId > 0 && charaId < Define::MOB_CHARACTER_START_ID && std::in_range<int>(voiceId);
    _voiceId = isVoiced ? static_cast<int>(voiceId) : 0;
}

void SoccerMangaWazaInfo::OnAnimationEvent(const AnimationEvent& event) {
    if (event.name == "OnPlaySe") OnPlaySe(event.number);
    if (event.name == "OnPlayVoice") OnPlayVoice();
}

void SoccerMangaWazaInfo::OnPlaySe(int no) { StartRoutine(Core::AudioAssetManager::Instance()->LoadSE(no, true)); }

void SoccerMangaWazaInfo::OnPlayVoice() {
    if (_voiceId != 0) StartRoutine(Core::AudioAssetManager::Instance()->LoadVOICE(_voiceId, true));
}

SoccerWazaScene::SoccerWazaScene(Node& manga)
    : _manga(manga),
      _mangaAnimator(manga.Get<Animator>()),
      _cutArray(manga.FindAllInChildren<Canvas>()),
      _wazaInfo(manga.Find<SoccerMangaWazaInfo>()) {}

void SoccerWazaScene::Setup(Ref<Camera> camera, int costumeId) {
    for (const auto& canvas : _cutArray) canvas->SetCamera(camera);
    _costumeId = costumeId;
}

void SoccerWazaScene::Init() {
    _isPlayStart = false;
    _manga->SetActive(false);
}

void SoccerWazaScene::startSoccerMangaWaza(Animator& soccerAnimator, Callback<> wazaStartCall, Callback<> wazaEndCall) {
    startSoccerMangaWaza(std::move(wazaStartCall), std::move(wazaEndCall), 1);
    _soccerAnimator = soccerAnimator;
    _soccerAnimator->SetSpeed(0);
}

void SoccerWazaScene::startSoccerMangaWaza(Callback<> wazaStartCall, Callback<> wazaEndCall, float playSpeed) {
    if (_wazaInfo) _wazaInfo->Setup(_costumeId);
    wazaStartCall();
    _soccerAnimator = nullptr;
    _wazaEndCall = std::move(wazaEndCall);
    _isPlayStart = true;
    _mangaAnimator->SetSpeed(playSpeed);
    // Its name pops up far larger than it settles, and each size has glyphs of its own: they are made now, while it is
    // still hidden, rather than in the frames that first show them. Made earlier, they could be let go of by then.
    _mangaAnimator->RehearseEveryFrame();
    _manga->SetActive(true);
}

// The end callback comes last, since it may start the next showing.
void SoccerWazaScene::OnUpdate() {
    if (!_isPlayStart || _mangaAnimator->NormalizedTime() < 1) return;
    Init();
    if (_soccerAnimator) _soccerAnimator->SetSpeed(1);
    _wazaEndCall();
}

}  // namespace Orvane::View::Manga
