#include "engine/platform/message_box.h"

#include <string_view>

#include <SDL.h>

#include "engine/base/log.h"

namespace engine {
namespace {

// Tests and screenshots ask for these, and a box would wait for a click that never comes.
bool DrawsOffScreen() {
    const char* driver = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    return driver && (std::string_view(driver) == "offscreen" || std::string_view(driver) == "dummy");
}

}  // namespace

void ShowErrorBox(const std::string& title, const std::string& text) {
    if (DrawsOffScreen()) return;
    // Without a window to belong to, SDL opens the box on whichever display it can reach.
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) != 0)
        log::Info("No box could show it: {}", SDL_GetError());
}

}  // namespace engine
