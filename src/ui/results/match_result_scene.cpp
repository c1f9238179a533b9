/*
 * Runs what the match result screens have in common: music, the guide to practice, the jump to
 * practice and the silence at the end. PlayResultMusic awaits CoroutineRequestUserSaveAPI before
 * it opens the guide, and both use the user save list, which tells whether the guide is still due.
 * InitializePracticeGuide has to run earlier, since its close callback ends the wait in
 * PlayResultMusic.
 */
#include "ui/results/match_result_scene.h"

#include "api/account.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/common/sources.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "foundation/audio/audio_manager.h"
#include "ui/dialogs/pop_up_window.h"

namespace Orvane::View {

using Domain::Store;
using Halvery::AudioManager;

void MatchResultScene::InitializePracticeGuide() {
    _practiceGuidWindow->Initialize();
    _practiceGuidWindow->SetButtonOne(true);
    _practiceGuidWindow->SetCloseOnClickCallback({this, [this] { _practiceGuidWindow->UpdatePopUp(false); }});
}

Routine MatchResultScene::PlayResultMusic(bool isLost) {
    constexpr int FadeMilliseconds = 1000, GuideSeen = Domain::UserSave::LOSED_PRACTICE_GUIDE;
    AudioManager::Instance()->SetFadeInBGM(DefineBGM::RESULT, FadeMilliseconds);
    AudioManager::Instance()->PlayBGM(DefineBGM::RESULT);
    if (!isLost || Store().UserSaveList()->isSave(GuideSeen)) co_return;
    // The reply is waited for before the guide opens, so a guide on the screen is already noted as
    // seen.
    co_await CoroutineRequestUserSaveAPI(GuideSeen);
    _practiceGuidWindow->UpdatePopUp(true);
    co_await While([this] { return _practiceGuidWindow->IsShown(); });
}

Routine MatchResultScene::CoroutineRequestUserSaveAPI(int saveId) {
    co_await WebAPI::Send<WebAPI::UserSaveIdAPI>({.saveId = saveId}, [](const auto& reply) {
        Store().UserSaveList()->UpdateUserSave(*reply.userSaveIdResponse);
    });
}

void MatchResultScene::LoadPractice() {
    const auto scenes = Core::OrvaneSceneManager::Instance();
    if (scenes->IsSceneArg(SceneArg::EventMap_ChapterId)) {
        // The value is dropped: the call is made to delete the argument.
        scenes->GetSceneArgAndDelete(SceneArg::EventMap_ChapterId, 0);
        Store().StoryUser()->SetDisplayStoryId(Domain::StoryUser::None);
    }
    scenes->LoadScene(SceneName::Practice);
}

void MatchResultScene::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    AudioManager::Instance()->StopAllBGM();
}

}  // namespace Orvane::View
