// What the desktop host adds to starting and ending the game, and how long a player waits for the dictionary.
#include <benchmark/benchmark.h>

#include "host/desktop_host.h"
#include "host/dictionary/dictionary_service.h"
#include "support/temp_folder.h"

namespace host {
namespace {

void HostStartAndEnd(benchmark::State& state) {
    const engine::SystemClock clock;
    const support::TempFolder folder;
    for (auto _ : state) DesktopHost({.clock = &clock, .filesDirectory = folder.Path()});
}
BENCHMARK(HostStartAndEnd)->Unit(benchmark::kMicrosecond);

void Dictionary(benchmark::State& state, const char* request) {
    DictionaryService dictionary(WordNet::kDefaultFolder);
    const std::string path = std::string(DictionaryService::kPath) + request;
    for (auto _ : state) benchmark::DoNotOptimize(dictionary.Answer(path, ""));
}
BENCHMARK_CAPTURE(Dictionary, Define, "running/definitions")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Dictionary, Pronounce, "running/sound.mp3")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace host
