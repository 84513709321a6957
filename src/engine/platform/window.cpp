// Opening the window and drawing in it. Its input is in window_events.cpp.
#include "engine/platform/window.h"

#include <SDL.h>

namespace engine {
namespace {

constexpr Vec2i kSmallestSize{240, 400};

// A portrait window of the phone's shape, nine parts wide to sixteen high, on most of the display's height.
Vec2i SizeForDisplay() {
    constexpr int kTallest = 1440;
    constexpr int kWidthParts = 9;
    constexpr int kHeightParts = 16;
    constexpr int kPercentOfDisplay = 90;
    constexpr int kFirstDisplay = 0;
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(kFirstDisplay, &desktop);
    // Dividing by 16 and multiplying again keeps both sides whole and the shape exact: a usable
    // height of 1080 gives 972, then 960, and a width of 540. The 1080 set above also serves when
    // SDL has no display to report.
    const int height = std::min(desktop.h * kPercentOfDisplay / 100, kTallest) / kHeightParts * kHeightParts;
    return {height / kHeightParts * kWidthParts, height};
}

// When it finds no display, SDL settles for a driver that shows nothing.
bool ShowsNothing() {
    // SDL names a driver only while video is up, so the constructor calls this after
    // SDL_InitSubSystem has succeeded. A set hint means that the driver was asked for, which lets
    // offscreen windows through.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

// The source factor is one because the colours already carry their alpha. A half-transparent
// white, 128 in all four channels, adds 128 to a little under half of what lies below.
SDL_BlendMode PremultipliedBlending() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

// Needs channels no larger than alpha, as premultiplying leaves them, or the result would not fit
// a byte. A channel of 64 with alpha 128 becomes 127. Alpha zero holds no colour to recover and
// would divide by zero.
void Unpremultiply(Color32& pixel) {
    if (pixel.a == 0) return;
    for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = static_cast<uint8_t>(*channel * 255 / pixel.a);
}

// Rounds the edges and takes the size from them, so that rectangles sharing an edge still meet.
// From 10.4 to 20.6 gives 10 to 21, a width of 11, where rounding the width itself would give 10.
SDL_Rect ToPixels(const Rect& rect) {
    const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
    return {round(rect.min.x), round(rect.min.y), round(rect.max.x) - round(rect.min.x),
            round(rect.max.y) - round(rect.min.y)};
}

}  // namespace

Window::Window(const Options& options) {
    // SDL picks its driver during initialisation, so this comes first. The override priority makes
    // it win over an SDL_VIDEODRIVER set in the environment.
    if (options.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (options.offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || ShowsNothing()) {
        // A constructor that throws gets no destructor call, so each failure here has to clean up
        // for itself.
        Close();
        throw std::runtime_error("There is no display to open a window on. Start the game from a graphical desktop.");
    }

    const Vec2i size = SizeFor(options.size);
    m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    const uint32_t flags = SDL_RENDERER_ACCELERATED | (options.offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    // A failed window leaves the renderer null too, so the one check below covers both.
    if (m_Window) m_Renderer = SDL_CreateRenderer(m_Window, -1, flags);
    if (!m_Renderer) {
        // Copied before Close, whose own SDL calls may replace the message.
        const std::string reason = SDL_GetError();
        Close();
        throw std::runtime_error("An OpenGL window cannot be opened: " + reason);
    }
    if (!options.offscreen) SDL_SetWindowMinimumSize(m_Window, kSmallestSize.x, kSmallestSize.y);
    // Where SDL is told to leave signals alone, SIGHUP keeps its usual effect as well.
    if (!SDL_GetHintBoolean(SDL_HINT_NO_SIGNAL_HANDLERS, SDL_FALSE)) QuitOnHangUp();
}

// The width alone decides: a positive one returns the request as it is, without starting SDL.
Vec2i Window::SizeFor(Vec2i asked) {
    if (asked.x > 0) return asked;
    // Without a display, the window then says why.
    SDL_InitSubSystem(SDL_INIT_VIDEO);
    return SizeForDisplay();
}

Window::~Window() {
    Close();
}

// Also runs on a half-built window, hence the null checks. The renderer goes before its window,
// and takes its remaining textures with it, so m_Textures needs no loop here.
void Window::Close() {
    if (m_Renderer) SDL_DestroyRenderer(m_Renderer);
    if (m_Window) SDL_DestroyWindow(m_Window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

Vec2i Window::PixelSize() const {
    Vec2i size;
    SDL_GetRendererOutputSize(m_Renderer, &size.x, &size.y);
    return size;
}

bool Window::IsMinimized() const {
    return SDL_GetWindowFlags(m_Window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
}

// Takes its own copy because SDL wants plain alpha and the pixels are changed in place. The
// surface only borrows them, so it must be freed before icon goes.
void Window::SetIcon(Bitmap icon) {
    std::ranges::for_each(icon.pixels, Unpremultiply);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.size.x, icon.size.y, 32,
                                                              icon.size.x * 4, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(m_Window, surface);
    SDL_FreeSurface(surface);
}

Bitmap Window::ReadPixels() const {
    Bitmap picture(PixelSize());
    SDL_RenderReadPixels(m_Renderer, nullptr, SDL_PIXELFORMAT_RGBA32, picture.pixels.data(), picture.size.x * 4);
    // Blending leaves its own values in the target's alpha, while the window itself shows as
    // solid.
    for (Color32& pixel : picture.pixels) pixel.a = 255;
    return picture;
}

void Window::Finish() const {
    const SDL_Rect corner{0, 0, 1, 1};
    Color32 pixel;
    // A read-back has to send off SDL's batched commands and wait for their result. One pixel is
    // enough for that, and its value is dropped.
    SDL_RenderReadPixels(m_Renderer, &corner, SDL_PIXELFORMAT_RGBA32, &pixel, sizeof pixel);
}

void Window::Present() {
    SDL_RenderPresent(m_Renderer);
}

TextureId Window::CreateTexture(Vec2i size) {
    SDL_Texture* texture =
        SDL_CreateTexture(m_Renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size.x, size.y);
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    // Raised before use, so the first id is 1 and 0 names no texture. Ids of destroyed textures
    // are not handed out again: a late use makes at() throw instead of reaching another picture.
    m_Textures[++m_LastTexture] = texture;
    return m_LastTexture;
}

void Window::UpdateTexture(TextureId texture, Vec2i corner, const Bitmap& bitmap) {
    const SDL_Rect area{corner.x, corner.y, bitmap.size.x, bitmap.size.y};
    SDL_UpdateTexture(m_Textures.at(texture), &area, bitmap.pixels.data(), bitmap.size.x * 4);
}

void Window::DestroyTexture(TextureId texture) {
    SDL_DestroyTexture(m_Textures.at(texture));
    m_Textures.erase(texture);
}

// Batches are drawn in list order, later ones over earlier ones. The result stays unseen until
// Present.
void Window::Draw(const DrawList& list) {
    SDL_SetRenderDrawColor(m_Renderer, 0, 0, 0, 255);
    SDL_RenderClear(m_Renderer);
    for (const DrawList::Batch& batch : list.batches) {
        const SDL_Rect clip = ToPixels(batch.clip);
        // A clip thinner than a pixel can round to nothing, and then the batch has nothing to
        // show.
        if (SDL_RectEmpty(&clip)) continue;
        SDL_RenderSetClipRect(m_Renderer, &clip);
        SDL_Texture* texture = m_Textures.at(batch.texture);
        SDL_SetTextureBlendMode(texture, batch.opaque ? SDL_BLENDMODE_NONE : PremultipliedBlending());

        // SDL reads positions, colours and texture coordinates from the same array, each starting
        // in the first vertex and moving on by one whole Vertex. Every batch passes all the
        // vertices, since its indices count from the start of the list. A list with a visible
        // batch must therefore have vertices.
        const Vertex& first = list.vertices.front();
        constexpr int kStride = sizeof(Vertex);
        SDL_RenderGeometryRaw(m_Renderer, texture, &first.position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                              static_cast<int>(list.vertices.size()), &list.indices[batch.firstIndex], batch.indexCount,
                              sizeof(int));
    }
    SDL_RenderSetClipRect(m_Renderer, nullptr);
}

}  // namespace engine
