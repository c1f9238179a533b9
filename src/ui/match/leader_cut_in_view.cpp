/*
 * Picks a random line for the leader's costume, then shows him and speaks it. SetCutIn settles the
 * text, the face and the voice together, and the routines after it only read them, so it has to
 * run first. LoadVoice comes before UpdateCutIn, which plays the voice only if it is registered by
 * then.
 */
#include "ui/match/leader_cut_in_view.h"

#include "core/audio/audio_asset_manager.h"
#include "domain/chara/chara.h"
#include "domain/chara/costume_id.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/team/team.h"
#include "engine/widgets/text.h"
#include "master/tables/match_tables.h"
#include "ui/bust_up/adv_chara_bust_up_controller.h"

namespace Orvane::View {
namespace {

using Domain::Store;
using Domain::Tables;
using Halvery::AudioManager;

constexpr std::string_view StartVoice = "070000", WinVoice = "140000", LoseVoice = "150000", NoVoice;

// The basic kit for one who is not a member.
Domain::CostumeId WornCostume(int charaId) {
    const auto chara = Store().CharaList()->GetChara(charaId);
    return chara ? Domain::CostumeId(chara->CostumeId()) : Domain::CostumeId(charaId, 0, 0);
}

}  // namespace

void LeaderCutInView::SetStartCutIn(int charaId) {
    SetCutIn(charaId, *Tables().MasterSoccerCutInTextStart(), StartVoice);
}

void LeaderCutInView::SetWinCutIn(int charaId) { SetCutIn(charaId, *Tables().MasterSoccerCutInTextWin(), WinVoice); }

void LeaderCutInView::SetLoseCutIn(int charaId) { SetCutIn(charaId, *Tables().MasterSoccerCutInTextLose(), LoseVoice); }

void LeaderCutInView::SetDrawCutIn(int charaId) { SetCutIn(charaId, *Tables().MasterSoccerCutInTextDraw(), NoVoice); }

void LeaderCutInView::SetCutIn(int charaId, const Master::MasterSoccerCutInText& masterSoccerCutIn,
                               std::string_view startVoiceId) {
    _charaId = charaId;
    // Hidden until UpdateCutIn, so that the line does not show before the leader has come in.
    if (_isCutIn) SetFukidasiActive(false);

    const int costumeId = WornCostume(charaId).Id();
    const int count = masterSoccerCutIn.CountIndex(costumeId);
    // A costume without lines clears the text, the face and the voice, so nothing of an earlier
    // line is left.
    if (count == 0) {
        _fkdsText->SetText("");
        _faceId = 0;
        _isPlayVoice = false;
        return;
    }

    const int index = Runtime::Random().Range(0, count);
    const auto line = masterSoccerCutIn.Find(costumeId, index + 1);
    _fkdsText->SetText(line->Message);
    _faceId = line->Face;
    if (startVoiceId.empty()) return;
    _voiceId = AudioManager::GetIndexVOICEFromCharaId(charaId, startVoiceId) + index;
    _isPlayVoice = true;
}

Routine LeaderCutInView::SetCutInCharaView(int faceId) {
    Domain::CostumeId costume = WornCostume(_charaId);
    const auto team = Store().TeamList()->GetTeamByTeamId(Store().StoryUser()->SelectTeamId());
    // Changes only this local copy, and only when the leader is the keeper of the team selected in
    // the story.
    if (team && team->IsGK(_charaId)) costume.ChangeGK();
    co_await _charaBustUpController->EntryCharaImage(costume.CharaId(), costume.Month(), costume.No(), faceId);
    _charaBustUpController->DisplayChara(costume.CharaId(), costume.Month(), costume.No(), faceId);
}

Routine LeaderCutInView::LoadVoice() {
    if (_isPlayVoice) co_await Core::AudioAssetManager::Instance()->LoadVOICE(_voiceId, false);
}

Routine LeaderCutInView::UpdateCutIn(Callback<> callback) {
    if (!_isCutIn) co_return;
    // The first call waits 5 frames; the exchange leaves 0, so later calls on this view do not
    // wait.
    co_await Frames(std::exchange(_waitFrame, 0));
    SetFukidasiActive(true);
    // Exactly one branch passes the callback on, so a missing voice does not leave the caller
    // waiting for an end that never comes.
    if (_isPlayVoice && AudioManager::Instance()->IsEntryVOICE(_voiceId)) {
        AudioManager::Instance()->PlayVOICE(_voiceId, this, callback);
    } else {
        callback();
    }
}

void LeaderCutInView::PlayVoice() {
    if (_isPlayVoice) AudioManager::Instance()->PlayVOICE(_voiceId);
}

}  // namespace Orvane::View
