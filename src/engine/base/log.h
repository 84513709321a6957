// The log: free text on standard error, formatted with fmt. Safe to call from any thread.
#pragma once

#include <string_view>

#include <fmt/format.h>

namespace engine::log {

enum class Level { Debug, Info, Warning, Error };

// Lines below this level are dropped. It starts at Warning, or at what the variable LEXIVO_LOG names
// ("debug", "info", "warning" or "error").
void SetLevel(Level level);

// The untyped core of the four functions below.
void Write(Level level, fmt::string_view format, fmt::format_args args);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Debug, format, fmt::make_format_args(args...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Info, format, fmt::make_format_args(args...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Warning, format, fmt::make_format_args(args...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(Level::Error, format, fmt::make_format_args(args...));
}

}  // namespace engine::log
