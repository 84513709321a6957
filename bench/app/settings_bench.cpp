#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/settings.h"

namespace {

// A settings file with the given number of redeem codes, each a table of its own.
void ReadSettingsWithRedeemCodes(benchmark::State& state) {
    std::string toml = "[services]\ntime = ''\n";
    for (int code = 0; code < state.range(0); ++code)
        toml += fmt::format("[redeem.CODE{:05}]\ncoins = 100\nlast_day = 2027-12-31\n", code);
    for (auto _ : state) benchmark::DoNotOptimize(lexivo::Settings::Parse(toml, "settings.toml"));
    state.counters["kilobytes"] = static_cast<double>(toml.size()) / 1000;
}
BENCHMARK(ReadSettingsWithRedeemCodes)->Arg(1000)->Arg(10'000)->Arg(30'000)->Unit(benchmark::kMillisecond);

}  // namespace
