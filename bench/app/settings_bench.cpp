#include <limits>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "app/settings.h"
#include "engine/storage/files.h"
#include "support/temp_folder.h"

namespace {

using CodeForm = std::string (*)(int);

constexpr int kAsManyAsFit = std::numeric_limits<int>::max();

// A code written as the example file shows it.
std::string AsInTheExample(int code) {
    return fmt::format("[redeem.CODE{:05}]\ncoins = 100\nlast_day = 2027-12-31\n", code);
}

// With every key, and a code of the 30 characters that one may have at most.
std::string Longest(int code) {
    return fmt::format(
        "[redeem.WINTER_FESTIVAL_GIFT{:010}]\ncoins = 1000000\nlast_day = 2027-12-31\nsold_out = false\n", code);
}

// In the fewest bytes, so that the most codes fit in a file.
std::string Shortest(int code) {
    return fmt::format("redeem.{}.coins=1\n", code);
}

// Loads a settings file of redeem codes as the game does at its start. The codes stop at the count, or where one
// more would make a file larger than the game loads.
void ReadSettingsWithRedeemCodes(benchmark::State& state, CodeForm form, int count) {
    std::string toml;
    int codes = 0;
    for (std::string next = form(codes); codes < count; next = form(++codes)) {
        if (toml.size() + next.size() > lexivo::Settings::kLargestFile) break;
        toml += next;
    }
    const support::TempFolder folder;
    const auto file = folder / "settings.toml";
    if (!engine::WriteFileAtomically(file, toml)) return state.SkipWithError("cannot write the settings file");
    for (auto _ : state) benchmark::DoNotOptimize(lexivo::Settings::Load(file));
    state.counters["codes"] = codes;
    state.counters["kilobytes"] = static_cast<double>(toml.size()) / 1000;
}
BENCHMARK_CAPTURE(ReadSettingsWithRedeemCodes, Hundred, AsInTheExample, 100)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadSettingsWithRedeemCodes, LargestFileAsInTheExample, AsInTheExample, kAsManyAsFit)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadSettingsWithRedeemCodes, LargestFileOfLongest, Longest, kAsManyAsFit)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ReadSettingsWithRedeemCodes, LargestFileOfShortest, Shortest, kAsManyAsFit)
    ->Unit(benchmark::kMillisecond);

}  // namespace
