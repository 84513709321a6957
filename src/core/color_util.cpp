/*
 * Converts between hex text and engine colours by rewriting the text into the form that the
 * engine's parser takes.
 */
#include "core/color_util.h"

#include "engine/base/strings.h"

namespace lexivo::ColorUtil {

engine::Color HexToColor(std::string_view hex) {
    std::string digits = engine::ReplaceAll(engine::ReplaceAll(hex, "0x", ""), "#", "");
    // Moves a leading alpha to the end, so "80FF0000" becomes "FF000080".
    if (digits.size() == 8) digits = digits.substr(2) + digits.substr(0, 2);
    if (const auto color = engine::Color::Parse("#" + digits)) return *color;
    throw std::invalid_argument(fmt::format("\"{}\" is not a colour", hex));
}

std::string ColorToHex(engine::Color color) {
    const engine::Color32 bytes = color.ToBytes();
    return fmt::format("{:02X}{:02X}{:02X}", bytes.r, bytes.g, bytes.b);
}

}  // namespace lexivo::ColorUtil
