// Whole-file reading and writing, and digests of content. Failures throw.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path);

// Creates missing folders. Other threads and processes see the old file or the new one, never a part of it.
void WriteFile(const fs::path& path, std::string_view bytes);

// A text that changes when the file does, made without reading the file.
std::string Stamp(const fs::path& path);

// SHA-256 in hexadecimal.
std::string Digest(std::string_view bytes);

}  // namespace bake
