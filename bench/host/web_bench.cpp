// Requests a second that the host's web server answers on its socket: to clients that keep their connections, to
// clients that open one for each request, and for the game's largest kind of answer, a level pack, also while an engine
// runs in the process, as it does in the game.
#include <thread>

#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/base/clock.h"
#include "engine/engine.h"
#include "host/raw_client.h"
#include "host/web/web_services.h"
#include "support/temp_folder.h"

namespace host {
namespace {

constexpr size_t kClients = 8;
constexpr size_t kRequestsEach = 250;

struct Load {
    const char* path;
    bool keepAlive;
    // The engine sets the allocator's memory settings for the whole process, and for good.
    bool besideTheEngine = false;
};

void WebRequests(benchmark::State& state, Load load) {
    const engine::SystemClock clock;
    const support::TempFolder folder;
    std::optional<engine::Engine> game;
    if (load.besideTheEngine) game.emplace(engine::EngineOptions{.filesDirectory = folder.Path(), .clock = &clock});
    const HostSettings settings;
    WebServices web(settings, clock, lexivo::Game::DataDirectory() / "content", {folder.Path()});
    web.Start();
    const std::filesystem::path address = web.SocketPath();
    const std::string request = GetRequest(load.path, load.keepAlive ? "" : "Connection: close\r\n");
    std::atomic<size_t> failed = 0;
    for (auto _ : state) {
        std::vector<std::jthread> clients;
        for (size_t i = 0; i < kClients; ++i) {
            clients.emplace_back([&] {
                std::optional<RawClient> client;
                for (size_t done = 0; done < kRequestsEach; ++done) {
                    if (!client) client.emplace(address);
                    const Response response = client->Say(request) ? client->Hear() : Response();
                    if (response.status != Reply::kOk) ++failed;
                    // As any client does once the server has said that it closes the connection.
                    if (response.head.find("Connection: close") != std::string::npos) client.reset();
                }
            });
        }
    }
    state.counters["requests_per_second"] = benchmark::Counter(
        static_cast<double>(state.iterations() * kClients * kRequestsEach), benchmark::Counter::kIsRate);
    state.counters["failed"] = static_cast<double>(failed);
}
BENCHMARK_CAPTURE(WebRequests, KeptConnections, Load{"/adv_time/time/getSysTime", true})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WebRequests, AConnectionEach, Load{"/adv_time/time/getSysTime", false})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK_CAPTURE(WebRequests, LevelPacks, Load{"/levels/1000.zip", true})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
// Last, since what the engine sets holds for every benchmark after it.
BENCHMARK_CAPTURE(WebRequests, LevelPacksBesideTheEngine, Load{"/levels/1000.zip", true, true})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace host
