// Small helpers for text. Text is UTF-8 everywhere, and nothing here depends on the locale.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The number that the whole text spells, apart from blanks around it; a sign is allowed.
// Anything else, a number that the type cannot hold, and the words for infinity and "not a number", give nothing.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Keeps empty pieces, so that there is always one more piece than there are separators.
std::vector<std::string> Split(std::string_view text, char separator);
// Splits at runs of white space. The words point into the text.
std::vector<std::string_view> SplitWords(std::string_view text);
// The result points into the text.
std::string_view Trim(std::string_view text);

// Only the letters A to Z change.
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Bytes and code points that are not valid become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

}  // namespace engine
