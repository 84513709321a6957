// The game's typeface, with a second face for the characters it lacks. Measures are in ems and do not depend on the
// window, so a text breaks its lines alike at every size.
#pragma once

#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/render/bitmap.h"

namespace engine {

class FileSource;

struct Glyph {
    // The face in bit 16, the index within it below.
    uint32_t id = 0;
    float advance = 0;
};

// One rendering of a glyph. Lengths are in quarters of a pixel.
struct GlyphImageKey {
    static constexpr int kStepsPerPixel = 4;

    uint32_t glyph = 0;
    uint16_t size = 0;
    uint16_t outline = 0;
    // How far right of a whole pixel the pen stands.
    uint8_t phase = 0;

    uint64_t Packed() const { return uint64_t{glyph} << 40 | uint64_t{size} << 24 | uint64_t{outline} << 8 | phase; }
};

struct GlyphImage {
    Bitmap bitmap;
    // The bitmap's bottom left, in pixels from the pen.
    Vec2i corner{0};
};

class Font {
public:
    static constexpr float kCapHeight = 0.7f;

    // Reads "Fonts/main.ttf", and "Fonts/fallback.ttf" when it is first needed.
    explicit Font(const FileSource& files);
    ~Font();

    const Glyph& Find(char32_t character);
    // What to add to the first character's advance when the second follows it.
    float Kerning(char32_t first, char32_t second);
    GlyphImage Rasterize(const GlyphImageKey& key);

private:
    struct Face;
    struct Library;

    Face& GetFace(uint32_t index);

    const FileSource& m_Files;
    std::unique_ptr<Library> m_Library;
    std::unique_ptr<Face> m_Faces[2];
    std::unordered_map<char32_t, Glyph> m_Glyphs;
    std::unordered_map<uint64_t, float> m_Kerning;
};

}  // namespace engine
