/*
 * Puts the retry question in the buttons of an ordinary alert and lets a coroutine wait for the
 * answer. ShowCoroutine shares a choice with both button callbacks, sleeps until it is set or the
 * alert is gone, and then acts on it.
 */
#include "foundation/alerts/error_alert_view_controller.h"

#include "engine/core/scenes.h"
#include "engine/runtime/runtime.h"
#include "foundation/title_return.h"

namespace Orvane {
namespace {

enum class Choice { None, Retry, Title };

}  // namespace

Ref<AlertViewController> ErrorAlertViewController::Show(Callback<> retryCallBack, Callback<> returnCallBack,
                                                        int errorCode) {
    // Neither hidden nor added to the queue, so UpdateView does not manage it; Dismiss still
    // destroys it.
    const auto alert = Scenes::ActiveRoot().Create<ErrorAlertViewController>(NodeName);
    alert->UpdateContent("エラー", WithErrorCode(" データの取得に失敗しました\nリトライしますか？", errorCode),
                         AlertViewOptions{.cancelButtonTitle = "タイトルに戻る",
                                          .cancelButtonDelegate = std::move(returnCallBack),
                                          .okButtonTitle = "リトライする",
                                          .okButtonDelegate = std::move(retryCallBack)});
    return alert;
}

Routine ErrorAlertViewController::ShowCoroutine(Routine retryCoroutine, int errorCode, Callback<> retryCallBack) {
    const auto choice = std::make_shared<Choice>(Choice::None);
    const auto choose = [choice](Choice chosen) { return Callback<>(choice, [choice, chosen] { *choice = chosen; }); };
    const auto alert = Show(choose(Choice::Retry), choose(Choice::Title), errorCode);
    // The button's delegate runs before Dismiss, so a press has set the choice by the time the
    // alert is gone; None then means that it went unanswered.
    co_await Until([&] { return *choice != Choice::None || !alert; });

    if (*choice == Choice::Retry) {
        retryCallBack();
        co_await retryCoroutine;
    } else if (*choice == Choice::Title) {
        Runtime::Service<TitleReturn>().ReturnToTitle();
    }
}

}  // namespace Orvane
