/*
 * Engine faults and exceptions that escape a worker task both end in ReportLocalError, which
 * flattens their texts to single lines and sends them with the version, platform, time and active
 * scene. Nothing is heard until Init has registered the two listeners.
 */
#include "core/crash/crash_report.h"

#include "api/system.h"
#include "config/application/application_config.h"
#include "engine/core/scenes.h"
#include "engine/runtime/runtime.h"
#include "foundation/threads/unhandled_exceptions.h"
#include "foundation/time_util.h"

namespace Orvane::Halvery::CrashReport {
namespace {

struct Statics {
    bool isSend = false;
};

// Exceptions carry no stack here, so the report says what was running instead.
void HandleLog(const Fault& fault) { ReportLocalError(fault.message, fault.place); }

}  // namespace

void Init() {
    Faults::SetObserver(HandleLog);
    UnhandledExceptions().Set({Owner::None(), MyHandler});
}

void MyHandler(const std::exception_ptr& exception) {
    try {
        // An exception_ptr gives no access to what it holds, so the exception is thrown again to
        // read its type and message.
        std::rethrow_exception(exception);
    } catch (const std::exception& error) {
        ReportLocalError(fmt::format("{}:{}", TypeName(typeid(error)), error.what()), "a worker task");
    }
}

void ReportLocalError(const std::string& exception, const std::string& stackTrace) {
    // The flag is set before the send, so a fault raised while the report is being built cannot
    // start a second one.
    if (std::exchange(Runtime::State<Statics>().isSend, true)) return;
    WebAPI::Send<WebAPI::CrashReportRegistAPI>({
        .application_ver = ApplicationConfig::GetApplicationVersion(),
        .platform = GetPlatform(),
        .happened_at = TimeUtil::GetNowUnixTime(),
        .exception = InitSendString(exception),
        .stackTrace = InitSendString(stackTrace),
        .scene_name = Scenes::ActiveName(),
    });
}

std::string InitSendString(std::string_view sendStr) {
    std::string line;
    for (const char c : sendStr) {
        // A backslash is written twice, here and in the next line. A Windows line break gives
        // "##", and a "#" of the text itself stays as it is.
        if (c == '\\') line += c;
        line += c == '\n' || c == '\r' ? '#' : c;
    }
    return line;
}

}  // namespace Orvane::Halvery::CrashReport
