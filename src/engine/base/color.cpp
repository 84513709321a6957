/*
 * Turns a hex colour string into a Color by packing its digits into one 32-bit number with red in
 * the top byte.
 */
#include "engine/base/color.h"

#include <charconv>

namespace engine {

std::optional<Color> Color::Parse(std::string_view hex) {
    if (!hex.starts_with('#') || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    uint32_t value = 0;
    const char* end = hex.data() + hex.size();
    if (std::from_chars(hex.data() + 1, end, value, 16).ptr != end) return std::nullopt;
    // "#FF8000" becomes 0xFF8000FF, which is opaque.
    if (hex.size() == 7) value = value << 8 | 0xFF;
    const auto byte = [value](int shift) { return static_cast<uint8_t>(value >> shift); };
    return From({byte(24), byte(16), byte(8), byte(0)});
}

}  // namespace engine
