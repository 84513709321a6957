// The real program, from outside.
#include <thread>

#include <benchmark/benchmark.h>

#include "app/seasoned_player.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

using namespace support;
// A data folder with a seasoned save in it. The player that writes the save lives only in the
// constructor, so it is gone before Launch() points the real program at the same folder. The
// folder goes with this object, which must therefore outlive the processes it launches.
class Installation {
public:
    Installation() {
        playtest::Player player({.dataDirectory = m_Folder.Path()});
        MakeSeasoned(player);
        player.Wait(1);
    }

    ChildProcess Launch() const { return LaunchOurs("lexivo", {"--data-dir", m_Folder.Path(), "--size", "540x960"}); }

private:
    support::TempFolder m_Folder;
};

double Median(std::vector<double> values) {
    std::ranges::sort(values);
    // The values must not be empty. Of 21 sorted values this takes index 10, the middle one; of an
    // even number it takes the upper of the two in the middle.
    return values[values.size() / 2];
}

void ProcessStartToFirstFrame(benchmark::State& state) {
    const Installation game;
    std::vector<double> bare, ours;
    for (auto _ : state) {
        // Each process is a temporary that is killed at the end of its statement, so the two
        // programs never run side by side. Taking turns spreads any drift of the machine over
        // both.
        bare.push_back(LaunchOurs("bare_window").WaitForFirstFrame());
        ours.push_back(game.Launch().WaitForFirstFrame());
        state.SetIterationTime(ours.back());
    }
    state.counters["bare_ms"] = Median(bare) * 1000;
    state.counters["ratio"] = Median(ours) / Median(bare);
}
BENCHMARK(ProcessStartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(21);

// On the home screen, with the music playing.
void ProcessAtRest(benchmark::State& state) {
    constexpr std::chrono::seconds kSettling(9), kWatching(10);
    const Installation game;
    for (auto _ : state) {
        ChildProcess process = game.Launch();
        process.WaitForFirstFrame();
        // Keeps the work of starting up out of the measured span.
        std::this_thread::sleep_for(kSettling);
        const double before = process.CpuSeconds();
        std::this_thread::sleep_for(kWatching);
        // With 0.5 seconds of processor time in the 10 watched, this is 5 percent. Several busy
        // threads can bring it above 100.
        state.counters["percent_of_a_core"] = 100 * (process.CpuSeconds() - before) / kWatching.count();
    }
}
BENCHMARK(ProcessAtRest)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace bench
