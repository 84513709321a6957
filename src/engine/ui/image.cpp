/*
 * Turns a sprite, or plain colour, into the quads of a mesh. OnPopulateMesh picks the route:
 * AddSlices for a stretched sprite with borders, AddWhole for everything else. Both end in
 * AddFilledPart, which cuts off the unfilled side, except for a partial radial fill, which
 * AddWhole draws as a fan.
 */
#include "engine/ui/image.h"

#include "engine/assets/sprite.h"
#include "engine/scene/fields.h"

namespace engine {
namespace {

// The rim of a radial fill has a point at every eighth of a turn, where it meets a corner or the middle of a side.
constexpr int kRimSteps = 8;

}  // namespace

void Image::SetNativeSize() {
    // Takes off the outset that OnPopulateMesh adds again: a sprite of 100 by 60 with an outset of
    // 10 gives an object of 80 by 40, and is drawn at 100 by 60.
    if (ShownSprite()) GetObject().SetSize(ShownSprite()->Size() - 2 * m_Outset);
}

void Image::Bind(Fields& fields) {
    Graphic::Bind(fields);
    fields("sprite", m_Sprite);
    fields("fit", m_Fit);
    fields("focus", m_Focus);
    fields("outset", m_Outset);
    fields("borderScale", m_BorderScale);
    fields("fillFrom", m_FillFrom);
    fields("fill", m_FillAmount);
    fields.Copied(m_OverrideSprite);
}

void Image::ReadMarkup(const Markup& element, const BindContext& context) {
    Graphic::ReadMarkup(element, context);
    const Object& object = GetObject();
    // With no size of its own and anchors that do not stretch it, the object would have an empty
    // rectangle, so the sprite decides.
    if (object.SizeDelta() == Vec2(0) && object.AnchorMin() == object.AnchorMax()) SetNativeSize();
}

const Texture* Image::MainTexture() const {
    return ShownSprite() ? ShownSprite()->texture.get() : nullptr;
}

void Image::OnPopulateMesh(Mesh& mesh) {
    // Negative insets grow the rectangle by the outset on all four sides.
    const Rect rect = GetObject().LocalRect().Shrunk({-m_Outset, -m_Outset, -m_Outset, -m_Outset});
    if (rect.IsEmpty() || GetColor().a <= 0) return;
    if (!ShownSprite()) return AddWhole(mesh, rect, {Vec2(0), Vec2(1)});

    const Sprite& sprite = *ShownSprite();
    if (m_Fit == ImageFit::Stretch && sprite.border != Insets{}) return AddSlices(mesh, rect, sprite);

    const Vec2 ratio = rect.Size() / sprite.Size();
    const Rect uv = sprite.OuterUv();
    // The smaller ratio fits the whole sprite in, the larger one leaves no gap. A sprite of 100 by
    // 50 in a rectangle of 100 by 100 has the ratios 1 and 2: Contain draws it at 100 by 50, Cover
    // at 200 by 100.
    mesh.unitsPerTexel = m_Fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
    const Vec2 size = sprite.Size() * mesh.unitsPerTexel;
    switch (m_Fit) {
        case ImageFit::Stretch: return AddWhole(mesh, rect, uv);
        case ImageFit::Contain: return AddWhole(mesh, Rect::FromSize(rect.Center() - size / 2.0f, size), uv);
        case ImageFit::Cover:
            // In that example Cover shows half of the sprite's width and all of its height. A
            // focus of 0.5 then skips a quarter of the width on the left, and a focus of 0 skips
            // nothing.
            const Vec2 shown = uv.Size() * rect.Size() / size;
            return AddWhole(mesh, rect, Rect::FromSize(uv.min + (uv.Size() - shown) * m_Focus, shown));
    }
}

void Image::AddSlices(Mesh& mesh, const Rect& rect, const Sprite& sprite) const {
    const Insets& border = sprite.border;
    const Vec2 edges = border.Total();
    // A sprite that is sliced one way only keeps the shape of its ends; corners shrink when they do not fit.
    float scale = edges.y == 0   ? rect.Height() / sprite.Size().y
                  : edges.x == 0 ? rect.Width() / sprite.Size().x
                                 : m_BorderScale;
    mesh.unitsPerTexel = scale;
    // Keeps opposite borders from overlapping. Two borders of 10 at scale 2 need 40 units; in a
    // width of 30 the scale drops to 1.5, each end takes 15 and the middle column is empty.
    if (edges.x > 0) scale = std::min(scale, rect.Width() / edges.x);
    if (edges.y > 0) scale = std::min(scale, rect.Height() / edges.y);

    const Rect inner =
        rect.Shrunk({border.left * scale, border.top * scale, border.right * scale, border.bottom * scale});
    const Rect innerTexels = sprite.rect.Shrunk(border);
    // Four cut lines per axis bound the three rows and columns. The same cell indices pick the
    // target from the cuts and the source from the texels, so the two arrays must keep the same
    // order.
    const Vec2 cuts[] = {rect.min, inner.min, inner.max, rect.max};
    const Vec2 texels[] = {sprite.rect.min, innerTexels.min, innerTexels.max, sprite.rect.max};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const auto cell = [=](const Vec2* at) {
                return Rect{{at[column].x, at[row].y}, {at[column + 1].x, at[row + 1].y}};
            };
            const Vec2 textureSize = sprite.texture->Size();
            AddFilledPart(mesh, rect, cell(cuts), {cell(texels).min / textureSize, cell(texels).max / textureSize});
        }
    }
}

