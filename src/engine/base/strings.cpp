/*
 * Parses numbers, cuts and rewrites text, and converts between UTF-8 and code points. The three
 * public parsers share one template over std::from_chars, and trimming underlies both parsing and
 * word splitting. Decoding and encoding share the same tests for a valid code point and for its
 * encoded length, so they agree on what must be replaced.
 */
#include "engine/base/strings.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <type_traits>

namespace engine {
namespace {

constexpr std::string_view kBlanks = " \t\n\v\f\r";

constexpr char32_t kReplacement = U'\uFFFD';
// The first code point that needs one, two and three continuation bytes.
constexpr std::array<char32_t, 3> kFirstWithContinuations{0x80, 0x800, 0x10000};
constexpr unsigned kContinuationMark = 0x80;
constexpr unsigned kContinuationMask = 0x3F;
constexpr int kContinuationBits = 6;

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
    text = Trim(text);
    // std::from_chars takes a minus but no plus, so the plus goes here. "+-5" keeps its plus and
    // is refused, where dropping it would have let "-5" through.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number number{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // The error covers empty text and overflow, such as 3000000000 for an int; the end check
    // refuses leftovers, as in "12px".
    if (error != std::errc() || stop != end) return std::nullopt;
    // Outside text may say "nan" or "inf", which no price, factor or size can be.
    if constexpr (std::is_floating_point_v<Number>) {
        if (!std::isfinite(number)) return std::nullopt;
    }
    return number;
}

std::string ShiftLetters(std::string_view text, char fromA, char toA) {
    std::string shifted(text);
    for (char& c : shifted) {
        if (c >= fromA && c <= fromA + ('z' - 'a')) c = static_cast<char>(c - fromA + toA);
    }
    return shifted;
}

bool IsCharacter(char32_t code) {
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code <= 0x10FFFF && !surrogate;
}

int ContinuationsFor(char32_t code) {
    // Counts the thresholds that are not above the code. U+20AC passes 0x80 and 0x800 but not
    // 0x10000, so it needs two.
    return static_cast<int>(std::ranges::upper_bound(kFirstWithContinuations, code) - kFirstWithContinuations.begin());
}

// Never takes a byte that could begin the next character.
char32_t TakeCharacter(std::string_view& text) {
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    // The leading one bits of the first byte give the length of the sequence. None means plain
    // ASCII, and exactly one marks a continuation byte that has no lead.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    // Clears the length bits and keeps the payload: for 0xE2 the length is 3, and 0xE2 & 0x1F
    // leaves 2.
    char32_t code = lead & (0xFF >> length);
    for (int i = 1; i < length; ++i) {
        // Looks before taking, so a byte that breaks the sequence stays in the text and is decoded
        // as the start of the next character.
        if (text.empty() || (static_cast<uint8_t>(text.front()) & ~kContinuationMask) != kContinuationMark) {
            return kReplacement;
        }
        code = code << kContinuationBits | (text.front() & kContinuationMask);
        text.remove_prefix(1);
    }
    // A longer form than needed is refused: 0xC0 0x80 decodes to 0, which needs no continuation
    // byte but came with one.
    const bool shortestForm = ContinuationsFor(code) == length - 1;
    return IsCharacter(code) && shortestForm ? code : kReplacement;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text) {
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text) {
    return ParseNumber<float>(text);
}

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> SplitWords(std::string_view text) {
    std::vector<std::string_view> words;
    // The text begins with the word just pushed, so cutting off that word's length and trimming
    // leads to the next one. For the last word find_first_of gives npos, and substr takes the
    // rest.
    for (text = Trim(text); !text.empty(); text = Trim(text.substr(words.back().size()))) {
        words.push_back(text.substr(0, text.find_first_of(kBlanks)));
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    // In blank text nothing is found and npos is capped to the size, which empties the text. On
    // the next line npos + 1 then wraps to 0, so the result is empty too.
    text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
    return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string ToUpper(std::string_view text) {
    return ShiftLetters(text, 'a', 'A');
}

std::string ToLower(std::string_view text) {
    return ShiftLetters(text, 'A', 'a');
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    // An empty pattern is found at 0 each time and removes nothing, so the loop below would not
    // end.
    if (from.empty()) return std::string(text);
    std::string replaced;
    // Goes on behind each match and does not search what was put in: "aaa" with "aa" replaced by
    // "a" gives "aa".
    for (size_t at; (at = text.find(from)) != std::string_view::npos; text.remove_prefix(at + from.size())) {
        replaced.append(text.substr(0, at)).append(to);
    }
    replaced.append(text);
    return replaced;
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    // Each character takes at least one byte, so this is enough room.
    decoded.reserve(text.size());
    while (!text.empty()) decoded += TakeCharacter(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    constexpr std::array<unsigned, 4> kLeadMarks{0x00, 0xC0, 0xE0, 0xF0};
    std::string encoded;
    encoded.reserve(text.size());
    for (char32_t code : text) {
        if (!IsCharacter(code)) code = kReplacement;
        const int continuations = ContinuationsFor(code);
        // The lead byte holds the topmost bits and the loop adds six at a time: U+20AC becomes
        // 0xE2, 0x82, 0xAC.
        encoded += static_cast<char>(kLeadMarks[continuations] | code >> (continuations * kContinuationBits));
        for (int i = continuations - 1; i >= 0; --i) {
            encoded += static_cast<char>(kContinuationMark | (code >> (i * kContinuationBits) & kContinuationMask));
        }
    }
    return encoded;
}

}  // namespace engine
