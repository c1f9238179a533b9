/*
 * Opens and closes the menu, keeps its badges, marks and banners current, and carries out what its
 * buttons ask. OnClickMenuButton checks the tutorial's progress, refreshes the badges, starts the
 * banner load once and slides the panel in. OnUpdate follows the tutorial and the encounters even
 * while the panel is closed. Many handlers end in GoTo, which loads a scene; the rest open a
 * dialog, a page or the browser. Initialize must come first, as it binds the menu button and
 * creates pop-ups that the handlers use unchecked.
 */
#include "ui/frame/global_menu_view.h"

#include "api/account.h"
#include "assets/pictures.h"
#include "config/application/application_config.h"
#include "core/advertise/advertise.h"
#include "core/audio/sounds.h"
#include "core/loading/loading.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/clubroom/banner.h"
#include "domain/clubroom/global_menu.h"
#include "domain/device/device_services.h"
#include "domain/global_data.h"
#include "domain/match/encounter.h"
#include "domain/story/story_user.h"
#include "domain/user/account.h"
#include "engine/runtime/runtime.h"
#include "engine/widgets/button.h"
#include "engine/widgets/image.h"
#include "foundation/time_util.h"
#include "master/master_data_manager.h"
#include "master/tables/event_tables.h"
#include "master/tables/user_tables.h"
#include "platform/opener/address_opener.h"
#include "platform/settings/settings.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/dialogs/setting_view.h"
#include "ui/encounters/encounter_list_pop_up_window_view.h"
#include "ui/frame/header_gauges.h"
#include "ui/migration/migration_create_view.h"
#include "ui/post/post_receive_log_list_view.h"

namespace Orvane::View {
namespace {

using Core::OrvaneSceneManager;
using Domain::GlobalData;
using Master::MasterDataManager;

// The banner area built in BuildPlaces' neighbour column is three tiles high, and a tile is as
// high as a banner.
constexpr size_t MostBanners = 3;
constexpr int ItemTab = 4;

// Reads the store unchecked, so code that can run before the tutorial data is there must test for
// it first, as ShutDuringLessons does.
int Progress() { return GlobalData::Instance()->UserTutorial()->Progress(); }

bool IsRunning(const Domain::MasterBanner& banner) {
    return Halvery::TimeUtil::IsTimeOfBetween(banner.StartTime(), banner.EndTime());
}

void OpenInBrowser(const std::string& address) {
    PlaySE(DefineSE::CONFIRM);
    Runtime::Service<Platform::AddressOpener>().Open(address);
}

// `path` ends with the key under which the page expects the platform.
void OpenPlatformPage(std::string_view path) {
    OpenInBrowser(fmt::format("{}{}{}", ApplicationConfig::GetApplicationServerHtmlURL(), path,
                              ApplicationConfig::GetPlatformType()));
}

void OpenEventStory(int eventId, int chapterId) {
    PlaySE(DefineSE::CONFIRM);
    // If the table has no such story, the display id stays as it was and the clubroom is loaded
    // all the same.
    if (const auto story = MasterDataManager::Instance()->MasterEventStory()->Find(eventId, chapterId, 1))
        GlobalData::Instance()->StoryUser()->SetDisplayStoryId(story->EventStoryId);
    OrvaneSceneManager::Instance()->LoadScene(SceneName::Clubroom);
}

void LeaveChallengeStep() {
    AdvertiseOfferWall::GetInstance()->TrackEvent(AdvertiseOfferWall::CATEGORY_ORVANE, "tutorial_challenge_1", 1);
    // The progress is read here and not passed in, so the reply's tutorial must be stored by now
    // for this to find the scene of the new step.
    const auto step = MasterDataManager::Instance()->MasterTutorialProgress()->Find(Progress());
    OrvaneSceneManager::Instance()->LoadScene(step->scene_name);
}

}  // namespace

void GlobalMenuView::Initialize() {
    if (GlobalData::Instance()->SettingMenuToSerial() == 0) _toSerialPageObject->SetActive(false);
    _confirmSupportPopUpWindow = PopUpWindow::Create(GetNode());
    _menuButton->OnClick().Set({this, &GlobalMenuView::OnClickMenuButton});
    ShutDuringLessons();
    _encounterPopupWindow = GetNode().Create<EncounterListPopUpWindowView>("EncounterList");
    _encounterPopupWindow->Init();
    _globalMenu->SetActive(false);
}

void GlobalMenuView::OnClickMenuButton() {
    // A screen that has put the menu away has not opened it; nor could the banners load.
    if (!GetNode().IsActiveInHierarchy()) return;
    const bool isTutorialOver = Progress() == TutorialProgress::End;
    // Two steps let the menu open: the end of the tutorial and the map lesson. In the lesson the
    // badges are refreshed but no banner is loaded, so _banners stays unset until a later opening.
    if (!isTutorialOver && Progress() != TutorialProgress::OrvaneMapAfterScenario) return;
    PlaySE(DefineSE::CONFIRM);
    ShowIconBadge();
    if (isTutorialOver) {
        // ShowCurrentBanners dereferences _banners, so LoadBanner must have got as far as its
        // emplace when StartRoutine returns. Keep that emplace ahead of the routine's first wait.
        if (!_banners) StartRoutine(LoadBanner());
        // Repeated at each opening, because a banner's period may have begun or ended since the
        // last one.
        ShowCurrentBanners();
    }
    _globalMenu->SetActive(true);
    StartRoutine(SlideIn());
}

Routine GlobalMenuView::SlideIn() {
    constexpr int Steps = 5;
    constexpr float Distance = 240;
    for (int step = 1; step <= Steps; ++step) {
        // Squaring what is left makes the sheet slow down as it arrives: over the five frames it
        // stands at 153.6, 86.4, 38.4, 9.6 and 0 units, while the opacity goes 0.36, 0.64, 0.84,
        // 0.96 and 1. The last step lands exactly on the resting state, so closing has nothing to
        // reset.
        const float left = 1 - static_cast<float>(step) / Steps;
        _sheet->SetAnchoredPosition({Distance * left * left, 0});
        _globalMenu->Get<OpacityGroup>().SetAlpha(1 - left * left);
        co_await NextFrame();
    }
}

void GlobalMenuView::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    _globalMenu->SetActive(false);
}

