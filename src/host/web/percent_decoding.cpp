/*
 * Copies text byte by byte, turning each escape into the byte it names, and gives up at the first
 * bad one.
 */
#include "host/web/percent_decoding.h"

namespace host {
namespace {

constexpr int kHexBase = 16;

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::string> PercentDecode(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            decoded += text[i];
            continue;
        }
        const int high = i + 2 < text.size() ? HexValue(text[i + 1]) : -1;
        const int low = i + 2 < text.size() ? HexValue(text[i + 2]) : -1;
        // Both digits are at least 0 by the last test, so a sum of 0 means "%00".
        if (high < 0 || low < 0 || high + low == 0) return std::nullopt;
        decoded += static_cast<char>(high * kHexBase + low);
        // Passes both digits, so output is not decoded again: "%2541" gives "%41".
        i += 2;
    }
    return decoded;
}

}  // namespace host
