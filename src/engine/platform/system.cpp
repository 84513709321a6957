/*
 * Answers what the game asks of its surroundings: where its files live, from /proc and the
 * environment, and how to reach the browser, the clipboard and the C library's allocator.
 */
#include "engine/platform/system.h"

#include <SDL.h>
#include <malloc.h>

#include "engine/base/log.h"
#include "engine/platform/browser.h"
#include "engine/services.h"

namespace engine {
namespace {

// The variable counts only when it holds an absolute path. Otherwise the folder lies below HOME,
// or below the working directory when HOME is unset.
std::filesystem::path XdgDirectory(const char* variable, const char* belowHome) {
    if (const char* set = std::getenv(variable); set && *set == '/') return set;
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / belowHome;
}

}  // namespace

std::filesystem::path SharedDataDirectory(const std::string& name) {
    // /opt/game/bin/game gives /opt/game/share/name: the first parent_path drops the program, the
    // second its folder.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / name;
}

std::filesystem::path UserDataDirectory(const std::string& name) {
    return XdgDirectory("XDG_DATA_HOME", ".local/share") / name;
}

std::filesystem::path UserConfigDirectory(const std::string& name) {
    return XdgDirectory("XDG_CONFIG_HOME", ".config") / name;
}

// SDL_OpenURL would not do: it reports success once it has forked, before the opener has even been looked for.
void OpenInBrowser(const std::string& url) {
    Global<Browser>().Open(url);
}

bool CopyToClipboard(const std::string& text) {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) return false;
    return true;
}

void GrowHeapsInLargeSteps(bool large) {
#ifdef M_TOP_PAD
    // The second is glibc's own.
    constexpr int kLargeStep = 2 << 20;
    constexpr int kSmallStep = 128 << 10;
    // With either value, this call also stops glibc from adjusting its mmap threshold by itself.
    mallopt(M_TOP_PAD, large ? kLargeStep : kSmallStep);
#endif
}

}  // namespace engine
