#include <chrono>

#include <benchmark/benchmark.h>

#include "core/game_main.h"
#include "engine/render/null_device.h"
#include "engine/render/renderer.h"
#include "playtest/player.h"
#include "support/temp_folder.h"

namespace {

// From the push to the end of the first frame, for the first time in a run, with every level done.
void OpenTheLandmarkList(benchmark::State& state) {
    const support::TempFolder folder;
    playtest::Player player({.dataDirectory = folder.Path()});
    player.Set("unlocked_level_id", 640);
    for (auto _ : state) {
        player.Restart();
        player.Wait(0.5);
        engine::NullDevice device;
        engine::Renderer renderer(device, engine::PictureLoading::Background);
        renderer.Draw();

        const auto start = std::chrono::steady_clock::now();
        lexivo::GameMain::Instance()->PushLayer(lexivo::LayerDef::LAYER_TOP_LEVELS);
        player.Step();
        renderer.Draw();
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
}
BENCHMARK(OpenTheLandmarkList)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace
