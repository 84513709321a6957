// The little that the game asks of the desktop around it.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

// "share/<name>" beside the folder of the running program, in the build tree as in an installation.
std::filesystem::path SharedDataDirectory(const std::string& name);

// The player's folders for this application, by the XDG rules.
std::filesystem::path UserDataDirectory(const std::string& name);
std::filesystem::path UserConfigDirectory(const std::string& name);

void OpenInBrowser(const std::string& url);

}  // namespace engine
