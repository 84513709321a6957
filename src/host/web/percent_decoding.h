// The decoding of "%HH" in a request's path. A path comes from outside the game, so one that does not decode cleanly is
// refused rather than guessed at.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace host {

// Nothing when an escape is cut short or not hexadecimal, or would give a NUL, which could cut the path short
// wherever it is used as a C string.
std::optional<std::string> PercentDecode(std::string_view text);

}  // namespace host
