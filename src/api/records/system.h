// The server lookup, the application state, the cache-clear log and crash reports.
#pragma once

#include "api/records/json_model.h"

namespace Orvane::WebAPI {

struct DomainGetAPIResponse : JsonModel {
    std::string appServerUrl, htmlServerUrl, resServerUrl, resVersion, filelistVersion, storeUrl;
    JSON_FIELDS(appServerUrl, htmlServerUrl, resServerUrl, resVersion, filelistVersion, storeUrl)
};

// Goes to a fixed lookup address, not to the game server.
struct DomainGetAPIRequest : RequestTo<"domain/get", DomainGetAPIResponse> {
    int env{};
    JSON_FIELDS(env)
};

struct CrashReportRegistAPIResponse : JsonModel {
    int status{};
    JSON_FIELDS(status)
};

struct CrashReportRegistAPIRequest : RequestTo<"crashreport/regist", CrashReportRegistAPIResponse> {
    std::string application_ver, platform;
    int64_t happened_at{};
    std::string exception, stackTrace, scene_name;
    JSON_FIELDS(application_ver, platform, happened_at, exception, stackTrace, scene_name)
};

struct UserCacheClearLogAPIResponse : JsonModel {
    int ret{};
    JSON_FIELDS(ret)
};

struct UserCacheClearLogAPIRequest : RequestTo<"user/cache_clear_log", UserCacheClearLogAPIResponse> {};

struct AppliStateAPIResponse : JsonModel {
    int state{};
    JSON_FIELDS(state)
};

// Sent only for the reply's error code, which tells of maintenance and required updates.
struct AppliStateAPIRequest : RequestTo<"appli/state", AppliStateAPIResponse> {};

}  // namespace Orvane::WebAPI
