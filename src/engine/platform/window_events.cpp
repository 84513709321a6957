// The window's input. SDL reports touches as mouse events too, so both take the same road.
#include <csignal>

#include <SDL.h>

#include "engine/engine.h"
#include "engine/platform/window.h"
#include "engine/services.h"
#include "engine/ui/input.h"

namespace engine {
namespace {

using Kind = InputEvent::Kind;

// The keys that edit a text but do not arrive as text.
std::string TextOfKey(const SDL_Keysym& key) {
    if (key.sym == SDLK_BACKSPACE) return "\b";
    if (key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER) return "\n";
    if (key.sym != SDLK_v || !(key.mod & KMOD_CTRL)) return {};
    const std::unique_ptr<char, decltype(&SDL_free)> clipboard(SDL_GetClipboardText(), SDL_free);
    return clipboard.get();
}

// Set by the signal's handler, and so of the one type that it may write.
volatile std::sig_atomic_t g_HungUp = 0;

void OnHangUp(int /*signal*/) {
    g_HungUp = 1;
}

}  // namespace

void Window::QuitOnHangUp() {
    struct sigaction current {};
    sigaction(SIGHUP, nullptr, &current);
    // A player who started the game with nohup wants it to outlive the terminal.
    if (current.sa_handler != SIG_DFL) return;
    struct sigaction quit {};
    quit.sa_handler = OnHangUp;
    // The signal may land in any of the game's threads, and what it interrupts there carries on.
    quit.sa_flags = SA_RESTART;
    sigemptyset(&quit.sa_mask);
    sigaction(SIGHUP, &quit, nullptr);
}

void Window::WaitForEvent(double seconds) {
    SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
}

void Window::PumpEvents(Engine& engine) {
    for (SDL_Event event; SDL_PollEvent(&event);) HandleEvent(event, engine);
    if (g_HungUp) Quit();
    // Left on, text input would bring up an on-screen keyboard or an input method for nothing.
    if (GetInput().HasFocus() != static_cast<bool>(SDL_IsTextInputActive())) {
        GetInput().HasFocus() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

void Window::HandleEvent(const SDL_Event& event, Engine& engine) {
    Input& input = GetInput();
    switch (event.type) {
        case SDL_QUIT: return Quit();
        case SDL_WINDOWEVENT: return HandleWindowEvent(event.window.event, engine);
        case SDL_MOUSEMOTION: return input.Queue({Kind::Move, ToScreenPoint(event.motion.x, event.motion.y)});
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) return;
            return input.Queue({event.button.state == SDL_PRESSED ? Kind::Press : Kind::Release,
                                ToScreenPoint(event.button.x, event.button.y)});
        case SDL_MOUSEWHEEL:
            return input.Queue(
                {Kind::Wheel, ToScreenPoint(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY});
        case SDL_TEXTINPUT: return input.Queue({.kind = Kind::Text, .text = event.text.text});
        case SDL_KEYDOWN:
            if (std::string text = TextOfKey(event.key.keysym); !text.empty())
                input.Queue({.kind = Kind::Text, .text = text});
            return;
        case SDL_KEYUP:
            if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) input.Queue({Kind::Back});
            return;
    }
}

void Window::HandleWindowEvent(int kind, Engine& engine) {
    switch (kind) {
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED: return engine.Resize(PixelSize());
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED: return engine.SetFocused(false);
        case SDL_WINDOWEVENT_FOCUS_GAINED: return engine.SetFocused(true);
        case SDL_WINDOWEVENT_RESTORED: return engine.SetFocused(SDL_GetWindowFlags(m_Window) & SDL_WINDOW_INPUT_FOCUS);
    }
}

Vec2 Window::ToScreenPoint(int x, int y) const {
    Vec2i size;
    SDL_GetWindowSize(m_Window, &size.x, &size.y);
    // A window that is being hidden may report no size for a moment.
    if (size.x <= 0 || size.y <= 0) return Vec2(x, -y);
    return Vec2(x, size.y - y) * Vec2(PixelSize()) / Vec2(size);
}

}  // namespace engine
