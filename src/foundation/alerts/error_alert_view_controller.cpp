#include "foundation/alerts/error_alert_view_controller.h"

#include "engine/core/scenes.h"
#include "engine/runtime/runtime.h"
#include "foundation/title_return.h"

namespace Orvane {
namespace {

enum class Choice { None, Retry, Title };

// The alert that waits for a choice, which a failure of the same kind that comes meanwhile shares, so that loads begun
// side by side that fail together ask once.
struct WaitingAlert {
    int errorCode = 0;
    Ref<AlertViewController> alert;
    std::weak_ptr<Choice> choice;
};

}  // namespace

Ref<AlertViewController> ErrorAlertViewController::Show(Callback<> retryCallBack, Callback<> returnCallBack,
                                                        int errorCode) {
    const auto alert = Scenes::ActiveRoot().Create<ErrorAlertViewController>(NodeName);
    alert->UpdateContent("エラー", WithErrorCode(" データの取得に失敗しました\nリトライしますか？", errorCode),
                         AlertViewOptions{.cancelButtonTitle = "タイトルに戻る",
                                          .cancelButtonDelegate = std::move(returnCallBack),
                                          .okButtonTitle = "リトライする",
                                          .okButtonDelegate = std::move(retryCallBack)});
    return alert;
}

Routine ErrorAlertViewController::ShowCoroutine(Routine retryCoroutine, int errorCode, Callback<> retryCallBack) {
    WaitingAlert& waiting = Runtime::State<WaitingAlert>();
    std::shared_ptr<Choice> choice = waiting.errorCode == errorCode && waiting.alert ? waiting.choice.lock() : nullptr;
    const bool isShared = choice && *choice == Choice::None;
    Ref<AlertViewController> alert = waiting.alert;
    if (!isShared) {
        choice = std::make_shared<Choice>(Choice::None);
        const auto choose = [choice](Choice chosen) {
            return Callback<>(choice, [choice, chosen] { *choice = chosen; });
        };
        alert = Show(choose(Choice::Retry), choose(Choice::Title), errorCode);
        waiting = {errorCode, alert, choice};
    }
    co_await Until([&] { return *choice != Choice::None || !alert; });

    if (*choice == Choice::Retry) {
        retryCallBack();
        co_await retryCoroutine;
    } else if (*choice == Choice::Title && !isShared) {
        Runtime::Service<TitleReturn>().ReturnToTitle();
    }
}

}  // namespace Orvane
