/*
 * Builds each inverse and product in a local matrix and assigns it at the end, so an argument may
 * be the matrix being written. The left-multiplying steps save the old value in tmp, overwrite
 * this matrix with the step alone, and multiply the two.
 */
#include "vg/sh_matrix3x3.h"

#include <cmath>

namespace VG {
namespace {

// Taking the other rows and columns in cyclic order gives each cofactor its sign.
float Cofactor(const SHMatrix3x3& mat, int row, int column) {
    const auto& upper = mat.m[(row + 1) % 3];
    const auto& lower = mat.m[(row + 2) % 3];
    const int left = (column + 1) % 3;
    const int right = (column + 2) % 3;
    return upper[left] * lower[right] - upper[right] * lower[left];
}

}  // namespace

void SHMatrix3x3::set(float m00, float m01, float m02, float m10, float m11, float m12) {
    m = {{{m00, m01, m02}, {m10, m11, m12}, {0, 0, 1}}};
}

bool SHMatrix3x3::shInvertMatrix(const SHMatrix3x3& mat) {
    float determinant = 0;
    for (int column = 0; column < 3; ++column) determinant += mat.m[0][column] * Cofactor(mat, 0, column);
    if (determinant == 0) return false;

    SHMatrix3x3 inverse;
    for (int row = 0; row < 3; ++row) {
        // Swapping the indices on the left transposes the cofactors, as an inverse needs. For a
        // scale by 2 and 4, the first cofactor is 4 and the determinant 8, so the first entry
        // becomes 0.5.
        for (int column = 0; column < 3; ++column) inverse.m[column][row] = Cofactor(mat, row, column) / determinant;
    }
    set(inverse);
    return true;
}

void SHMatrix3x3::setMul(const SHMatrix3x3& m1, const SHMatrix3x3& m2) {
    SHMatrix3x3 product;
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            product.m[row][column] =
                m1.m[row][0] * m2.m[0][column] + m1.m[row][1] * m2.m[1][column] + m1.m[row][2] * m2.m[2][column];
        }
    }
    set(product);
}

void SHMatrix3x3::translateL(SHMatrix3x3& tmp, float tx, float ty) {
    // tmp has to be a different matrix, or the next line would overwrite the saved value.
    tmp.set(*this);
    set(1, 0, tx, 0, 1, ty);
    setMul(tmp);
}

void SHMatrix3x3::rotateL(SHMatrix3x3& tmp, float rad) {
    tmp.set(*this);
    set(std::cos(rad), -std::sin(rad), 0, std::sin(rad), std::cos(rad), 0);
    setMul(tmp);
}

void SHMatrix3x3::scaleL(SHMatrix3x3& tmp, float sx, float sy) {
    tmp.set(*this);
    set(sx, 0, 0, 0, sy, 0);
    setMul(tmp);
}

}  // namespace VG
