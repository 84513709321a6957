// Reading and writing whole files, and the checks for file names that come from outside. Safe on any thread.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

inline constexpr size_t kMaxFileBytes = size_t{256} << 20;

// Gives nothing when the path is not a readable, regular file of at most that size.
std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxBytes = kMaxFileBytes);

// Makes the missing folders and replaces the file in one step: after a crash it holds the old bytes or the new.
// A failure is logged and leaves the old file as it was.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

// Whether this names one entry of a folder: not empty, "." or "..", and without slashes of either kind or control
// characters.
bool IsPlainFileName(std::string_view name);

// Whether this is plain file names joined by single slashes, and so can never leave the folder that it is put under.
bool IsSafeRelativePath(std::string_view path);

}  // namespace engine
