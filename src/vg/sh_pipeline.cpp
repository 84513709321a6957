#include "vg/sh_pipeline.h"

#include <cmath>

#include "vg/sh_geometry.h"

namespace VG::SHPipeline {
namespace {

// Vertices stay fine enough while the transform's scale changes by no more than this.
constexpr float kSmallestScale = 0.99f;
constexpr float kLargestScale = 1.01f;

bool KeepsLength(const SHMatrix3x3& change, SHVector2 unit) {
    const float scale = change.transformDir(unit).normal();
    return scale >= kSmallestScale && scale <= kLargestScale;
}

// Whether the transform has at most moved or turned since the path was flattened.
bool HasSameScale(VGContext& c, const SHPath& p) {
    StackPool<SHMatrix3x3>::Scope matrices(c.matrixPool);
    SHMatrix3x3& change = matrices.require();
    if (!change.shInvertMatrix(p.cacheTransform)) return false;
    change.setMul(c.pathTransform, change);
    return KeepsLength(change, {1, 0}) && KeepsLength(change, {0, 1});
}

// Curves are cut on the surface, where their error shows, and brought back to path space to be stroked.
void Flatten(VGContext& context, SHPath& p) {
    StackPool<SHMatrix3x3>::Scope matrices(context.matrixPool);
    SHMatrix3x3& toPath = matrices.require();
    const bool onSurface = toPath.shInvertMatrix(context.pathTransform);
    SHGeometry::shFlattenPath(context, p, onSurface);
    if (onSurface) SHGeometry::shTransformVertices(toPath, p);
    SHGeometry::shFindBoundbox(p);
}

void Stroke(VGContext& context, SHPath& p) {
    p.stroke.beginShape();
    SHGeometry::shStrokePath(context, p);
    p.stroke.endShape();

    // The box has y pointing down, and room for the longest miter.
    const float margin = std::ceil(context.strokeMiterLimit * context.strokeLineWidth) + 1;
    p.stroke.setBoundingBox(p.min.x - margin, -p.max.y - margin, p.max.x + margin, -p.min.y + margin);
}

}  // namespace

void vgDrawPath(VGContext& context, SHPath& p, const PathStyle& style) {
    context.strokeLineWidth = style.m_StrokeWidth;
    context.strokeMiterLimit = style.m_StrokeMiter;
    context.strokeJoinStyle = STROKE_JOINS.at(static_cast<size_t>(style.m_StrokeJoin));
    context.strokeCapStyle = STROKE_CAPS.at(static_cast<size_t>(style.m_StrokeCap));

    if (!shIsTessCacheValid(context, p)) Flatten(context, p);
    if (context.strokeLineWidth > 0 && !shIsStrokeCacheValid(context, p)) Stroke(context, p);
}

bool shIsTessCacheValid(VGContext& c, SHPath& p) {
    if (p.cacheDataValid && p.cacheTransformInit && HasSameScale(c, p)) return true;

    p.cacheDataValid = true;
    p.cacheTransformInit = true;
    p.cacheTransform.set(c.pathTransform);
    p.cacheStrokeTessValid = false;
    return false;
}

bool shIsStrokeCacheValid(VGContext& c, SHPath& p) {
    const bool sameStyle = p.cacheStrokeLineWidth == c.strokeLineWidth && p.cacheStrokeCapStyle == c.strokeCapStyle &&
                           p.cacheStrokeJoinStyle == c.strokeJoinStyle && p.cacheStrokeMiterLimit == c.strokeMiterLimit;
    if (p.cacheStrokeInit && p.cacheStrokeTessValid && c.strokeDashPattern.empty() && sameStyle) return true;

    p.cacheStrokeInit = true;
    p.cacheStrokeTessValid = true;
    p.cacheStrokeLineWidth = c.strokeLineWidth;
    p.cacheStrokeCapStyle = c.strokeCapStyle;
    p.cacheStrokeJoinStyle = c.strokeJoinStyle;
    p.cacheStrokeMiterLimit = c.strokeMiterLimit;
    return false;
}

}  // namespace VG::SHPipeline