void GlobalMenuView::ShowIconBadge() {
    const auto data = GlobalData::Instance();
    // OnEnable also comes here, possibly before the store exists. Without counts each badge gets
    // an empty text, which hides it, and the match button is left as it was.
    const auto counts = data ? data->GlobalMenu() : nullptr;
    _postBadge->Show(counts ? counts->GetPostNumText() : "");
    _challengeBadge->Show(counts ? counts->GetChallengeNumText() : "");
    _dailyGachaBadge->Show(counts && counts->IsDailyGacha() ? "無料" : "");
    _friendBadge->Show(counts ? counts->GetFriendNewNumText() : "");
    if (!counts) return;

    const auto encounters = data->EncounterList();
    const bool hasEncounter = encounters && encounters->IsEncounter(false);
    _soccerGameButton->SetActive(hasEncounter);
    // The mark is a child of the button and disappears with it, so it needs setting only while the
    // button shows.
    if (hasEncounter) _soccerGameButtonBadgeObject->SetActive(encounters->IsEncounter(true));
}

// Where the menu would not open, its button does not seem to work. A lesson's screen may shut or open it meanwhile;
// it is set again only when the tutorial moves on.
void GlobalMenuView::ShutDuringLessons() {
    const auto data = GlobalData::Instance();
    // The two null checks must stand before Progress(), which dereferences both. Comparing with
    // the last step seen keeps a lesson's own change to the button from being overwritten each
    // frame.
    if (!data || !data->UserTutorial() || Progress() == _shutAtProgress) return;
    _shutAtProgress = Progress();
    _menuButton->SetInteractable(Progress() == TutorialProgress::End ||
                                 Progress() == TutorialProgress::OrvaneMapAfterScenario);
}

void GlobalMenuView::OnUpdate() {
    ShutDuringLessons();
    // The counter starts at 0, so the first update refreshes the mark at once; after that it
    // happens about once a second. The tutorial check above runs every frame.
    _oneSecondCounter -= Time::Delta;
    if (_oneSecondCounter > 0) return;
    _oneSecondCounter = 1;
    const auto data = GlobalData::Instance();
    if (data && data->EncounterList()) _soccerGameImageObject->SetActive(data->EncounterList()->IsEncounter(true));
}

void GlobalMenuView::SetOrvaneMapTutorialGachaButtonSetting() {
    for (const auto& button : GetNode().FindAllInChildren<Button>())
        if (button->GetNode().IsActiveInHierarchy()) button->SetInteractable(button == _gachaButton);
}

Routine GlobalMenuView::LoadBanner() {
    // Set before anything else, this marks the load as begun: opening the menu again during a
    // download starts no second load. If there is no list, the empty vector stays and the load is
    // not tried again.
    _banners.emplace();
    const auto list = GlobalData::Instance()->MasterBannerList();
    if (!list) co_return;
    for (const auto& record : list->GetSortedMasterBanners(Halvery::TimeUtil::GetNowUnixTime())) {
        if (_banners->size() == MostBanners) break;
        // The overlay comes up with the first banner only, and the check at the end hides it under
        // the same condition, so a list without banners never touches it.
        if (_banners->empty()) Core::Loading::Instance()->Show(0);
        const auto button = BannerButton(*_bannerParentObject, fmt::format("Banner{}", record->BannerId()));
        button.OnClick(GetBannerAction(*record));
        _banners->push_back({record, button});
        // Shown before its picture has arrived, so the hint gives way as soon as there is a
        // running banner.
        ShowCurrentBanners();
        co_await Core::Pictures::ShowBanner(button.GetNode().Get<Image>(), record->ImagePath());
    }
    if (!_banners->empty()) Core::Loading::Instance()->Hide(0.5f);
}

