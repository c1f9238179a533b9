/*
 * Shows either one-button alert through one shared routine, which suspends its caller until that
 * alert no longer exists.
 */
#include "foundation/net/network_alerts.h"

#include "foundation/alerts/alert_view_controller.h"
#include "kit/theme.h"

namespace Orvane::Halvery {
namespace {

Routine ShowUntilGone(int order, std::string message, std::string button) {
    const auto alert = AlertViewController::ShowOrder(order, "通信エラー", std::move(message),
                                                      AlertViewOptions{.okButtonTitle = std::move(button)});
    // The handle turns empty when the alert is destroyed, so losing the scene ends this wait just
    // as the button does.
    co_await Until([alert] { return !alert; });
}

}  // namespace

Routine ShowOfflineAlert() {
    return ShowUntilGone(kit::Order::Alert + 1,
                         "通信できませんでした。\n通信環境をご確認ください。\n\nリトライしますか？", "リトライ");
}

Routine ShowDownloadRetryAlert() {
    return ShowUntilGone(kit::Order::Alert, "通信に失敗しました\nリトライしますか？", "はい");
}

}  // namespace Orvane::Halvery
