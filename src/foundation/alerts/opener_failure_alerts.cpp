#include "foundation/alerts/opener_failure_alerts.h"

#include "base/strings.h"
#include "foundation/alerts/alert_view_controller.h"
#include "platform/opener/address_opener.h"

namespace Orvane::Halvery {

constexpr std::string_view MailScheme = "mailto:";

std::pair<std::string, std::string> OpenerFailureAlerts::Describe(const std::string& address) {
    if (!ToLower(address).starts_with(MailScheme)) return {"ブラウザでページを開けませんでした", address};
    // The subject and body that follow the mail address are for the mail program, not for the eye.
    const std::string mailbox = address.substr(MailScheme.size());
    return {"メールを作成できませんでした", mailbox.substr(0, mailbox.find('?'))};
}

void OpenerFailureAlerts::OnUpdate() {
    auto* opener = Runtime::FindService<Platform::AddressOpener>();
    if (!opener) return;
    for (const std::string& address : opener->TakeFailures()) {
        auto [title, message] = Describe(address);
        AlertViewController::Show(std::move(title), std::move(message));
    }
}

}  // namespace Orvane::Halvery
