// The title's menu: news, account take-over, support mails, the feedback page and the cache clear.
#pragma once

#include <string>

#include "engine/core/component.h"

namespace Orvane::Scene {
class TitleScene;
}

namespace Orvane::View {

class MigrationExecuteView;
class PopUpWindow;
class WebView;

class TitleMenuView : public Component {
public:
    void Build(Node& root);
    // Hides the menu.
    void Initialize(Ref<Scene::TitleScene> scene);

    // From the start of a cache clear until the title has been loaded again.
    bool IsCacheClear() const { return _isCacheClear; }

private:
    // Made on first use.
    View::WebView& WebView();

    void OnClickCloseButton();
    void OnClickNewsButton();
    void OnClickMigrationButton();
    void OnClickSupportMailButton();
    void OnClickBugSupportMailButton();
    void OnClickFeedbackPageButton();
    void OnClickCacheClearButton();

    Routine OfferMail(std::string caution, std::string label, std::function<void()> openMail);
    // Runs on the scene, since it hides the menu.
    Routine CacheClearCoroutine();

    Ref<Scene::TitleScene> _scene;
    Ref<PopUpWindow> _cacheClearConfiromWindow, _confirmSupportPopUpWindow;
    Ref<MigrationExecuteView> _migrationExecuteView;
    Ref<View::WebView> _webView;
    RoutineHandle _cacheClear;
    bool _isCacheClear = false;
};

}  // namespace Orvane::View
