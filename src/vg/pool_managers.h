// The factories of the scratch pools. Each makes its type's default value: zeroes, or the identity matrix.
#pragma once

#include "vg/sh_matrix3x3.h"
#include "vg/sh_primitives.h"
#include "vg/stack_pool.h"

namespace VG {

template <class T>
class DefaultManager final : public StackPool<T>::Manager {
public:
    T newInstance() const override { return T{}; }
};

using VectorManager = DefaultManager<SHVector2>;
using QuadManager = DefaultManager<SHQuad>;
using CubicManager = DefaultManager<SHCubic>;
using ArcManager = DefaultManager<SHArc>;
using MatrixManager = DefaultManager<SHMatrix3x3>;
using VertexManager = DefaultManager<SHVertex>;

}  // namespace VG
