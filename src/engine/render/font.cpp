/*
 * Looks up, measures and rasterizes single characters, opening a font file only when a call first
 * needs it. Find settles which face has a character and packs that choice into the glyph's id,
 * from which Kerning and Rasterize read it back. Measures are cached here, images are not.
 * Rasterize changes the face's size and the common stroker as it goes, so calls must not overlap.
 */
#include "engine/render/font.h"

#include <ft2build.h>
#include <hb.h>

#include "engine/assets/file_source.h"

#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

constexpr int kFaceShift = 16;
// The main face's boldest cut is still a little light for a game.
constexpr float kExtraWeight = 0.022f;
// FreeType counts in 64ths of a pixel.
constexpr int kToFreeType = 64 / GlyphImageKey::kStepsPerPixel;

template <class T, auto Release>
using Owned = std::unique_ptr<T, decltype([](T* owned) { Release(owned); })>;

// With a clear pixel all round, so that the edges fade out when it is drawn off the pixel grid.
GlyphImage ToImage(const FT_BitmapGlyphRec& glyph) {
    const Vec2i size(glyph.bitmap.width, glyph.bitmap.rows);
    if (size.x == 0 || size.y == 0) return {};
    // FreeType's top is the height of the upper edge above the baseline: with top 10 and 12 rows
    // the glyph starts at -2, and the clear pixel moves the corner to -3.
    GlyphImage image{Bitmap(size + 2), {glyph.left - 1, glyph.top - size.y - 1}};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const uint8_t cover = glyph.bitmap.buffer[y * glyph.bitmap.pitch + x];
            image.bitmap.At(x + 1, y + 1) = {cover, cover, cover, cover};
        }
    }
    return image;
}

}  // namespace

// Must outlive the faces opened from it; Font declares it ahead of them, so it is destroyed after
// them.
struct Font::Library {
    FT_Library handle = nullptr;
    FT_Stroker stroker = nullptr;

    Library() {
        if (FT_Init_FreeType(&handle) || FT_Stroker_New(handle, &stroker))
            throw std::runtime_error("FreeType did not start");
    }
    ~Library() {
        FT_Stroker_Done(stroker);
        FT_Done_FreeType(handle);
    }
};

// FreeType draws the glyphs. It cannot read kerning from a font's positioning table, so HarfBuzz measures.
struct Font::Face {
    // Neither library copies the file, so these bytes must stay in place until both handles are
    // gone.
    std::string bytes;
    FT_Face outlines = nullptr;
    hb_font_t* measures = nullptr;

    Face(FT_Library library, std::string file) : bytes(std::move(file)) {
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(bytes.data()), std::ssize(bytes), 0,
                               &outlines)) {
            throw std::runtime_error("A font is missing or damaged");
        }
        hb_blob_t* blob = hb_blob_create(bytes.data(), bytes.size(), HB_MEMORY_MODE_READONLY, nullptr, nullptr);
        hb_face_t* face = hb_face_create(blob, 0);
        measures = hb_font_create(face);
        // The font holds the face and the face the blob, so after these releases destroying the
        // font frees all three.
        hb_face_destroy(face);
        hb_blob_destroy(blob);
    }
    ~Face() {
        hb_font_destroy(measures);
        FT_Done_Face(outlines);
    }

    float ToEms(int units) const { return static_cast<float>(units) / outlines->units_per_EM; }
};

Font::Font(const FileSource& files) : m_Files(files), m_Library(std::make_unique<Library>()) {}

Font::~Font() = default;

Font::Face& Font::GetFace(uint32_t index) {
    if (!m_Faces[index]) {
        auto file = m_Files.Read(index == 0 ? "Fonts/main.ttf" : "Fonts/fallback.ttf");
        m_Faces[index] = std::make_unique<Face>(m_Library->handle, std::move(file).value_or(""));
    }
    return *m_Faces[index];
}

const Glyph& Font::Find(char32_t character) {
    if (const auto known = m_Glyphs.find(character); known != m_Glyphs.end()) return known->second;
    const uint32_t faceIndex = FT_Get_Char_Index(GetFace(0).outlines, character) ? 0 : 1;
    const Face& face = GetFace(faceIndex);
    const uint32_t index = FT_Get_Char_Index(face.outlines, character);
    const float advance = face.ToEms(hb_font_get_glyph_h_advance(face.measures, index));
    // Half of the added weight widens the advance; Rasterize shifts the outline to suit. Glyph 5
    // of the second face gets the id 65541.
    return m_Glyphs[character] = {faceIndex << kFaceShift | index, advance + (faceIndex == 0 ? kExtraWeight / 2 : 0)};
}

float Font::Kerning(char32_t first, char32_t second) {
    const auto [entry, isNew] = m_Kerning.try_emplace(uint64_t{first} << 32 | second, 0.0f);
    // The zero stored above stays for pairs that touch the fallback face, which are never shaped.
    if (!isNew || (Find(first).id | Find(second).id) >> kFaceShift) return entry->second;

    const Face& face = GetFace(0);
    const uint32_t pair[] = {first, second};
    const hb_feature_t noLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    hb_buffer_add_codepoints(buffer.get(), pair, 2, 0, 2);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_shape(face.measures, buffer.get(), &noLigatures, 1);
    unsigned count = 0;
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
    // Two glyphs must have come back for the first advance to be comparable. Shaped at 560 units
    // against 600 alone, with 1000 to the em, a pair yields -0.04.
    if (count == 2)
        entry->second = face.ToEms(positions[0].x_advance - hb_font_get_glyph_h_advance(face.measures, Find(first).id));
    return entry->second;
}

GlyphImage Font::Rasterize(const GlyphImageKey& key) {
    const uint32_t faceIndex = key.glyph >> kFaceShift;
    FT_Face face = GetFace(faceIndex).outlines;
    FT_Size_RequestRec size{FT_SIZE_REQUEST_TYPE_NOMINAL, 0, key.size * kToFreeType, 0, 0};
    FT_Request_Size(face, &size);
    if (FT_Load_Glyph(face, key.glyph & 0xFFFF, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) return {};

    const FT_Pos weight = faceIndex == 0 ? std::lround(key.size * kToFreeType * kExtraWeight) : 0;
    FT_Outline_Embolden(&face->glyph->outline, weight);
    // Emboldening grows the outline up and to the right by the weight. At 20 pixels that is 28 of
    // FreeType's units: 14 down centres it, and 7 left leaves 7 over on each side of an advance
    // that grew by 14.
    FT_Outline_Translate(&face->glyph->outline, key.phase * kToFreeType - weight / 4, -weight / 2);

    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph)) return {};
    if (key.outline > 0) {
        FT_Stroker_Set(m_Library->stroker, key.outline * kToFreeType, FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, m_Library->stroker, false, true);
    }
    const bool drawn = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0;
    // Taken only now, because the conversion frees the glyph it was given and puts the bitmap in
    // its place; after a failure this still frees the outline.
    const Owned<FT_GlyphRec, FT_Done_Glyph> owner(glyph);
    return drawn ? ToImage(*reinterpret_cast<FT_BitmapGlyph>(glyph)) : GlyphImage{};
}

}  // namespace engine
