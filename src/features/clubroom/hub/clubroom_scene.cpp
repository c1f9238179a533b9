/*
 * Runs the room from loading screen to open menu, and leads from its buttons to the other screens.
 * Start fixes the order: a launch link is read, the server is asked if need be, members, story
 * menu, pictures and music are made ready, and last the loading screen lifts and the notices
 * begin. The update flag in the store decides whether the request is sent: a launch link raises it
 * to 1, ApplyLoad lowers it to 0. Badges, footer and rank are read from the store, not from the
 * reply.
 */
#include "features/clubroom/hub/clubroom_scene.h"

#include "api/account.h"
#include "api/clubroom.h"
#include "assets/pictures.h"
#include "base/strings.h"
#include "core/advertise/advertise.h"
#include "core/audio/audio_asset_manager.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/clubroom/banner.h"
#include "domain/clubroom/footer_bar_text.h"
#include "domain/clubroom/global_menu.h"
#include "domain/common/sources.h"
#include "domain/device/device_services.h"
#include "domain/social/emblem.h"
#include "domain/user/account.h"
#include "domain/user/user.h"
#include "engine/widgets/button.h"
#include "features/clubroom/hub/clubroom_chara_view.h"
#include "features/clubroom/hub/user_status_view.h"
#include "features/story/menu/story_view.h"
#include "master/tables/user_tables.h"
#include "ui/frame/screen_frame.h"
#include "ui/results/result_get_object_pop_up_window_view.h"
#include "ui/tutorial/tutorial_chara_view.h"

