// Turns meshes and glyphs into the batches of a draw list.
#pragma once

#include "engine/render/draw_state.h"
#include "engine/render/texture_cache.h"

namespace engine {

class Screen;

// One glyph, in local units.
struct GlyphRun {
    uint32_t glyph;
    Vec2 pen;
    float fontSize;
    float outline;
    // At the baseline and at the height of a capital.
    Color bottom, top;
};

class Painter {
public:
    Painter(DrawList& list, TextureCache& textures, Font& font, const Screen& screen);

    // Holds for everything that is drawn until the next call.
    void SetState(const DrawState& state);

    // Without a texture the mesh has its plain colours.
    void DrawMesh(const Mesh& mesh, const Texture* texture, Material material);
    void DrawGlyph(const GlyphRun& run);

private:
    void ContinueBatch(TextureId texture, bool opaque, size_t indexCount);
    Color32 Premultiplied(Color color, Material material) const;

    DrawList& m_List;
    TextureCache& m_Textures;
    Font& m_Font;
    const Screen& m_Screen;

    Affine m_ToWindow;
    Rect m_Clip;
    Color m_Tint;
    float m_Scale = 1;
    // Pixels per local unit at which glyphs are rendered, and whether they then fall on the pixel grid.
    float m_GlyphScale = 1;
    bool m_Crisp = false;
};

}  // namespace engine
