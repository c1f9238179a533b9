// The three endpoints that depart from the standard request.
#include "api/account.h"
#include "api/system.h"
#include "config/application/application_config.h"

namespace Orvane::WebAPI {
namespace {

// Puts no slash after the server, so the configured address must end in one: "host/" gives
// "host/orvane_server/domain/get".
std::string LookupUrl(const std::string& server) {
    return fmt::format("{}orvane_server/{}", server, DomainGetAPIRequest::Path);
}

}  // namespace

void DomainGetAPI::Post(std::string_view, const Json& param) {
    RequestPost(LookupUrl(ApplicationConfig::DomainServer1()), CreatePostData(param, true), GetAnonymousHeaders());
}

// The first failure finds the flag false, sets it and goes to the second address; the next finds
// it true and is handled as an ordinary failure.
void DomainGetAPI::OnFailCallback() {
    if (std::exchange(_requestDomainServer2, true))
        BaseAPI::OnFailCallback();
    else
        Resend(LookupUrl(ApplicationConfig::DomainServer2()));
}

void DomainGetAPI::OnRetry() {
    // Without this reset, a retry that fails at the first address would not go on to the second.
    _requestDomainServer2 = false;
    Resend(LookupUrl(ApplicationConfig::DomainServer1()));
}

void MigrationExecuteAPI::Post(std::string_view path, const Json& param) {
    RequestPost(GameServerUrl(path), CreatePostData(param, true), GetAnonymousHeaders());
}

void CrashReportRegistAPI::Post(std::string_view path, const Json& param) {
    Transmit(GameServerUrl(path), CreatePostData(param, false), GetDefaultHeaders());
}

}  // namespace Orvane::WebAPI