void Image::AddWhole(Mesh& mesh, const Rect& rect, const Rect& uv) const {
    if (m_FillFrom != FillFrom::Radial || m_FillAmount >= 1) return AddFilledPart(mesh, rect, rect, uv);

    // A fan whose rim follows the rectangle.
    const auto add = [&](Vec2 fraction) { mesh.AddVertex(rect.At(fraction), GetColor().ToBytes(), uv.At(fraction)); };
    // The centre must be vertex 0 of an empty mesh, since the triangles below count on it; rim
    // point i is then vertex i + 1.
    add(Vec2(0.5f));
    const int steps = static_cast<int>(std::ceil(m_FillAmount * kRimSteps));
    for (int i = 0; i <= steps; ++i) {
        // The last point stops at the exact amount. A fill of 0.3 takes 3 steps, with points at 0,
        // 0.125, 0.25 and 0.3 of a turn.
        const Vec2 ray = Direction(90 - 360 * std::min(static_cast<float>(i) / kRimSteps, m_FillAmount));
        // Dividing by the longer component pushes the point out from a circle onto the edge of the
        // unit square.
        add(0.5f + 0.5f * ray / std::max(std::abs(ray.x), std::abs(ray.y)));
        if (i > 0) mesh.AddTriangle(0, i, i + 1);
    }
}

void Image::AddFilledPart(Mesh& mesh, const Rect& whole, const Rect& quad, const Rect& uv) const {
    // The unfilled share is taken from the side opposite the one it grows from: 0.25 from the left
    // on a width of 200 removes 150 on the right.
    const Vec2 empty = whole.Size() * (1 - m_FillAmount);
    const Rect filled = whole.Shrunk({.left = m_FillFrom == FillFrom::Right ? empty.x : 0,
                                      .top = m_FillFrom == FillFrom::Bottom ? empty.y : 0,
                                      .right = m_FillFrom == FillFrom::Left ? empty.x : 0,
                                      .bottom = m_FillFrom == FillFrom::Top ? empty.y : 0});
    const Rect part = quad.Intersection(filled);
    // Also keeps the division by the quad's size below from meeting an empty slice.
    if (part.IsEmpty()) return;
    // Cuts the texture along with the quad, so that a partial fill uncovers the picture instead of
    // squeezing it.
    const auto uvAt = [&](Vec2 point) { return uv.At((point - quad.min) / quad.Size()); };
    mesh.AddQuad(part, GetColor().ToBytes(), {uvAt(part.min), uvAt(part.max)});
}

}  // namespace engine
