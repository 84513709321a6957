// An affine transform of the plane, indexed [row][column] and applied to column vectors. A new one is the identity.
#pragma once

#include <array>

#include "vg/sh_vector2.h"

namespace VG {

struct SHMatrix3x3 {
    std::array<std::array<float, 3>, 3> m{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};

    // Both change v and return it. A direction is not translated.
    SHVector2& transform(SHVector2& v) const { return transformDir(v).add({m[0][2], m[1][2]}); }
    SHVector2& transformDir(SHVector2& v) const {
        return v.set(m[0][0] * v.x + m[0][1] * v.y, m[1][0] * v.x + m[1][1] * v.y);
    }

    void set(float m00, float m01, float m02, float m10, float m11, float m12);
    void set(const SHMatrix3x3& mat) { *this = mat; }
    void identity() { *this = {}; }

    // Becomes the inverse of `mat`. When there is none it stays as it is, and the result is false.
    bool shInvertMatrix(const SHMatrix3x3& mat);

    // Becomes m1 x m2, or this x mat. An argument may be the matrix itself.
    void setMul(const SHMatrix3x3& m1, const SHMatrix3x3& m2);
    void setMul(const SHMatrix3x3& mat) { setMul(*this, mat); }

    // These multiply from the left, so the newest step is the last that a point goes through.
    // `tmp` receives the old value.
    void translateL(SHMatrix3x3& tmp, float tx, float ty);
    void rotateL(SHMatrix3x3& tmp, float rad);
    void scaleL(SHMatrix3x3& tmp, float sx, float sy);
};

}  // namespace VG
