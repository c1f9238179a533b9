// Sends the first unexpected exception of a run to the game server. A report that cannot be delivered is lost.
#pragma once

#include <exception>
#include <string>

namespace Orvane::Halvery::CrashReport {

// Listens to the faults that the engine catches, and to the exceptions that end a worker task. Both are told on the
// main thread.
void Init();
// For an exception that nothing caught: reports its type and message.
void MyHandler(const std::exception_ptr& exception);
// Does nothing once a report has been sent in this run.
void ReportLocalError(const std::string& exception, const std::string& stackTrace);
// The text as one line: backslashes are doubled, and each character of a line break becomes "#".
std::string InitSendString(std::string_view sendStr);
inline std::string GetPlatform() { return "android"; }

}  // namespace Orvane::Halvery::CrashReport
