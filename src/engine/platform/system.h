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

// Hands the address to the desktop's opener, for EngineOptions::openUrl. It runs in the background; an address that it
// could not open is told by TakeUnopenedUrls.
void OpenInBrowser(const std::string& url);

// False where there is no clipboard, as without a display.
bool CopyToClipboard(const std::string& text);

// While the game starts beside a window that is opening, each small growth of a thread's heap locks the process's
// memory map and holds up the graphics driver that is loading. Until this is called with false, heaps grow in steps of
// megabytes, which take address space rather than memory.
void GrowHeapsInLargeSteps(bool large);

}  // namespace engine
