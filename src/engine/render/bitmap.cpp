/*
 * Reads PNG data into premultiplied bitmaps, writes bitmaps to files, and derives smaller,
 * bordered and grey pictures from them. FromPng goes through SizeOfPng before it reserves pixels,
 * so a header that claims an enormous picture is refused before it costs memory.
 */
#include "engine/render/bitmap.h"

#include <png.h>

namespace engine {
namespace {

// The bytes 0, 0, 1, 0 give 256. Reading them as unsigned char keeps those above 127 from turning
// negative and filling the higher bits.
uint32_t BigEndian(std::string_view bytes) {
    uint32_t value = 0;
    for (const unsigned char byte : bytes) value = value << 8 | byte;
    return value;
}

// Adding 127 rounds to the nearest value: a channel of 200 with alpha 128 becomes 100. Alpha zero
// clears the colour.
void Premultiply(Color32& pixel) {
    if (pixel.a == 255) return;
    const auto scaled = [&pixel](uint8_t channel) { return static_cast<uint8_t>((channel * pixel.a + 127) / 255); };
    pixel = {scaled(pixel.r), scaled(pixel.g), scaled(pixel.b), pixel.a};
}

}  // namespace

std::optional<Vec2i> Bitmap::SizeOfPng(std::string_view header) {
    // Eight bytes of signature and four of length put the chunk's type at 12, its width at 16 and
    // its height at 20, which makes 24 in all.
    if (header.size() < kPngHeaderSize || !header.starts_with("\x89PNG") || header.substr(12, 4) != "IHDR") {
        return std::nullopt;
    }
    const uint32_t width = BigEndian(header.substr(16, 4)), height = BigEndian(header.substr(20, 4));
    // Compared while unsigned, so that a huge value is refused and cannot become a negative int.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    return Vec2i(width, height);
}

// libpng turns every kind of PNG into 8-bit RGBA, straight from the file's bytes into the bitmap.
std::optional<Bitmap> Bitmap::FromPng(std::string_view bytes) {
    const std::optional<Vec2i> size = SizeOfPng(bytes);
    if (!size) return std::nullopt;
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
    image.format = PNG_FORMAT_RGBA;
    // Otherwise a file of 16 bits a channel that names no colour space counts as linear, and comes out too bright.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Bitmap bitmap(*size);
    // The row stride of 0 below means rows without gaps, at four bytes a pixel, which is how the
    // vector holds them.
    static_assert(sizeof(Color32) == 4);
    if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return std::nullopt;
    }
    std::ranges::for_each(bitmap.pixels, Premultiply);
    return bitmap;
}

bool Bitmap::SavePng(const std::string& file) const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(size.x);
    image.height = static_cast<png_uint_32>(size.y);
    image.format = PNG_FORMAT_RGBA;
    return png_image_write_to_file(&image, file.c_str(), 0, pixels.data(), 0, nullptr) != 0;
}

// Odd sides round up and repeat their last row or column: 5 by 3 gives 3 by 2. Premultiplied
// channels can be averaged separately, and the 2 added before dividing rounds to nearest.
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

// Needs at least one pixel each way, or clamp has no valid range. Rows 0 and 1 of the result both
// come from row 0.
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

// The weights add up to 256, so white stays 255 after the shift, and the grey cannot exceed alpha
// if no channel did.
void Bitmap::Desaturate() {
    for (Color32& pixel : pixels)
        pixel.r = pixel.g = pixel.b = static_cast<uint8_t>((77 * pixel.r + 150 * pixel.g + 29 * pixel.b) >> 8);
}

// True for a bitmap without pixels.
bool Bitmap::IsOpaque() const {
    return std::ranges::all_of(pixels, [](Color32 pixel) { return pixel.a == 255; });
}

}  // namespace engine
