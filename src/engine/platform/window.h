// The game's window: the device on which it is drawn and the source of its input.
#pragma once

#include <map>
#include <string>

#include "engine/render/render_device.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;
union SDL_Event;

namespace engine {

class Engine;

class Window final : public RenderDevice {
public:
    struct Options {
        std::string title;
        // Zero takes a portrait window that suits the display.
        Vec2i size{0};
        // Draws without any display, for tests and screenshots.
        bool offscreen = false;
    };

    // Throws std::runtime_error, with a message for the player, when there is no display.
    explicit Window(const Options& options);
    Window(const Window&) = delete;
    ~Window() override;

    // The size of a window that is asked for this size; of a portrait one that suits the display when it is zero. This
    // starts SDL's video, and leaves it up for the window.
    static Vec2i SizeFor(Vec2i asked);

    Vec2i PixelSize() const;
    bool IsMinimized() const;
    void SetIcon(Bitmap icon);

    // Passes on what has happened since the last call.
    void PumpEvents(Engine& engine);
    // Sleeps until there is an event or the time is up.
    void WaitForEvent(double seconds);

    // What has been drawn since the last Present.
    Bitmap ReadPixels() const;
    // Waits until the device has drawn it.
    void Finish() const;
    void Present();

    TextureId CreateTexture(Vec2i size) override;
    void UpdateTexture(TextureId texture, Vec2i corner, const Bitmap& bitmap) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const DrawList& list) override;

private:
    // A terminal that closes sends SIGHUP, which would end the game on the spot and lose the last moments of play.
    // SDL turns SIGINT and SIGTERM into a request to quit; this does the same for SIGHUP, where it is not ignored.
    void QuitOnHangUp();
    void Close();
    void HandleEvent(const SDL_Event& event, Engine& engine);
    void HandleWindowEvent(int kind, Engine& engine);
    Vec2 ToScreenPoint(int x, int y) const;

    SDL_Window* m_Window = nullptr;
    SDL_Renderer* m_Renderer = nullptr;
    std::map<TextureId, SDL_Texture*> m_Textures;
    TextureId m_LastTexture = 0;
};

}  // namespace engine
