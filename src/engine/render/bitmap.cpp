#include "engine/render/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

uint32_t BigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

void Premultiply(Color32& pixel) {
    if (pixel.a == 255) return;
    const auto scaled = [&pixel](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

std::optional<Vec2i> Bitmap::SizeOfPng(std::string_view header) {
    if (header.size() < kPngHeaderSize || !header.starts_with("\x89PNG") || header.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const uint32_t width = BigEndian(header.substr(16, 4)), height = BigEndian(header.substr(20, 4));
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Vec2i(width, height);
}

std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    if (!SizeOfPng(bytes)) return std::nullopt;
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_LoadTyped_RW(stream, 1, "PNG"), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;

    Bitmap bitmap({surface->w, surface->h});
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const char*>(surface->pixels) + y * surface->pitch;
        std::memcpy(&bitmap.At(0, y), row, surface->w * sizeof(Color32));
    }
    std::ranges::for_each(bitmap.pixels, Premultiply);
    return bitmap;
}

bool Bitmap::SavePng(const std::string& file) const {
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color32*>(pixels.data()), size.x, size.y, 32,
                                                             size.x * 4, SDL_PIXELFORMAT_RGBA32),
                          SDL_FreeSurface);
    return surface && IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

Bitmap Bitmap::Halved() const {
    Bitmap half((size + 1) / 2);
    for (int y = 0; y < half.size.y; ++y) {
        const int below = std::min(2 * y + 1, size.y - 1);
        for (int x = 0; x < half.size.x; ++x) {
            const int right = std::min(2 * x + 1, size.x - 1);
            const Color32 a = At(2 * x, 2 * y), b = At(right, 2 * y), c = At(2 * x, below), d = At(right, below);
            const auto mean = [&](uint8_t Color32::*channel) {
                return static_cast<uint8_t>((a.*channel + b.*channel + c.*channel + d.*channel + 2) / 4);
            };
            half.At(x, y) = {mean(&Color32::r), mean(&Color32::g), mean(&Color32::b), mean(&Color32::a)};
        }
    }
    return half;
}

Bitmap Bitmap::Extruded() const {
    Bitmap larger(size + 2);
    for (int y = 0; y < larger.size.y; ++y) {
        const int from = std::clamp(y - 1, 0, size.y - 1);
        std::copy_n(&At(0, from), size.x, &larger.At(1, y));
        larger.At(0, y) = At(0, from);
        larger.At(size.x + 1, y) = At(size.x - 1, from);
    }
    return larger;
}

void Bitmap::Desaturate() {
    for (Color32& pixel : pixels)
        pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
}

bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
}

}  // namespace engine
