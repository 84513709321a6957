// Packs a vertex into six floats of a path's vertex list: point, tangent, length, flags.
#pragma once

#include <array>
#include <span>

#include "vg/float_values_object_array.h"
#include "vg/sh_primitives.h"

namespace VG {

using VertexList = FloatValuesObjectArray<SHVertex>;

class VertexSerializer final : public VertexList::Serializer {
public:
    static constexpr int POINT_X_COMP_INDEX = 0;
    static constexpr int POINT_Y_COMP_INDEX = 1;
    static constexpr int FLAG_COMP_INDEX = 5;
    // This many vertices read from one list can be held by reference at a time.
    static constexpr int TMP_OBJECT_COUNT = 4;

    // The scratch vertices are members, so there is nothing to prepare.
    void initObjectBufferIfNeed() override {}
    int getObjectSize() const override { return kFloatsPerVertex; }
    void toArray(const SHVertex& obj, std::span<float> array, int index) const override;
    SHVertex& fromArray(std::span<const float> array, int index) override;

    // Both change vertex `index` of the list in place.
    static void addFlag(VertexList& array, int index);
    static void setPoint(VertexList& array, int index, SHVector2 p);

private:
    static constexpr int kTangentXIndex = 2;
    static constexpr int kTangentYIndex = 3;
    static constexpr int kLengthIndex = 4;
    static constexpr int kFloatsPerVertex = 6;

    std::array<SHVertex, TMP_OBJECT_COUNT> mTmpObjects;
    int mTmpObjectIndex = 0;
};

}  // namespace VG
