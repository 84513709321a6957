/*
 * Checks the vector angle and the matrix operations on values worked out by hand, including inputs
 * at which simple formulas break down.
 */
#include "vg/geometry_checks.h"

namespace VG {
namespace {

TEST(VgVector, MeasuresTheAngleOfParallelAndEmptyDirections) {
    for (int degrees = 0; degrees < 360; ++degrees) {
        const SHVector2 v = SHVector2{std::cos(Radians(degrees)), std::sin(Radians(degrees))} * 4.1f;
        // The square of 4.1e30 overflows a float and that of 4.1e-30 becomes zero, yet the angle
        // must still come out.
        for (float scale : {1.0f, 3.3f, 1e-30f, 1e30f}) {
            ASSERT_NEAR(SHVector2::ANGLE2(v, v * scale), 0, 1e-3);
            ASSERT_NEAR(SHVector2::ANGLE2(v, v * -scale), kPi, 1e-3);
        }
    }
    EXPECT_EQ(SHVector2::ANGLE2({}, {1, 0}), 0);
}

TEST(VgMatrix, AppliesItsNewestStepLastAndInverts) {
    SHMatrix3x3 matrix, tmp;
    matrix.rotateL(tmp, kPi / 2);
    matrix.translateL(tmp, 10, 0);
    matrix.scaleL(tmp, 2, 3);
    SHVector2 point{1, 0}, direction{1, 0};
    // (1, 0) turns to (0, 1), moves to (10, 1) and scales to (20, 3). The result is also written
    // back to point, which the last check relies on; a direction skips the move.
    EXPECT_THAT(matrix.transform(point), IsAt(20, 3));
    EXPECT_THAT(matrix.transformDir(direction), IsAt(0, 3));

    SHMatrix3x3 singular;
    singular.set(1, 2, 3, 0, 0, 0);
    EXPECT_TRUE(matrix.shInvertMatrix(matrix));
    // The argument is the matrix to invert and the object receives the result. A failure must
    // leave the object alone, as it still has to take (20, 3) back to (1, 0).
    EXPECT_FALSE(matrix.shInvertMatrix(singular));
    EXPECT_THAT(matrix.transform(point), IsAt(1, 0));
}

}  // namespace
}  // namespace VG
