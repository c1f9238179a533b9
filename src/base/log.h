// The process's log, on standard error. Safe to call from any thread. Never give it a key or a password.
#pragma once

#include <fmt/format.h>

#include <atomic>
#include <string>
#include <string_view>

namespace Orvane::Log {

enum class Level { Debug, Info, Warning, Error };

// Messages below the level are dropped; the default is Info.
void SetLevel(Level level);
void Write(Level level, std::string_view message);

// For a test of a failure path: while it lives, an error whose message contains the text is one that the test
// asked for. It is written as expected, at the info level, and counted.
class ExpectedError {
public:
    explicit ExpectedError(std::string text);
    ~ExpectedError();
    ExpectedError(const ExpectedError&) = delete;
    ExpectedError& operator=(const ExpectedError&) = delete;

    int Count() const { return _count; }

private:
    friend void Write(Level level, std::string_view message);

    std::string _text;
    std::atomic<int> _count = 0;
};

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Orvane::Log
