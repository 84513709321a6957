/*
 * Follows a path from its commands through flattening to its stroke, and checks which steps run
 * again after a change, how fine the vertices are under a scale, and what the curve and arc
 * helpers append. The results of earlier steps are kept in the path's own data, so the order of
 * calls within a test is part of what it checks.
 */
#include "vg/geometry_checks.h"

namespace VG {
namespace {

using testing::ElementsAre;

TEST(VgPipeline, RedoesOnlyTheStepsWhoseInputChanged) {
    PathBuilder path;
    path.LineTo(100, 0);
    PathStyle style;
    // Fills both results first, so that the first redone() has nothing to do.
    Stroked(path, style);

    // Spoil both results; a step that runs again repairs its own.
    const auto redone = [&] {
        SHPath& data = path.Data();
        // The path opens with a line, so its first vertex is the implied start at the origin. The
        // (-1, -1) stays there unless flattening runs again.
        VertexSerializer::setPoint(data.vertices, 0, {-1, -1});
        data.stroke.beginShape();
        const bool stroked = !Stroked(path, style).Vertices().empty();
        return std::string(data.vertices.get(0).point == SHVector2{} ? "flatten " : "") + (stroked ? "stroke" : "");
    };
    EXPECT_EQ(redone(), "");
    // Each value set from here on has to differ from the one in force, the default included, or
    // the stroke would be kept and the text would be empty.
    style.m_StrokeJoin = StrokeJoin::Miter;
    EXPECT_EQ(redone(), "stroke");
    style.m_StrokeCap = StrokeCap::Butt;
    EXPECT_EQ(redone(), "stroke");
    style.m_StrokeWidth = 3;
    EXPECT_EQ(redone(), "stroke");
    style.m_StrokeMiter = 2;
    EXPECT_EQ(redone(), "stroke");
    path.LineTo(100, 50);
    EXPECT_EQ(redone(), "flatten stroke");
    // A zero width gives no stroke vertices, so the text is empty although the style has changed.
    style.m_StrokeWidth = 0;
    EXPECT_EQ(redone(), "");
}

TEST(VgPipeline, FlattensFinerOnlyWhenTheTransformScales) {
    VGContext context;
    PathBuilder path;
    path.ArcTo({0, 0, 100, 100}, 0, 270);
    SHPipeline::vgDrawPath(context, path.Data(), {});

    SHMatrix3x3 tmp;
    // Turning and moving keep lengths as they are, so the vertices of the first draw are still
    // fine enough.
    context.pathTransform.rotateL(tmp, 1);
    context.pathTransform.translateL(tmp, 300, 0);
    EXPECT_TRUE(SHPipeline::shIsTessCacheValid(context, path.Data()));

    context.pathTransform.scaleL(tmp, 20, 20);
    SHPipeline::vgDrawPath(context, path.Data(), {});
    // The gap is measured in path units, where 1/20 becomes one unit after scaling by 20.
    EXPECT_LE(Gap(VerticesOf(path.Data()), Ellipse({50, 50}, {50, 50}, 0, 270)), 1.0 / 20);
    EXPECT_LE((path.Data().max - SHVector2{100, 100}).normal(), 0.1);
    EXPECT_EQ(context.matrixPool.getSaveCount(), 0);
}

TEST(VgCatmullRom, SteersEachSpanByItsNeighbours) {
    const std::vector<float> points{0, 0, 60, 0, 60, 120, 0, 180};
    const auto curve = [&](int count, float tension, bool duplicateEnds) {
        PathBuilder path;
        path.CatmullRomCurve(points, count, tension, duplicateEnds);
        return std::vector(path.Data().data.begin(), path.Data().data.begin() + path.Data().dataCount);
    };
    const auto is = [](std::vector<float> expected) { return testing::Pointwise(testing::FloatNear(1e-3f), expected); };

    // The count is in floats, so 5 is cut to two points. A control point lies (1 - tension) / 6 of
    // the way between the neighbours: 60 * 1.25 / 6 = 12.5. At an end, the end point stands in for
    // its missing neighbour.
    EXPECT_THAT(curve(5, -0.25f, true), is({0, 0, 12.5, 0, 47.5, 0, 60, 0}));
    EXPECT_THAT(curve(6, 0, true), is({0, 0, 10, 0, 50, -20, 60, 0, 70, 20, 60, 100, 60, 120}));
    // 99 is cut to the four points there are. Without duplicated ends only the middle span has
    // both neighbours, so the curve runs from (60, 0) to (60, 120), and three points give nothing.
    EXPECT_THAT(curve(99, 0, false), is({60, 0, 70, 20, 70, 90, 60, 120}));
    for (int count : {-4, 0, 3}) EXPECT_THAT(curve(count, 0, true), ElementsAre());
    EXPECT_THAT(curve(6, 0, false), ElementsAre());
    EXPECT_EQ(VGContext::GetInstance().vectorPool.getSaveCount(), 0);
}

TEST(VgArcTo, FollowsItsOvalForAnySweep) {
    // Beyond a full turn only the remainder is drawn, 450 giving 90, but a multiple of 360 gives a
    // whole turn and not an empty one.
    for (auto [sweep, drawn] :
         {std::pair{90, 90}, {-90, -90}, {180, 180}, {-250, -250}, {360, 360}, {-360, -360}, {450, 90}, {720, 360}}) {
        for (float start : {0.0f, 37.0f, 270.0f}) {
            PathBuilder path;
            path.ArcTo({100, 200, 300, 120}, start, sweep);
            EXPECT_LE(Gap(Flattened(path.Data()), Ellipse({250, 260}, {150, 60}, start, drawn)), 1)
                << start << " + " << sweep;
        }
    }
}

TEST(VgArcTo, IsJoinedToThePathUnlessAMoveIsForced) {
    for (bool forced : {false, true}) {
        PathBuilder path;
        path.LineTo(100, 0);
        // The arc starts at (200, 0), the left end of its oval. The probe lies halfway along the
        // gap from (100, 0), which is covered only if a line joins the two.
        path.ArcTo({200, -50, 100, 100}, 180, 90, forced);
        EXPECT_NE(Covers(Stroked(path), {150, 1}), forced);
    }
}

}  // namespace
}  // namespace VG
