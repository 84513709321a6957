/*
 * Checks how a path stores its commands and how it turns them into vertices. The tests append raw
 * command and coordinate lists, then look at the stored sizes or compare the flattened points with
 * exact lists or with ideal curves. Flattening may stray from a curve by up to one unit, so
 * straight results are compared exactly and curved ones by their gap.
 */
#include "vg/geometry_checks.h"

namespace VG {
namespace {

using testing::ElementsAre;

// Coordinates are one flat list from which each command takes its share: two for a move or a line,
// one for a horizontal or vertical line, four for a quad, six for a cubic, five for an arc.
struct Commands {
    std::vector<uint8_t> commands;
    std::vector<float> coordinates;
};

Polyline Flattened(const Commands& input) {
    SHPath path(VG_PATH_CAPABILITY_ALL);
    Append(path, input.commands, input.coordinates);
    return Flattened(path);
}

TEST(VgPathData, GrowsAndKeepsItsRoomOnlyWhenRewound) {
    SHPath path(VG_PATH_CAPABILITY_ALL);
    const auto sizes = [&] { return std::array<size_t, 2>{path.segs.size(), path.data.size()}; };
    Append(path, {VG_MOVE_TO, VG_CUBIC_TO}, {0, 1, 2, 3, 4, 5, 6, 7});
    EXPECT_THAT(sizes(), ElementsAre(12, 12));
    // The cubic uses six of the seven coordinates and the surplus 99 is not stored: 8 + 6 = 14.
    // That exceeds the room for 12, which grows to 18, while three commands still fit.
    Append(path, {VG_CUBIC_TO}, {0, 1, 2, 3, 4, 5, 99});
    EXPECT_EQ(path.dataCount, 14);

    path.rewindPath();
    EXPECT_TRUE(path.isEmptyPath());
    EXPECT_THAT(sizes(), ElementsAre(12, 18));
    path.vgClearPath();
    EXPECT_THAT(sizes(), ElementsAre(0, 0));
}

TEST(VgPathData, RefusesABadAppendWhole) {
    SHPath path(VG_PATH_CAPABILITY_ALL);
    // Each case has one flaw: an unknown command, five coordinates where a move and a quad need
    // six, or a number that is not finite. The valid move in front must not be kept either.
    for (const Commands& bad : {Commands{{VG_MOVE_TO, 26}, {1, 2, 3, 4, 5, 6, 7}},
                                {{VG_MOVE_TO, 32}, {1, 2}},
                                {{VG_MOVE_TO, VG_QUAD_TO}, {1, 2, 3, 4, 5}},
                                {{VG_LINE_TO}, {1, NAN}},
                                {{VG_LINE_TO}, {INFINITY, 1}}}) {
        Append(path, bad.commands, bad.coordinates);
    }
    // Announces two commands but hands over one.
    path.vgAppendPathData(2, std::array<uint8_t, 1>{}, {});
    path.vgRemovePathCapabilities(VG_PATH_CAPABILITY_APPEND_TO);
    Append(path, {VG_LINE_TO}, {1, 2});
    EXPECT_EQ(path.segCount + path.dataCount, 0);
    // A refused append changes nothing, so it must not mark the cached results as outdated.
    EXPECT_TRUE(path.cacheDataValid);
}

TEST(VgFlatten, RepairsEndsAndResolvesLines) {
    // In order: a close with nothing open and a trailing move draw nothing; the last of several
    // moves counts; a relative move starts from the previous one; single-axis lines keep the other
    // coordinate; drawing after a close starts a new contour at the closed one's start, hence (1,
    // 1) three times; a straight cubic needs no inner points; an arc with a zero radius is a line,
    // and one that ends where it starts is a line of no length.
    const std::pair<Commands, Polyline> cases[] = {
        {{{VG_CLOSE_PATH, VG_LINE_TO, VG_MOVE_TO}, {5, 6, 7, 8}}, {{0, 0}, {5, 6}}},
        {{{VG_MOVE_TO, VG_MOVE_TO, VG_LINE_TO}, {1, 1, 2, 2, 3, 3}}, {{2, 2}, {3, 3}}},
        {{{VG_MOVE_TO, VG_MOVE_TO_REL, VG_LINE_TO_REL}, {1, 1, 2, 2, 3, 3}}, {{3, 3}, {6, 6}}},
        {{{VG_MOVE_TO, VG_HLINE_TO, VG_VLINE_TO, VG_HLINE_TO_REL, VG_VLINE_TO_REL}, {1, 2, 5, 7, 1, 2}},
         {{1, 2}, {5, 2}, {5, 7}, {6, 7}, {6, 9}}},
        {{{VG_MOVE_TO, VG_LINE_TO, VG_CLOSE_PATH, VG_LINE_TO_REL}, {1, 1, 5, 5, 0, 3}},
         {{1, 1}, {5, 5}, {1, 1}, {1, 1}, {1, 4}}},
        {{{VG_CUBIC_TO}, {30, 10, 60, 20, 90, 30}}, {{0, 0}, {90, 30}}},
        {{{VG_LCWARC_TO}, {0, 50, 0, 40, 10}}, {{0, 0}, {40, 10}}},
        {{{VG_LCWARC_TO}, {50, 50, 0, 0, 0}}, {{0, 0}, {0, 0}}},
    };
    for (const auto& [input, expected] : cases) EXPECT_EQ(Flattened(input), expected);
}

TEST(VgFlatten, MarksContoursAndSegmentEnds) {
    SHPath path(VG_PATH_CAPABILITY_ALL);
    Append(path, {VG_LINE_TO, VG_QUAD_TO, VG_CLOSE_PATH, VG_LINE_TO}, {10, 0, 20, 3, 30, 0, 5, 5});
    Flattened(path);
    std::vector<int> flags;
    for (int i = 0; i < path.vertices.size(); ++i) flags.push_back(path.vertices.get(i).flags);
    // The seven vertices are the start, the line's end, one inside the quad, the quad's end, the
    // closing point, the new contour's start and its end. The quad's middle is 1.5 off its chord,
    // more than the one unit allowed, so it is split once; that inner vertex has no flags.
    EXPECT_THAT(flags, ElementsAre(5, 2, 0, 2, 3, 2, 2));
}

TEST(VgFlatten, StaysWithinOneUnitOfEveryKindOfCurve) {
    const auto joined = [](Polyline a, const Polyline& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    const Polyline quad = Bezier({{100, 0}, {150, 200}, {200, 0}});
    const Polyline cubic = Bezier({{100, 0}, {100, 300}, {250, -200}, {300, 50}});
    // The centre is chosen so that the tilted oval starts at (100, 0): its long axis ends at (80
    // cos 30, 80 sin 30) from the centre, and 80 sin 30 is 40.
    const Polyline tilted = Ellipse({100 - 80 * std::cos(Radians(30)), -40}, {80, 30}, 0, 250, 30);

    // Every case starts at (100, 0).
    const std::pair<Commands, Polyline> cases[] = {
        {{{VG_QUAD_TO}, {150, 200, 200, 0}}, quad},
        {{{VG_CUBIC_TO}, {100, 300, 250, -200, 300, 50}}, cubic},
        {{{VG_QUAD_TO_REL, VG_SQUAD_TO_REL}, {50, 200, 100, 0, 100, 0}},
         joined(quad, Bezier({{200, 0}, {250, -200}, {300, 0}}))},
        {{{VG_CUBIC_TO_REL, VG_SCUBIC_TO_REL}, {0, 300, 150, -200, 200, 50, 100, 0, 200, 0}},
         joined(cubic, Bezier({{300, 50}, {350, 300}, {400, 50}, {500, 50}}))},
        {{{VG_SCCWARC_TO}, {100, 100, 0, 0, 100}}, Ellipse({0, 0}, {100, 100}, 0, 90)},
        {{{VG_LCWARC_TO}, {-100, 100, 0, 0, 100}}, Ellipse({0, 0}, {100, 100}, 0, -270)},
        {{{VG_SCWARC_TO_REL}, {100, 100, 0, -100, 100}}, Ellipse({100, 100}, {100, 100}, 270, -90)},
        {{{VG_LCCWARC_TO}, {100, 100, 0, 0, 100}}, Ellipse({100, 100}, {100, 100}, 270, 270)},
        {{{VG_SCWARC_TO}, {10, 10, 0, -100, 0}}, Ellipse({0, 0}, {100, 100}, 0, -180)},
        {{{VG_LCCWARC_TO}, {80, 30, 30, tilted.back().x, tilted.back().y}}, tilted},
    };
    // Taken by copy, because the move to (100, 0) is inserted into the case.
    for (auto [input, curve] : cases) {
        input.commands.insert(input.commands.begin(), VG_MOVE_TO);
        input.coordinates.insert(input.coordinates.begin(), {100, 0});
        EXPECT_LE(Gap(Flattened(input), curve), 1) << testing::PrintToString(input.coordinates);
    }
}

TEST(VgFlatten, StopsHalvingAfterFifteenLevels) {
    // Near 1e15 neighbouring floats are 2^26 apart, so a tolerance of one unit cannot end the
    // halving and the level limit has to. Fifteen levels give at most 2^15 pieces, and more than
    // 2^14 shows that the last level was reached.
    const Polyline points = Flattened({{VG_CUBIC_TO}, {0, 1e15f, 1e15f, -1e15f, 1e15f, 0}});
    EXPECT_EQ(points.back(), (SHVector2{1e15f, 0}));
    EXPECT_THAT(points.size() - 1, testing::AllOf(testing::Gt(1u << 14), testing::Le(1u << 15)));
}

}  // namespace
}  // namespace VG
