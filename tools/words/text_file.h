// Reading and writing the plain text files of the content tools. Both throw when the file cannot be used.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tools {

// The words of a file, separated by white space. A "#" starts a comment that runs to the end of its line.
std::vector<std::string> ReadWords(const std::filesystem::path& path);

// Creates the file's folder if need be.
void WriteText(const std::filesystem::path& path, std::string_view text);

}  // namespace tools
