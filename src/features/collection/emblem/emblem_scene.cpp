/*
 * Runs the titles scene from opening to leaving. Start gets the title list if needed, shows the
 * background and fills the grid before it reveals the screen. The replies of both requests go
 * through MergeEmblems into the shared store, from which the grid takes the owned titles.
 */
#include "features/collection/emblem/emblem_scene.h"

#include "api/collection.h"
#include "assets/pictures.h"
#include "core/audio/sounds.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/chara/chara.h"
#include "domain/common/sources.h"
#include "domain/global_data.h"
#include "domain/social/emblem.h"
#include "features/collection/emblem/emblem_views.h"
#include "foundation/preference_store.h"
#include "ui/frame/screen_frame.h"

namespace Orvane::Scene {
namespace {

void MergeEmblems(const WebAPI::EmblemLoadAPIResponse& reply) {
    Domain::Store().EmblemList()->UpdateEmblems(reply.emblems);
}

}  // namespace

Routine EmblemScene::Start() {
    co_await Open();
    _frame->Footer()->SetInfoText("取得している称号の一覧です");
    // The owned titles come with sign-in; the whole list is asked for once on this device.
    if (!PreferenceStore::HasKey(PreferenceKey::EmblemLoaded)) co_await LoadEmblems();
    co_await Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Classroom);
    // Must come after the load, because the rows take their owned titles from the store at this
    // point.
    _emblemListView->Initialize();
    co_await Reveal();
}

Routine EmblemScene::LoadEmblems() {
    co_await WebAPI::Send<WebAPI::EmblemLoadAPI>({}, [](const WebAPI::EmblemLoadAPIResponse& reply) {
        MergeEmblems(reply);
        // Set only once a reply has been merged, so until then the next visit asks again.
        PreferenceStore::SetInt(PreferenceKey::EmblemLoaded, 1);
    });
}

void EmblemScene::OnSceneEnd() {
    SceneBase::OnSceneEnd();
    // Not awaited, as the scene is ending; the handler is a free function that needs nothing of
    // the scene.
    WebAPI::Send<WebAPI::EmblemNewLookAPI>({}, MergeEmblems);
}

void EmblemScene::OnBack() {
    PlaySE(DefineSE::CANCEL);
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void EmblemScene::OnTweet() { PlaySE(DefineSE::CANCEL); }

}  // namespace Orvane::Scene
