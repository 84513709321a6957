/*
 * Checks the outline built around a path by asking whether probe points are covered, so the tests
 * do not depend on how the triangles are laid out. Round strokes are compared with the distance to
 * the ideal line, while joins and caps are probed just inside and just outside the reach worked
 * out for them. The last two tests look at the vertices themselves: the distance and side they
 * carry, and whether they stay finite on extreme input.
 */
#include "engine/base/random.h"
#include "vg/geometry_checks.h"

namespace VG {
namespace {

constexpr std::array kJoins{StrokeJoin::Miter, StrokeJoin::Round, StrokeJoin::Bevel};
constexpr std::array kCaps{StrokeCap::Butt, StrokeCap::Round, StrokeCap::Square};

PathBuilder Lines(const Polyline& points) {
    PathBuilder path;
    path.MoveTo(points[0].x, points[0].y);
    for (size_t i = 1; i < points.size(); ++i) path.LineTo(points[i].x, points[i].y);
    return path;
}

// Probes all around `curve`: a round stroke is the points within half its width.
void ExpectRoundStroke(PathBuilder path, const Polyline& curve) {
    constexpr float kRadius = 15;
    constexpr float kSlack = 1.5f;
    // Only the width is set, so this relies on round joins and caps being the defaults of
    // PathStyle.
    const VGSmoothShape& shape = Stroked(path, {.m_StrokeWidth = 2 * kRadius});
    // The fixed seed gives the same probes on each run.
    engine::Random random(1);
    for (int i = 0; i < 3000; ++i) {
        const SHVector2 near = curve[random.Range(0, static_cast<int>(curve.size()))];
        // Probes go up to two radii away on each axis, so they fall both inside and outside the
        // stroke.
        const SHVector2 probe = near + SHVector2{random.Range(-2.0f, 2.0f), random.Range(-2.0f, 2.0f)} * kRadius;
        const float distance = DistanceTo(curve, probe);
        // Flattened curves and round ends are polygons and may be slightly off the true edge, so
        // probes between 13.5 and 16.5 from the line decide nothing.
        if (std::abs(distance - kRadius) < kSlack) continue;
        ASSERT_EQ(Covers(shape, probe), distance < kRadius) << testing::PrintToString(probe);
    }
}

TEST(VgStroke, RoundStyleCoversHalfItsWidthAroundLines) {
    // Besides sharp and crossing turns, these cover a line that doubles back on itself, repeated
    // points, which have no direction of their own, and a path of no length, which must still
    // leave a round dot.
    for (const Polyline& points : {Polyline{{0, 0}, {100, 0}, {60, 70}, {200, 90}, {150, 20}},
                                   {{0, 0}, {100, 0}, {20, 0}},
                                   {{5, 5}, {5, 5}, {5, 5}, {-40, 60}, {-40, 60}, {30, 60}},
                                   {{5, 5}, {5, 5}}}) {
        ExpectRoundStroke(Lines(points), points);
    }
}

TEST(VgStroke, RoundStyleCoversHalfItsWidthAroundCurves) {
    PathBuilder cubic;
    cubic.CubicTo(0, 300, 150, -200, 200, 50);
    ExpectRoundStroke(std::move(cubic), Bezier({{0, 0}, {0, 300}, {150, -200}, {200, 50}}));

    PathBuilder hairpin;
    // The control points lie on one line through the origin, so the curve runs out to about (111,
    // 56), turns on the spot and comes back to (40, 20).
    hairpin.QuadTo(200, 100, 40, 20);
    ExpectRoundStroke(std::move(hairpin), Bezier({{0, 0}, {200, 100}, {40, 20}}));

    PathBuilder arc;
    arc.ArcTo({-100, -60, 200, 120}, 30, -280);
    ExpectRoundStroke(std::move(arc), Ellipse({0, 0}, {100, 60}, 30, -280));
}

TEST(VgStroke, FillsTheOutsideOfACornerAsItsJoinSays) {
    // How far the stroke reaches along the diagonal, as x and as y, outside a right angle 20 wide.
    struct Case {
        StrokeJoin join;
        float limit;
        float reach;
    };
    // Half the width is 10, so a miter's tip is at (10, 10). A bevel cuts from (10, 0) to (0, 10)
    // and crosses the diagonal at 5, and a round join reaches 10 / sqrt(2) = 7.07. A right angle
    // needs a miter limit of sqrt(2), about 1.414: 1.42 allows the tip, while 1.41 falls back to a
    // bevel.
    for (auto [join, limit, reach] : {Case{StrokeJoin::Miter, 1.42f, 10},
                                      {StrokeJoin::Miter, 1.41f, 5},
                                      {StrokeJoin::Bevel, 4, 5},
                                      {StrokeJoin::Round, 4, 7.07f}}) {
        // Mirrors the square, so that both left and right turns are tested.
        for (float side : {1.0f, -1.0f}) {
            // The corner at the origin is where the contour closes.
            PathBuilder path = Lines({{0, 0}, {100, 0}, {100, 100 * side}, {0, 100 * side}});
            path.Close();
            const auto& shape = Stroked(path, {.m_StrokeJoin = join, .m_StrokeWidth = 20, .m_StrokeMiter = limit});
            for (float probe : {reach - 0.2f, reach + 0.2f}) {
                EXPECT_EQ(Covers(shape, {100 + probe, -probe * side}), probe < reach) << reach;
                EXPECT_EQ(Covers(shape, {-probe, -probe * side}), probe < reach) << reach;
            }
        }
    }
}

TEST(VgStroke, SquareCapsAddHalfTheWidthAndButtCapsTwoUnits) {
    for (auto [cap, reach] : {std::pair{StrokeCap::Square, 10.0f}, {StrokeCap::Butt, 2.0f}}) {
        // The repeated first point has no direction, so the cap at that end must take its
        // direction from the segment that follows.
        PathBuilder path = Lines({{0, 0}, {0, 0}, {0, 100}});
        const auto& shape = Stroked(path, {.m_StrokeCap = cap, .m_StrokeWidth = 20});
        // Probes near both edges make sure that a square cap fills its corners, which a round one
        // would leave empty.
        for (float x : {-9.8f, 0.1f, 9.8f}) {
            for (float probe : {0.1f, reach - 0.1f, reach + 0.1f}) {
                EXPECT_EQ(Covers(shape, {x, -probe}), probe < reach);
                EXPECT_EQ(Covers(shape, {x, 100 + probe}), probe < reach);
            }
        }
    }
}

TEST(VgStroke, CarriesDistanceAndSideThroughJoinsAndContours) {
    PathBuilder path = Lines({{0, 0}, {100, 0}, {100, 50}});
    path.MoveTo(500, 0);
    path.LineTo(530, 0);
    const auto& shape = Stroked(path);
    const auto pairsAt = [&](float x, float y) {
        Polyline pairs;
        for (size_t i = 0; i < shape.Vertices().size(); ++i) {
            // The two lists run in parallel: the pair at an index belongs to the vertex at that
            // index.
            if (testing::Value(shape.Vertices()[i], IsAt(x, y))) pairs.push_back(shape.UVs()[i]);
        }
        return pairs;
    };
    // Demands at least one pair as well, since a check of each item would pass on an empty list.
    const auto only = [](float s, float t) { return AllOf(Not(testing::IsEmpty()), testing::Each(IsAt(s, t))); };

    // The pair is the distance along the path and the side, from 0 through 0.5 on the centre line
    // to 1. The default half width is 4, so the middle of the round join is 4 / sqrt(2) = 2.8284
    // out on both axes, still at distance 100.
    EXPECT_THAT(pairsAt(100, 4), only(100, 1));
    EXPECT_THAT(pairsAt(100, 0), only(100, 0.5));
    EXPECT_THAT(pairsAt(102.8284f, -2.8284f), only(100, 0));
    // Distance runs on across contours but leaves out the jump between them: the first is 100 + 50
    // long, so the second goes from 150 to 180.
    EXPECT_THAT(pairsAt(500, 4), testing::Contains(IsAt(150, 1)));
    EXPECT_THAT(pairsAt(530, -4), testing::Contains(IsAt(180, 0)));
    EXPECT_EQ(path.Data().strokeLength, 180);
}

TEST(VgStroke, NoInputGivesAVertexThatIsNotFinite) {
    // Zero is listed twice to come up more often, which makes repeated points and empty segments
    // likelier. 1e-42 is below the normal float range, and adding or subtracting values of 3e38
    // overflows.
    constexpr std::array kAwkward{0.0f, 0.0f, 1.0f, -1.0f, 0.1f, 100.0f, 1e-4f, 1e-42f, 3e38f, -3e38f};
    engine::Random random(2);
    const auto pick = [&](const auto& items) { return items[random.Range(0, static_cast<int>(items.size()))]; };

    for (int round = 0; round < 200; ++round) {
        // Huge curves are slow to flatten, so most rounds leave the last two values out.
        const auto values = std::span(kAwkward).first(round % 20 == 0 ? kAwkward.size() : kAwkward.size() - 2);
        std::vector<uint8_t> commands(5);
        // Room for five commands of the longest kind, so an append never runs short whichever
        // commands are drawn; what is left over is ignored.
        std::vector<float> coordinates(commands.size() * SHPath::SH_PATH_MAX_COORDS);
        std::ranges::generate(commands, [&] { return random.Range(0, VG_LCWARC_TO_REL + 1); });
        std::ranges::generate(coordinates, [&] { return pick(values); });

        PathBuilder path;
        Append(path.Data(), commands, coordinates);
        // Width and miter limit come from the same values, so they can be zero or negative too.
        // Braces evaluate their items from left to right, which keeps the random sequence the same
        // on each run.
        const auto& shape = Stroked(path, {pick(kJoins), pick(kCaps), PaintMode::Stroke, pick(values), pick(values)});
        ASSERT_TRUE(std::ranges::all_of(shape.Vertices(), IsFinite)) << round;
        ASSERT_TRUE(std::ranges::all_of(shape.UVs(), IsFinite)) << round;
    }
}

}  // namespace
}  // namespace VG
