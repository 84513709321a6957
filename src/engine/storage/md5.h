// MD5 sums as 32 lower-case hexadecimal digits. They tell a damaged download from a whole one, and are no defence
// against a forged one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string Md5Hex(std::string_view bytes);

// Gives nothing when the file cannot be read.
std::optional<std::string> Md5OfFile(const std::filesystem::path& path);

}  // namespace engine
