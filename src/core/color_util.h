// Colours written as hex text in code and in downloaded data, where the alpha comes first.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/color.h"

namespace lexivo::ColorUtil {

// "RRGGBB" or "AARRGGBB", with or without "#" or "0x". Throws for anything else.
engine::Color HexToColor(std::string_view hex);
// "RRGGBB".
std::string ColorToHex(engine::Color color);

}  // namespace lexivo::ColorUtil
