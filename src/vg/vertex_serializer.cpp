/*
 * Copies vertices to and from runs of six floats, and changes single floats of a stored vertex in
 * place. Reads take turns through four scratch vertices, so the fourth read after one overwrites
 * its result.
 */
#include "vg/vertex_serializer.h"

#include <algorithm>

namespace VG {

void VertexSerializer::toArray(const SHVertex& obj, std::span<float> array, int index) const {
    // A float holds whole numbers exactly up to 16777216, so smaller flags and vertex counts
    // survive the round trip.
    const std::array<float, kFloatsPerVertex> record{obj.point.x,   obj.point.y, obj.tangent.x,
                                                     obj.tangent.y, obj.length,  static_cast<float>(obj.flags)};
    std::ranges::copy(record, array.begin() + index);
}

SHVertex& VertexSerializer::fromArray(std::span<const float> array, int index) {
    SHVertex& vertex = mTmpObjects[mTmpObjectIndex];
    mTmpObjectIndex = (mTmpObjectIndex + 1) % TMP_OBJECT_COUNT;

    const auto record = array.subspan(index, kFloatsPerVertex);
    vertex.set({.point = {record[POINT_X_COMP_INDEX], record[POINT_Y_COMP_INDEX]},
                .tangent = {record[kTangentXIndex], record[kTangentYIndex]},
                .length = record[kLengthIndex],
                .flags = static_cast<int>(record[FLAG_COMP_INDEX])});
    return vertex;
}

void VertexSerializer::addFlag(VertexList& array, int index) {
    // Counts up by one rather than setting a bit, which suits the vertex count in a contour's
    // first vertex.
    array.accumulateComponentNocheck(index, FLAG_COMP_INDEX, 1);
}

void VertexSerializer::setPoint(VertexList& array, int index, SHVector2 p) {
    array.setComponentNoCheck(index, POINT_X_COMP_INDEX, p.x);
    array.setComponentNoCheck(index, POINT_Y_COMP_INDEX, p.y);
}

}  // namespace VG