namespace Orvane::Scene {
namespace {

using Core::AudioAssetManager;
using Domain::Store;
using Halvery::AudioManager;
using WebAPI::ClubroomLoadAPIResponse;

void ApplyLoad(const ClubroomLoadAPIResponse& reply, const std::string& serialCodeId) {
    Store().SetCheckedSchemeId(serialCodeId);
    if (reply.codeResult != ClubroomLoadAPIResponse::NoCode) Domain::URLSchemeReader::DeleteURLSchemeData();
    Store().MasterBannerList()->UpdateResponses(reply.masterBanners);
    Store().ClubroomFooterBarTextList()->UpdateResponses(reply.footerBarTexts);
    Store().UpdateChallenges(reply.challenges);
    Store().EmblemList()->UpdateEmblems(reply.emblems);
    Store().EmblemList()->UpdateNoticeEmblem(reply.emblems);
    Store().UpdateClubroomUpdateFlag(0, true);
}

Routine PlayMusic() {
    // Start began the load without waiting for it, so the wait is here. If this music is already
    // playing it runs on rather than starting over.
    co_await Until([] { return AudioAssetManager::Instance()->IsLoaded(); });
    const auto audio = AudioManager::Instance();
    if (audio->IsPlayingBGM(DefineBGM::MAIN)) co_return;
    audio->StopAllBGM();
    audio->PlayBGM(DefineBGM::MAIN);
}

void Open(const char* sceneName) {
    PlaySE(DefineSE::CONFIRM);
    Core::OrvaneSceneManager::Instance()->LoadScene(sceneName);
}

}  // namespace

Routine ClubroomScene::Start() {
    Core::Loading::Instance()->Show(0);
    // Hidden until the end, so that no tile can be pressed while the room is still being put
    // together.
    _mainMenu->SetActive(false);
    co_await Initialize();

    // Has to precede the request, whose reply may already put rewards into this window.
    _resultGetObjectPopUpWindow->Init();
    ReadLaunchLink();
    // Asked after the link has been read, since a new link sets the flag to 1 and so brings about
    // a request that would otherwise be left out.
    if (Store().ClubroomUpdateFlag() == 1) co_await CoroutineRequestClubroomLoadAPI();

    StartRoutine(AudioAssetManager::Instance()->LoadBGM(DefineBGM::MAIN, false));
    PrepareNotices();
    // Must come before LoadAsset, which skips a speaker without lines: in reverse order no member
    // would get a picture.
    _clubroomCharaView->Initialize();
    _storyView->Initialize(this);
    co_await LoadAsset();
    ShowFrame();
    co_await PlayMusic();

    Core::Loading::Instance()->Hide(0.5f);
    _mainMenu->SetActive(true);
    StartNotices();
}

void ClubroomScene::OnSceneEnd() {
    // Stopping alone is not enough: a voice still loading would start once it is in, so the
    // routine is told to give up as well.
    _clubroomCharaView->OffVoiceCoroutine();
    AudioManager::Instance()->StopAllVOICE();
    SceneBase::OnSceneEnd();
}

void ClubroomScene::PlayClubroomCharaVoice() { _clubroomCharaView->PlayCharaVoice(); }

void ClubroomScene::ReadLaunchLink() {
    using namespace Domain::URLSchemeReader;
    if (!ExistURLSchemeData()) return;
    const std::string id = GetURLSchemeParam("id").value_or(""), param = GetURLSchemeParam("param").value_or("");
    // A link counts if its id is a number, its param is not empty and the id differs from the one
    // last stored. With 12 stored, a link with id 12 leaves the flag and the code untouched.
    if (!TryParseInt(id) || param.empty() || id == Store().CheckedSchemeId()) return;
    Store().UpdateClubroomUpdateFlag(1, true);
    _serialCodeId = id;
    _serialCodeParam = param;
}

Routine ClubroomScene::CoroutineRequestClubroomLoadAPI() {
    WebAPI::ClubroomLoadAPIRequest request{.code = _serialCodeParam};
    // ReadLaunchLink has made sure that the id parses. Without a link the code is empty and codeId
    // keeps its default.
    if (!_serialCodeId.empty()) request.codeId = ParseInt(_serialCodeId);
    NoteInformation(co_await WebAPI::Send<WebAPI::ClubroomLoadAPI>(
        request, [id = _serialCodeId](const auto& reply) { ApplyLoad(reply, id); }));
}

// The background, the members and the banners load side by side, so the room is whole in the frame after it starts.
Routine ClubroomScene::LoadAsset() {
    const std::array loads{Core::Pictures::ShowBackground(_bgImage, Core::BgBaseId::Ground),
                           StartRoutine(_clubroomCharaView->LoadAsset()), StartRoutine(_storyView->LoadAsset())};
    for (const RoutineHandle& load : loads) co_await load;
}

void ClubroomScene::ShowFrame() {
    _frame->Initialize();
    UpdateUserInfo();
    _frame->Footer()->SetInfoText(Store().ClubroomFooterBarTextList()->GetFooterBarTextString());
    ShowIconBadge();
    ShutLessonsDeadEnds();
}

// While a lesson holds the game, a button to another screen would only lead back here: it is shut, and does not seem
// to work. The challenge button is the lesson's own.
void ClubroomScene::ShutLessonsDeadEnds() {
    // The names must be those the layout gives its tiles, since the buttons are found by them.
    constexpr std::pair<const char*, const char*> Ways[] = {
        {"ButtonPractice", SceneName::Practice}, {"ButtonGacha", SceneName::Gacha},
        {"ButtonAlbum", SceneName::Album},       {"ButtonOrvaneMap", SceneName::OrvaneMap},
        {"ButtonTeamEdit", SceneName::TeamEdit}, {"ButtonClubMemberList", SceneName::ClubMemberList},
        {"ButtonPost", SceneName::Post},
    };
    for (const auto& [button, scene] : Ways)
        _mainMenu->FindDescendant(button)->Get<Button>().SetInteractable(
            Core::OrvaneSceneManager::IsShownWhenAsked(scene));
}

void ClubroomScene::UpdateUserInfo() { _userRankView->UpdateUserRankText(Store().User()->Rank()); }

void ClubroomScene::ShowIconBadge() {
    // There may be no menu data; the badges then get an empty text and the free mark is hidden.
    const auto menu = Store().GlobalMenu();
    _postBadge->Show(menu ? menu->GetPostNumText() : "");
    _challengeBadge->Show(menu ? menu->GetChallengeNumText() : "");
    _dailyGachaImageObject->SetActive(menu && menu->IsDailyGacha());
}

void ClubroomScene::OnClickPracticeButton() { Open(SceneName::Practice); }
void ClubroomScene::OnClickTeamEditButton() { Open(SceneName::TeamEdit); }
void ClubroomScene::OnClickClubMemberListButton() { Open(SceneName::ClubMemberList); }
void ClubroomScene::OnClickOrvaneMapButton() { Open(SceneName::OrvaneMap); }
void ClubroomScene::OnClickGachaButton() { Open(SceneName::Gacha); }
void ClubroomScene::OnClickPostButton() { Open(SceneName::Post); }
void ClubroomScene::OnClickAlbumButton() { Open(SceneName::Album); }

void ClubroomScene::OnClickChallengeButton() {
    if (Store().UserTutorial()->Progress() != TutorialProgress::ChallengeButton) return Open(SceneName::Challenge);
    PlaySE(DefineSE::CONFIRM);
    // Ends the loop in ChallengeLesson, which would otherwise keep bringing the arrow back.
    _isChallengePressed = true;
    // The guide may not be there yet: on a first visit it appears after the name and emblem
    // windows.
    if (_tutorialCharaView) _tutorialCharaView->HideSupportIcon();
    StartRoutine(StartChallengeTutorial());
}

Routine ClubroomScene::StartChallengeTutorial() {
    co_await WebAPI::Send<WebAPI::TutorialUpdateAPI>(
        {.progress = TutorialProgress::ChallengeButton},
        [](const auto& reply) { Store().UpdateUserTutorial(reply.tutorial); });
    AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_challenge_1", 1);
    // Looked up after the reply has updated the store, so the scene is that of the new progress,
    // not of the step just reported.
    const auto step = Domain::Tables().MasterTutorialProgress()->Find(Store().UserTutorial()->Progress());
    Core::OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
}

void ClubroomScene::OnClickUserRankButton() {
    PlaySE(DefineSE::CONFIRM);
    // Built at the first press and kept for later ones.
    if (!_userStatusView) _userStatusView = _canvas->Create<View::Clubroom::UserStatusView>("UserStatus");
    _userStatusView->Show({this, &ClubroomScene::UpdateUserInfo});
}

}  // namespace Orvane::Scene
