/*
 * Puts one or two members in the room, gives each a set of lines and lets the one touched last
 * speak. Initialize picks the members and shows a first line in silence; LoadAsset must come after
 * it, since it loads pictures for speakers that have lines. From then on a touch goes through
 * Touch, Speak and PlayCharaVoiceCoroutine, which loads the voice and then changes the balloon.
 * _target says whose turn it is, and _playedVoice keeps a touch from starting another line while
 * one is still loading.
 */
#include "features/clubroom/hub/clubroom_chara_view.h"

#include "core/audio/audio_asset_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/chara_lines.h"
#include "domain/chara/costume_id.h"
#include "domain/common/sources.h"
#include "domain/team/outfits.h"
#include "domain/user/user.h"
#include "engine/widgets/text.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"

namespace Orvane::View::Clubroom {
namespace {

using Core::AudioAssetManager;
using Domain::Store;
using Halvery::AudioManager;

constexpr int Face = 0, BlinkFace = 1, HalfBlinkFace = 4;

// Y is kept because ArrangePair turns the balloon over with a Y scale of -1: when the partner then
// speaks, the scale goes from (1, -1, 1) to (-1, -1, 1) and the balloon still points up.
void SetScaleX(Node& node, float x) { node.SetLocalScale({x, node.LocalScale().y, node.LocalScale().z}); }

}  // namespace

void ClubroomCharaView::Initialize() {
    // An id of 0 becomes member 1, so there is a main member in any case.
    const int charaId = std::max(Store().User()->ClubroomCharaId(), 1), partnerId = Store().User()->PartnerCharaId();
    Enter(Main, charaId, 0);
    UpdateClubroomCharaSerifText(_speakers[Main].lines->GetRandomSerif());
    if (partnerId == 0) return _speakers[Partner].bustUp->SetActive(false);
    Enter(Partner, partnerId, charaId);
    ArrangePair();
    BringForward(Main);
}

void ClubroomCharaView::Enter(Role role, int charaId, int mainCharaId) {
    _speakers[role].lines = MakeShared<Domain::ClubroomChara>(charaId, mainCharaId);
    StartRoutine(AudioAssetManager::Instance()->LoadVOICEClubRoomChara(charaId));
}

// Both speakers load side by side, each its body with all three faces, and the wait ends in the frame in which the
// last of them is in.
Routine ClubroomCharaView::LoadAsset() {
    std::vector<RoutineHandle> loads;
    for (const auto& [bustUp, lines] : _speakers)
        if (lines) loads.push_back(StartRoutine(LoadSpeaker(bustUp, Domain::WornOutfit(lines->CharaId()))));
    for (const RoutineHandle& load : loads) co_await load;
}

Routine ClubroomCharaView::LoadSpeaker(Ref<Adv::AdvCharaBustUpController> bustUp, Domain::CostumeId outfit) {
    co_await bustUp->EntryCharaImages(outfit.CharaId(), outfit.Month(), outfit.No(), {Face, BlinkFace, HalfBlinkFace});
    if (bustUp) bustUp->DisplayChara(outfit.CharaId(), outfit.Month(), outfit.No(), Face, BlinkFace, HalfBlinkFace);
}

void ClubroomCharaView::BringForward(Role role) { _speakers[role].bustUp->GetNode().SetAsLastSibling(); }

void ClubroomCharaView::Touch(Role role) {
    _target = role;
    BringForward(role);
    // False from Speak until the voice starts, and before the first PlayCharaVoice. Such a touch
    // still moves the member to the front.
    if (!_playedVoice) return;
    AudioManager::Instance()->StopAllVOICE();
    Speak(true);
}

void ClubroomCharaView::Speak(bool updateSerif) {
    _playedVoice = false;
    StartRoutine(PlayCharaVoiceCoroutine(updateSerif));
}

Routine ClubroomCharaView::PlayCharaVoiceCoroutine(bool updateSerif) {
    if (!_playVoiceCoroutine) co_return;
    const auto lines = _speakers[_target].lines;
    // Chosen before the load, because NowSerifId, read next, names the line picked last.
    const std::string serif = updateSerif ? lines->GetRandomSerif() : "";
    co_await AudioAssetManager::Instance()->LoadVOICE(lines->NowSerifId(), false);
    // The scene may have ended meanwhile.
    if (!_playVoiceCoroutine) co_return;
    AudioManager::Instance()->PlayVOICE(lines->NowSerifId());
    if (updateSerif) UpdateClubroomCharaSerifText(serif);
    _playedVoice = true;
}

// The balloon is mirrored to point at the partner, and its text mirrored back.
void ClubroomCharaView::UpdateClubroomCharaSerifText(std::string text) {
    const float side = _target == Main ? 1 : -1;
    SetScaleX(*_serifWindowImage, side);
    SetScaleX(_clubroomCharaSerifText->GetNode(), side);
    _clubroomCharaSerifText->SetText(std::move(text));
}

}  // namespace Orvane::View::Clubroom
