// The server lookup, the application state, and the client's logs.
#include "api/records/system.h"

#include "base/log.h"
#include "server/rule_book.h"

namespace Orvane::Server {
namespace {

constexpr int Ok = 1;
// Files are told apart by their hashes, so the versions never need to move.
constexpr const char* ContentVersion = "1";

// Each path is joined to baseUrl without a separator, so baseUrl has to end in a slash. The two
// versions are the same constant and are sent as strings.
DomainGetAPIResponse LookUpServers(Context& context, const DomainGetAPIRequest&) {
    return {.appServerUrl = context.baseUrl,
            .htmlServerUrl = context.baseUrl + "pages/",
            .resServerUrl = context.baseUrl + "resources/",
            .resVersion = ContentVersion,
            .filelistVersion = ContentVersion,
            .storeUrl = context.baseUrl + "pages/store"};
}

AppliStateAPIResponse AppliState(Context&, const AppliStateAPIRequest&) { return {.state = Ok}; }

UserCacheClearLogAPIResponse LogCacheClear(Context& context, const UserCacheClearLogAPIRequest&) {
    // The user id goes into the log, and the account is left as it is.
    Log::Info("server: user {} cleared the cache", context.account.user.userId);
    return {.ret = Ok};
}

CrashReportRegistAPIResponse LogCrash(Context& context, const CrashReportRegistAPIRequest& report) {
    // The newline before the last placeholder puts the stack trace below the summary, so one
    // report can span several lines of the log.
    Log::Warning("server: crash report of user {} in {} {}: {}\n{}", context.account.user.userId, report.scene_name,
                 report.application_ver, report.exception, report.stackTrace);
    return {.status = Ok};
}

}  // namespace

// Access::Anyone is passed for each rule here, whereas AddTeamRules leaves that argument out.
void AddSystemRules(RuleBook& rules) {
    rules.Add(LookUpServers, Access::Anyone);
    rules.Add(AppliState, Access::Anyone);
    rules.Add(LogCacheClear, Access::Anyone);
    rules.Add(LogCrash, Access::Anyone);
}

}  // namespace Orvane::Server
