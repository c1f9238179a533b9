// The endpoints of the server lookup, the application state, the cache-clear log and crash reports.
#pragma once

#include "api/endpoint.h"
#include "api/records/system.h"

namespace Orvane::WebAPI {

using UserCacheClearLogAPI = Endpoint<UserCacheClearLogAPIRequest>;
using AppliStateAPI = Endpoint<AppliStateAPIRequest>;

// Asks the first lookup address and, when that fails, silently the second.
class DomainGetAPI final : public Endpoint<DomainGetAPIRequest> {
    void Post(std::string_view path, const Json& param) override;
    void OnFailCallback() override;
    void OnRetry() override;

    bool _requestDomainServer2 = false;
};

// Takes no number, shows no overlay, and is dropped in silence when the transfer fails.
class CrashReportRegistAPI final : public Endpoint<CrashReportRegistAPIRequest> {
    void Post(std::string_view path, const Json& param) override;
    void OnFailCallback() override { GiveUp(); }
};

}  // namespace Orvane::WebAPI
