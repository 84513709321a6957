// Helpers for paths whose steps are joined by "/", and the digest of a downloaded file. Safe on any thread.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace lexivo::FileUtils {

// 32 lower-case hexadecimal digits, or empty text when the file cannot be read.
std::string GetFileMD5(const std::filesystem::path& filePath);

// What follows and what precedes the last "/". Both give the whole path when it has none.
std::string GetFileName(std::string_view path);
std::string GetFileParent(std::string_view path);

std::string RemovePostfix(std::string_view path, std::string_view postfix);
std::string CombinePath(std::string_view directory, std::string_view file);

}  // namespace lexivo::FileUtils
