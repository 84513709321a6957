// The finger trail as the letter wheel rebuilds it at every step of a drag.
#include <vector>

#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "vg/path_builder.h"
#include "vg/sh_pipeline.h"

namespace {

// A word that criss-crosses a wheel of eight keys, which makes about the longest trail there is.
std::vector<float> KeyCentres() {
    constexpr float kWheelRadius = 240;
    constexpr float kDegreesPerKey = 45;
    std::vector<float> points;
    for (float key : {0, 3, 6, 1, 4, 7, 2, 5}) {
        const engine::Vec2 centre = engine::Direction(key * kDegreesPerKey) * kWheelRadius;
        points.insert(points.end(), {centre.x, centre.y});
    }
    return points;
}

void RebuildTrailThroughEightKeys(benchmark::State& state) {
    const std::vector<float> points = KeyCentres();
    VG::PathBuilder trail;
    VG::SHPath& path = trail.Data();
    engine::Mesh mesh;
    const auto rebuild = [&] {
        path.rewindPath();
        trail.CatmullRomCurve(points, static_cast<int>(points.size()));
        VG::SHPipeline::vgDrawPath(VG::VGContext::GetInstance(), path, {.m_StrokeWidth = 28});
        path.stroke.OnPopulateMesh(mesh, engine::Color::White(), {{0, 0}, {1, 1}}, path.strokeLength);
        benchmark::DoNotOptimize(mesh);
    };

    rebuild();
    const int64_t allocationsWhenWarm = AllocationCount();
    for (auto _ : state) rebuild();
    const int64_t allocations = AllocationCount() - allocationsWhenWarm;

    state.counters["allocations"] = static_cast<double>(allocations);
    state.counters["triangles"] = static_cast<double>(mesh.indices.size() / 3);
}
BENCHMARK(RebuildTrailThroughEightKeys)->Unit(benchmark::kMicrosecond);

}  // namespace
