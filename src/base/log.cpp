#include "base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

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
    constexpr std::array Levels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return Levels.at(static_cast<size_t>(level));
}

}  // namespace

void SetLevel(Level level) { Logger().set_level(Convert(level)); }

void Write(Level level, std::string_view message) { Logger().log(Convert(level), message); }

}  // namespace Orvane::Log
