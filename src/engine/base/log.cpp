/*
 * Passes lines to one spdlog logger, made on first use, and checks the level before formatting, so
 * a dropped line costs no formatting.
 */
#include "engine/base/log.h"

#include <array>
#include <cstdlib>
#include <memory>

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

namespace engine::log {
namespace {

spdlog::level::level_enum ToSpdlog(Level level) {
    // Indexed by the value of Level, so both must keep the same order.
    constexpr std::array kLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    return kLevels[static_cast<size_t>(level)];
}

spdlog::logger& Logger() {
    static spdlog::logger logger = [] {
        spdlog::logger made("lexivo", std::make_shared<spdlog::sinks::stderr_color_sink_mt>());
        made.set_pattern("%T.%e %^%l%$: %v");
        const char* wanted = std::getenv("LEXIVO_LOG");
        // A name that spdlog does not know reads as off, which silences the log.
        made.set_level(wanted ? spdlog::level::from_str(wanted) : spdlog::level::warn);
        return made;
    }();
    return logger;
}

}  // namespace

void SetLevel(Level level) {
    Logger().set_level(ToSpdlog(level));
}

void Write(Level level, fmt::string_view format, fmt::format_args args) {
    if (Logger().should_log(ToSpdlog(level))) Logger().log(ToSpdlog(level), fmt::vformat(format, args));
}

}  // namespace engine::log
