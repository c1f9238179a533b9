/*
 * Runs the common course of a member screen: Open covers it and prepares the music, Reveal
 * uncovers it and allows saving, and OnSceneEnd starts the save that holds back the switch.
 * BuildScreen has to come first, since Open and LoadClassroom use the frame and image it creates.
 * The equip screens add the choice of a member and the way back.
 */
#include "features/clubroom/members/member_scene_base.h"

#include "assets/pictures.h"
#include "config/define.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "kit/kit.h"

namespace Orvane::Scene {

using Core::AudioAssetManager;
using Core::OrvaneSceneManager;
using Halvery::AudioManager;

Node& MemberSceneBase::BuildScreen(Node& root, View::ScreenFrame::Options options) {
    Node& canvas = Canvas::Create(root);
    kit::Wallpaper(canvas);
    _bgImage = kit::Backdrop(canvas);
    _frame = View::ScreenFrame::Create(canvas, std::move(options));
    return canvas;
}

Routine MemberSceneBase::Open() {
    Core::Loading::Instance()->Show(0);
    co_await Initialize();
    _frame->Initialize();
    _changesMusic = !AudioManager::Instance()->IsPlayingBGM(DefineBGM::MAIN);
    // The load is started but not awaited, so the screen can load its own data meanwhile; Reveal
    // waits for it. Music that is already playing continues untouched.
    if (_changesMusic) StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
}

Routine MemberSceneBase::Reveal() {
    if (_changesMusic) {
        co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
        // Stopping must come first, or it would silence the new track as well.
        AudioManager::Instance()->StopAllBGM();
        AudioManager::Instance()->PlayBGM(DefineBGM::MAIN);
    }
    _isSaveDue = true;
    Core::Loading::Instance()->Hide(0.5f);
}

Routine MemberSceneBase::LoadClassroom() {
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Classroom);
}

void MemberSceneBase::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    // The flag is cleared as it is read, so a second call cannot start another save.
    if (std::exchange(_isSaveDue, false)) _saving = StartRoutine(Save());
}

Shared<Domain::Chara> MemberSceneBase::MemberIn(const char* sceneArg) {
    const int charaId = OrvaneSceneManager::Instance()->GetSceneArg(sceneArg, 0);
    // A missing argument and an explicit 0 both lead to the default member.
    return Domain::Store().CharaList()->GetChara(charaId == 0 ? Define::CHARA_ID_HIROTO : charaId);
}

bool EquipSceneBase::TakeMember(const char* charaIdArg, const char* backSceneArg) {
    const auto scenes = OrvaneSceneManager::Instance();
    // Read before the member is checked, because turning back already needs the destination.
    _backScene = scenes->GetSceneArgAndDelete(backSceneArg, SceneName::Clubmember);
    _chara = MemberIn(charaIdArg);
    if (!_chara) scenes->LoadScene(_backScene);
    return static_cast<bool>(_chara);
}

void EquipSceneBase::OnClickBackButton() {
    // Without a member, TakeMember has already begun the way back.
    if (!_chara) return;
    PlaySE(DefineSE::CANCEL);
    const auto scenes = OrvaneSceneManager::Instance();
    // Lets the member screen reopen on the same member.
    if (_backScene == SceneName::Clubmember) scenes->AddSceneArg(SceneArg::ClubMember_CharaId, _chara->CharaId());
    scenes->LoadScene(_backScene);
}

}  // namespace Orvane::Scene
