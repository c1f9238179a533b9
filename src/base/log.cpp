/*
 * Sends messages to one shared logger, after checking errors against the list of live
 * ExpectedError objects. Each of those registers its own address on construction and removes it on
 * destruction, under the same mutex that Write holds while it searches.
 */
#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <mutex>
#include <vector>

namespace Orvane::Log {
namespace {

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("orvane", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%H:%M:%S.%e %^%l%$: %v");
        return made;
    }();
    return logger;
}

spdlog::level::level_enum Convert(Level level) {
    // The order must follow the enumerators of Level, whose number is the index.
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels.at(static_cast<size_t>(level));
}

// The errors that tests expect, process-wide like the log itself: the worker threads write to it too.
struct Expectations {
    std::mutex mutex;
    std::vector<ExpectedError*> live;
};

Expectations& Expected() {
    static Expectations expectations;
    return expectations;
}

}  // namespace

ExpectedError::ExpectedError(std::string text) : _text(std::move(text)) {
    const std::scoped_lock lock(Expected().mutex);
    Expected().live.push_back(this);
}

ExpectedError::~ExpectedError() {
    const std::scoped_lock lock(Expected().mutex);
    std::erase(Expected().live, this);
}

void SetLevel(Level level) { Logger().set_level(Convert(level)); }

void Write(Level level, std::string_view message) {
    if (level == Level::Error) {
        const std::scoped_lock lock(Expected().mutex);
        for (ExpectedError* expected : Expected().live) {
            // The first match in order of registration takes the message, so a later one with the
            // same text is not counted.
            if (message.find(expected->_text) == std::string_view::npos) continue;
            // Counted before logging, so the count rises even when the level drops info messages.
            ++expected->_count;
            return Logger().log(spdlog::level::info, fmt::format("(expected) {}", message));
        }
    }
    Logger().log(Convert(level), message);
}

}  // namespace Orvane::Log
