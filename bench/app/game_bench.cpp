#include <benchmark/benchmark.h>

#include "engine/render/null_device.h"
#include "engine/render/renderer.h"
#include "playtest/player.h"
#include "support/temp_folder.h"

namespace {

// From nothing to the end of the first frame, on an existing save.
void StartTheGame(benchmark::State& state, lexivo::HostKind host) {
    const support::TempFolder folder;
    playtest::Player player({.dataDirectory = folder.Path(), .host = host, .waitsForBackground = false});
    for (auto _ : state) {
        player.Start();
        player.Restart();
    }
}
BENCHMARK_CAPTURE(StartTheGame, ManualHost, lexivo::HostKind::Manual)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartTheGame, DesktopHost, lexivo::HostKind::Desktop)->Unit(benchmark::kMillisecond);

// One step and one list of triangles, on the screen that a new player meets.
void FrameOfTheFirstScreen(benchmark::State& state) {
    const support::TempFolder folder;
    playtest::Player player({.dataDirectory = folder.Path()});
    player.Wait(5);
    engine::NullDevice device;
    engine::Renderer renderer(device);
    renderer.Draw();
    for (auto _ : state) {
        player.Step();
        renderer.Draw();
    }
    state.counters["batches"] = static_cast<double>(renderer.LastFrame().batches.size());
}
BENCHMARK(FrameOfTheFirstScreen)->Unit(benchmark::kMicrosecond);

}  // namespace
