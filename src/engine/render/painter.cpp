/*
 * Appends meshes and glyphs to a draw list in window pixels. SetState must come first: it derives
 * the transform, clip, tint and glyph scale that later calls read. Both draw calls skip what lies
 * outside the clip before they ask the texture cache for it, so hidden things are neither decoded
 * nor rasterized. Indices count from the start of the whole list, so vertices already in it must
 * keep their places.
 */
#include "engine/render/painter.h"

#include "engine/scene/screen.h"

namespace engine {
namespace {

constexpr float kLargestGlyphPixels = 400;
// Above this size a glyph looks no better for being placed between pixels.
constexpr float kLargestPhasedGlyphPixels = 40;

// A text that grows or shrinks passes through a few fixed sizes, rather than a new one every frame.
float SteppedZoom(float zoom) {
    // Steps are half powers of two, and the 0.2 lets a glyph be stretched by some 7% before the
    // next one: a zoom of 1.07 stays at 1, while 1.2 goes up to 1.41.
    return std::exp2(std::ceil(2 * std::log2(std::clamp(zoom, 0.35f, 4.0f)) - 0.2f) / 2);
}

uint16_t ToSteps(float pixels) {
    return static_cast<uint16_t>(
        std::lround(std::clamp(pixels, 0.0f, kLargestGlyphPixels) * GlyphImageKey::kStepsPerPixel));
}

}  // namespace

Painter::Painter(DrawList& list, TextureCache& textures, Font& font, const Screen& screen)
    : m_List(list), m_Textures(textures), m_Font(font), m_Screen(screen) {}

void Painter::SetState(const DrawState& state) {
    const Affine flip{{1, 0}, {0, -1}, {0, m_Screen.Height()}};
    m_ToWindow = flip * state.toScreen;
    m_Clip = flip.MapBounds(state.clip);
    m_Tint = state.tint;
    m_Scale = m_ToWindow.LargestScale();

    // Compares the axes with those of an upright, unzoomed view; only then can glyph images line
    // up with the window's pixels.
    const auto near = [this](Vec2 axis, Vec2 upright) { return Length(axis / m_Screen.Scale() - upright) < 0.002f; };
    m_Crisp = near(state.toScreen.x, {1, 0}) && near(state.toScreen.y, {0, 1});
    m_GlyphScale = m_Screen.Scale() * (m_Crisp ? 1 : SteppedZoom(m_Scale / m_Screen.Scale()));
}

void Painter::DrawMesh(const Mesh& mesh, const Texture* texture, Material material) {
    if (mesh.indices.empty()) return;
    const size_t first = m_List.vertices.size();
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    bool solid = material != Material::Additive;
    for (const Vertex& vertex : mesh.vertices) {
        const Vertex& added = m_List.vertices.emplace_back(
            Vertex{m_ToWindow.Map(vertex.position), Premultiplied(Color::From(vertex.color), material), vertex.uv});
        bounds = bounds.Including(added.position);
        solid = solid && added.color.a == 255;
    }
    // Not asking for the texture keeps pictures that are scrolled out of view from being loaded.
    const TextureCache::Placement* placement = nullptr;
    if (!bounds.Intersection(m_Clip).IsEmpty()) {
        placement = texture ? m_Textures.Get(*texture, m_Scale * mesh.unitsPerTexel, material == Material::Gray)
                            : &m_Textures.White();
    }
    // Get also returns null for a picture that the frame has to wait for. The list is then built
    // again, so the vertices are taken back.
    if (!placement) return m_List.vertices.resize(first);

    for (Vertex& vertex : std::span(m_List.vertices).subspan(first)) {
        vertex.uv = placement->uv.At({Clamp01(vertex.uv.x), 1 - Clamp01(vertex.uv.y)});
    }
    // Has to precede the indices, since a new batch starts at the current end of the index list.
    ContinueBatch(placement->texture, solid && placement->opaque, mesh.indices.size());
    for (const int index : mesh.indices) m_List.indices.push_back(static_cast<int>(first) + index);
}

void Painter::DrawGlyph(const GlyphRun& run) {
    Vec2 pen = m_ToWindow.Map(run.pen);
    const Vec2 reach(2 * run.fontSize * m_Scale);
    if (Rect{pen - reach, pen + reach}.Intersection(m_Clip).IsEmpty()) return;

    const float pixels = std::min(run.fontSize * m_GlyphScale, kLargestGlyphPixels);
    const float unitsPerPixel = run.fontSize / pixels;
    GlyphImageKey key{.glyph = run.glyph, .size = ToSteps(pixels), .outline = ToSteps(run.outline / unitsPerPixel)};
    if (key.size == 0) return;
    if (m_Crisp) {
        const bool phased = pixels <= kLargestPhasedGlyphPixels;
        const Vec2 whole(phased ? std::floor(pen.x) : std::round(pen.x), std::round(pen.y));
        // The fraction goes into the image, so the pen itself can stand on a whole pixel: 10.6
        // becomes 10 with phase 2.
        if (phased) key.phase = static_cast<uint8_t>((pen.x - whole.x) * GlyphImageKey::kStepsPerPixel);
        pen = whole;
    }
    const auto& [placement, bounds] = m_Textures.Get(m_Font, key);
    if (bounds.IsEmpty()) return;

    const int first = static_cast<int>(m_List.vertices.size());
    for (const Vec2 corner : {Vec2(0, 0), Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
        const Vec2 offset = bounds.At(corner);
        // The offset counts up from the baseline, so at 40 pixels the top colour is reached 28
        // above it, and descenders keep the bottom one.
        const Color color = Lerp(run.bottom, run.top, Clamp01(offset.y / (pixels * Font::kCapHeight)));
        m_List.vertices.push_back({pen + m_ToWindow.MapVector(offset * unitsPerPixel),
                                   Premultiplied(color, Material::Normal), placement.uv.At({corner.x, 1 - corner.y})});
    }
    ContinueBatch(placement.texture, false, 6);
    for (const int index : {0, 1, 2, 2, 3, 0}) m_List.indices.push_back(first + index);
}

void Painter::ContinueBatch(TextureId texture, bool opaque, size_t indexCount) {
    auto& batches = m_List.batches;
    // Only the last batch may grow: joining an earlier match would put these triangles beneath
    // what was drawn in between.
    if (batches.empty() || batches.back().texture != texture || batches.back().opaque != opaque ||
        batches.back().clip != m_Clip) {
        batches.push_back({texture, m_Clip, opaque, static_cast<int>(m_List.indices.size()), 0});
    }
    batches.back().indexCount += static_cast<int>(indexCount);
}

// With premultiplied blending, light that hides nothing is simply a colour without alpha.
Color32 Painter::Premultiplied(Color color, Material material) const {
    color = color * m_Tint;
    return (color * color.a).WithAlpha(material == Material::Additive ? 0 : color.a).ToBytes();
}

}  // namespace engine
