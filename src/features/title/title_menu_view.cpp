/*
 * Answers the taps of the title menu. News and migration open a further view, the mails ask first
 * in a window, and the feedback page goes to the platform's address opener. The cache clear is the
 * long path: a confirmed request, then the title put back into its start-up display, the caches
 * deleted, the services restored and the title scene loaded anew. The scene passed to Initialize
 * runs that routine and receives the migration's callback, so Initialize has to come before the
 * first tap.
 */
#include "features/title/title_menu_view.h"

#include "api/system.h"
#include "assets/bundles/bundle_transfer.h"
#include "config/application/application_config.h"
#include "config/scene_name.h"
#include "core/audio/sounds.h"
#include "core/boot/boot_loader.h"
#include "core/scene/orvane_scene_manager.h"
#include "domain/device/device_services.h"
#include "features/title/title_scene.h"
#include "foundation/files/local_file_manager.h"
#include "master/master_data_manager.h"
#include "platform/opener/address_opener.h"
#include "ui/dialogs/pop_up_window.h"
#include "ui/migration/migration_execute_view.h"
#include "ui/web/web_view.h"

namespace Orvane::View {

namespace Mailer = Domain::Mailer;

void TitleMenuView::Initialize(Ref<Scene::TitleScene> scene) {
    _scene = std::move(scene);
    SetActive(false);
    _confirmSupportPopUpWindow->Initialize();
}

WebView& TitleMenuView::WebView() {
    if (!_webView) _webView = View::WebView::Create(GetNode(), "お知らせ");
    return *_webView;
}

void TitleMenuView::OnClickCloseButton() {
    PlaySE(DefineSE::CANCEL);
    SetActive(false);
}

void TitleMenuView::OnClickNewsButton() {
    PlaySE(DefineSE::CONFIRM);
    WebView().SetJumpUrl("news/news_top");
    WebView().OpenWebView();
}

void TitleMenuView::OnClickMigrationButton() {
    PlaySE(DefineSE::CONFIRM);
    // Initialised only when made; later taps show the same view with its callback already in
    // place.
    if (!_migrationExecuteView) {
        _migrationExecuteView = GetNode().Create<MigrationExecuteView>("Migration");
        _migrationExecuteView->Initialize({&*_scene, &Scene::TitleScene::ExecuteMigrationCallback});
    }
    _migrationExecuteView->Show();
}

void TitleMenuView::OnClickSupportMailButton() {
    StartRoutine(OfferMail(Mailer::INQUIRY_REPORT_CAUTION, "お問い合わせ", Mailer::OpenInquiryReport));
}

void TitleMenuView::OnClickBugSupportMailButton() {
    StartRoutine(OfferMail(Mailer::TROUBLE_REPORT_CAUTION, "不具合報告", Mailer::OpenTroubleReport));
}

// The texts are taken by value because the routine outlives the call: it is suspended while the
// window waits for an answer.
Routine TitleMenuView::OfferMail(std::string caution, std::string label, std::function<void()> openMail) {
    PlaySE(DefineSE::CONFIRM);
    if (co_await _confirmSupportPopUpWindow->Ask(caution, label, "閉じる")) openMail();
}

void TitleMenuView::OnClickFeedbackPageButton() {
    PlaySE(DefineSE::CONFIRM);
    Runtime::Service<Platform::AddressOpener>().Open(fmt::format("{}contact/feedback?platformId={}",
                                                                 ApplicationConfig::GetApplicationServerHtmlURL(),
                                                                 ApplicationConfig::GetPlatformType()));
}

void TitleMenuView::OnClickCacheClearButton() {
    PlaySE(DefineSE::CONFIRM);
    PopUpWindow& window = *_cacheClearConfiromWindow;
    window.Initialize();
    window.SetWindowText("キャッシュをクリアしますか？");
    window.SetTrueButtonText("クリアする");
    window.SetTrueOnClickCallback({this, [this] {
                                       // A second tap while the request is under way must not
                                       // start a second clear.
                                       if (!_cacheClear.IsRunning())
                                           _cacheClear = _scene->StartRoutine(CacheClearCoroutine());
                                   }});
    window.SetFalseButtonText("やめる");
    window.SetFalseOnClickCallback({this, [this] { _cacheClearConfiromWindow->UpdatePopUp(false); }});
    window.UpdatePopUp(true);
}

Routine TitleMenuView::CacheClearCoroutine() {
    // If the request does not complete, nothing has been deleted yet, and the window stays open
    // for another try.
    if (co_await WebAPI::Send<WebAPI::UserCacheClearLogAPI>({}).Outcome() != WebAPI::RequestState::Completed) co_return;

    // Hides the start and menu buttons, so that the game cannot be entered while its files are
    // being deleted.
    _scene->StartDownload();
    _cacheClearConfiromWindow->UpdatePopUp(false);
    OnClickCloseButton();
    // From here on CallbackTitle starts no music, and OnSceneEnd does not fade it.
    _isCacheClear = true;
    co_await NextFrame();

    const auto boot = Core::BootLoader::Instance();
    boot->Cleanup();
    Halvery::LocalFileManager::Instance()->deleteDirectory("LocalData");
    AssetBundles::ClearBundleCache();
    Master::MasterDataManager::Instance()->Cleanup();
    // The title is loaded only after the restore has ended, since its start-up uses the boot
    // loader again.
    co_await boot->RestoreAfterCleanup();

    // Forced, or an unfinished tutorial would lead into a scene whose files have just been deleted.
    Core::OrvaneSceneManager::Instance()->LoadScene(SceneName::Title, true);
}

}  // namespace Orvane::View