void GlobalMenuView::ShowCurrentBanners() {
    for (const Banner& banner : *_banners) banner.object->SetActive(IsRunning(*banner.record));
    // Tests each banner's own flag, not its visibility, because on opening this runs while the
    // panel around the banners is still inactive.
    _noBannerHint->SetActive(
        std::ranges::none_of(*_banners, [](const Banner& banner) { return banner.object->IsActiveSelf(); }));
}

Callback<> GlobalMenuView::GetBannerAction(const Domain::MasterBanner& banner) {
    return _bannerActions->GetBannerAction(banner, [this](const BannerActions::EventStoryLink& link) {
        // The link is captured by value, since the callback runs at a later press, when the
        // reference may no longer be valid.
        return Callback<>(this, [link] { OpenEventStory(link.eventId, link.chapterId); });
    });
}

void GlobalMenuView::GoTo(const char* scene) {
    PlaySE(DefineSE::CONFIRM);
    OrvaneSceneManager::Instance()->LoadScene(scene);
}

void GlobalMenuView::OnClickGachaButton() {
    // In the map lesson the press loads nothing and only sets a flag, which the lesson reads
    // through IsClickGachaButton and must clear itself through SetIsClickGachaButton.
    if (Progress() != TutorialProgress::OrvaneMapAfterScenario) return GoTo(SceneName::Gacha);
    PlaySE(DefineSE::CONFIRM);
    _isClickGachaButton = true;
}

void GlobalMenuView::OnClickItemButton() {
    // Added before GoTo, so that the argument is in place when the scene load begins.
    OrvaneSceneManager::Instance()->AddSceneArg(SceneArg::Item_InitCategory, ItemTab);
    GoTo(SceneName::Item);
}

void GlobalMenuView::OnClickChallengeButton() {
    // At this one step the press reports the progress to the server, and LeaveChallengeStep then
    // takes the next scene from the tutorial table.
    if (Progress() != TutorialProgress::ChallengeButton) return GoTo(SceneName::Challenge);
    PlaySE(DefineSE::CONFIRM);
    WebAPI::Send<WebAPI::TutorialUpdateAPI>(
        {.progress = TutorialProgress::ChallengeButton},
        [](const auto& reply) { GlobalData::Instance()->UpdateUserTutorial(reply.tutorial); },
        {this, LeaveChallengeStep});
}

void GlobalMenuView::OnClickPostHistorytButton() {
    PlaySE(DefineSE::CONFIRM);
    if (!_postReceiveLogListView) {
        _postReceiveLogListView = GetNode().Create<Post::PostReceiveLogListView>("PostReceiveLog");
        _postReceiveLogListView->Initialize();
    }
    _postReceiveLogListView->Open();
}

void GlobalMenuView::OnClickConfigButton() {
    PlaySE(DefineSE::CONFIRM);
    if (!_settingView) _settingView = GetNode().Create<SettingView>("Setting");
    _settingView->ShowWindowView();
}

void GlobalMenuView::OnClickMigrationButton() {
    PlaySE(DefineSE::CONFIRM);
    if (!_migrationCreateView) _migrationCreateView = GetNode().Create<MigrationCreateView>("MigrationCreate");
    _migrationCreateView->Show();
}

void GlobalMenuView::OnClickSoccerGameButton() {
    PlaySE(DefineSE::CONFIRM);
    _encounterPopupWindow->Open();
}

void GlobalMenuView::OpenPage(const std::string& path) {
    PlaySE(DefineSE::CONFIRM);
    _bannerActions->OpenPage(path);
}

// The pages spell the key differently, platform_id here and platformId for the feedback page, so
// the two are not interchangeable.
void GlobalMenuView::OnClickSerialCodeButton() { OpenPlatformPage("code/code_top?platform_id="); }
void GlobalMenuView::OnClickFeedbackPageButton() { OpenPlatformPage("contact/feedback?platformId="); }
void GlobalMenuView::OnClickTwitterButton() { OpenInBrowser(Runtime::State<Platform::Settings>().socialPage); }

void GlobalMenuView::OnClickInquiryReportButton() {
    using namespace Domain::Mailer;
    StartRoutine(ConfirmSupportMail(INQUIRY_REPORT_CAUTION, "お問い合わせ", OpenInquiryReport));
}

void GlobalMenuView::OnClickTroubleReportButton() {
    using namespace Domain::Mailer;
    StartRoutine(ConfirmSupportMail(TROUBLE_REPORT_CAUTION, "不具合報告", OpenTroubleReport));
}

// The strings are taken by value because the routine waits for the answer after its caller has
// returned; references to the caller's temporaries would dangle.
Routine GlobalMenuView::ConfirmSupportMail(std::string caution, std::string label, void (*openMail)()) {
    PlaySE(DefineSE::CONFIRM);
    if (co_await _confirmSupportPopUpWindow->Ask(caution, label, "閉じる")) openMail();
}

}  // namespace Orvane::View
