// Every layer of the scene, in a window of 540 x 960 with software OpenGL.
#include <benchmark/benchmark.h>

#include "app/seasoned_player.h"
#include "core/game_main.h"
#include "core/msg_code.h"
#include "engine/platform/window.h"
#include "engine/render/null_device.h"
#include "engine/render/renderer.h"
#include "levels/level_manager.h"
#include "support/child_process.h"
#include "support/temp_folder.h"

namespace bench {
namespace {

using namespace support;
using namespace lexivo;
using namespace LayerDef;
using namespace MsgCode;

constexpr engine::Vec2i kWindowSize{540, 960};
const DateTime kSaturday{2027, 3, 13, 10, 0, 0};
// The year stands above 4 bits of month and 5 bits of day: 2027 * 512 + 3 * 32 + 13 = 1037933. It
// must name the same day as kSaturday, which the Tour's player gets as its present time.
constexpr int kSaturdayHash = 2027 << 9 | 3 << 5 | 13;

using Opening = std::function<void()>;

// Nothing is pushed until the returned function is called. It holds the pointer and not the text,
// so the layer's name must outlive it.
Opening Push(const char* layer) {
    return [=] { GameMain::Instance()->PushLayer(layer); };
}

Opening Push(const char* layer, Message msg, std::string extra = {}) {
    // Replaces whatever extra the message had, also when none is given. The closure then keeps its
    // own copy of the message, so the opening can be run again with the same content.
    msg.extra = std::move(extra);
    return [=] { GameMain::Instance()->PushLayer(layer, msg); };
}

void OpenLevel() {
    GameMain::Instance()->PlayLevel(kSeasonedLevel, true, GameMain::kFromHome);
}

// Looks the landmark up when the opening runs, not when Visits() builds its table, which first
// happens before main, when no game exists yet. The closing pair of brackets runs the push at
// once.
void OpenChapter() {
    const TopLevelRef landmark = LevelManager::Instance()->mTopLevelConfigs.front();
    Push(LAYER_MIDDLE_LEVEL, Message::Obtain(MSG_START_MIDDLE_LEVEL, 0, 0, landmark))();
}

// One stop of the benchmarks. The layer names the benchmark, while the opening does whatever is
// needed to get there, which may be more than a push.
struct Visit {
    const char* layer;
    Opening open;
    // What it opens over, if not the home screen.
    Opening under;
};

// Called while the program's constants are still being initialised, so the table may only prepare
// openings and must not touch the game. An empty function for what lies under tests as false, and
// the callers then open straight over the home screen.
std::vector<Visit> Visits() {
    const auto pushed = [](const char* layer, Opening under = {}) { return Visit{layer, Push(layer), under}; };
    const auto told = [](const char* layer, Message msg, Opening under = {}, std::string extra = {}) {
        return Visit{layer, Push(layer, msg, extra), under};
    };
    const Opening dailyBoard = Push(LAYER_MATRIX_MODE, Message::Obtain(MSG_DAILY_CHALLENGE_START_GAME, kSaturdayHash));
    return {
        pushed(LAYER_HOME),
        pushed(LAYER_TOP_LEVELS),
        {LAYER_MIDDLE_LEVEL, OpenChapter},
        {LAYER_CROSSWORD, OpenLevel},
        pushed(DIALOG_PAUSE, OpenLevel),
        told(DIALOG_EXTRA_WORDS, Message::Obtain(MSG_SET_EXTRA_WORDS, 3, 5), OpenLevel),
        told(DIALOG_DICTIONARY, Message::Obtain(MSG_SHOW_DICTIONARY, kSeasonedLevel), OpenLevel,
             R"({"value":["cat"]})"),
        told(DIALOG_PIGGY_BANK, Message::Obtain(MSG_PIGGY_BANK_START_EXCHANGE_COIN, 40, kSeasonedLevel), OpenLevel),
        told(DIALOG_PIGGY_BANK_COMPLETE, Message::Obtain(MSG_PIGGY_BANK_ENTRANCE, 1)),
        told(LAYER_COMPLETE, Message::Obtain(MSG_COMPLETE_CROSSWORD, kSeasonedLevel), OpenLevel),
        pushed(LAYER_DAILLY_CHALLENGE),
        {LAYER_MATRIX_MODE, dailyBoard},
        told(DIALOG_DAILY_CHALLENGE_PAUSE, Message::Obtain(MSG_SHOW_DAILYCHALLENGE_PAUSE),
             Push(LAYER_DAILLY_CHALLENGE)),
        told(LAYER_DAILY_CHALLENGE_COMPLETE,
             Message::Obtain(MSG_ON_DAILY_CHALLENGE_COMPLETE_SHOW, 600, 500, std::to_string(kSaturdayHash)), {}, "1"),
        pushed(DIALOG_WEEKEND_EVENT),
        told(DIALOG_GENERAL_RANK, Message::Obtain(MSG_SHOW_GENERAL_RANK, 2, -1)),
        pushed(DIALOG_SHOP),
        told(DIALOG_SUBSCRIPTION, Message::Obtain(MSG_TO_SUBSCRIPTION_ENTRANCE, 2)),
        pushed(DIALOG_SETTINGS),
        pushed(DIALOG_DAILY_REWARD),
    };
}

// A seasoned player's game, which draws as the real one does.
class Tour {
public:
    // The save is written and three seconds are played before waiting for background work is
    // switched off and the renderer is made. The closing Frame() keeps the renderer's first
    // picture out of every later measurement.
    Tour() {
        MakeSeasoned(m_Player);
        m_Player.Wait(3);
        m_Player.Options().waitsForBackground = false;
        m_Renderer.emplace(m_Window, engine::PictureLoading::Background);
        Frame();
    }

    // The seconds that each of the next frames takes, up to the finished picture.
    std::vector<double> Frames(int count, const Opening& first = {}) {
        std::vector<double> seconds;
        for (int i = 0; i < count; ++i) {
            const double start = Stopwatch();
            // The opening runs inside the first frame's time, so the work that it does at once is
            // counted there.
            if (i == 0 && first) first();
            Frame();
            seconds.push_back(Stopwatch() - start);
        }
        return seconds;
    }

    // The same for stepping and building the draw list alone.
    std::vector<double> FramesWithoutDevice(int count) {
        // A second renderer on a null device steps the same game on, but leaves the window and its
        // OpenGL out of the time. Its first draw comes before the loop and is not timed.
        engine::NullDevice device;
        engine::Renderer renderer(device);
        renderer.Draw();
        std::vector<double> seconds;
        for (int i = 0; i < count; ++i) {
            const double start = Stopwatch();
            m_Player.Step();
            renderer.Draw();
            seconds.push_back(Stopwatch() - start);
        }
        return seconds;
    }

    // The share of the next frames that the real game would draw.
    double ShareRedrawn(int count) {
        int changed = 0;
        for (int i = 0; i < count; ++i) {
            const uint64_t before = engine::GetScene().Revision();
            m_Player.Step();
            // Adds 1 for a step that changed the scene's revision and 0 for any other, so 30
            // changes in 300 steps give 0.1. Nothing is drawn here. The count must be above 0.
            changed += engine::GetScene().Revision() != before;
        }
        return static_cast<double>(changed) / count;
    }

private:
    void Frame() {
        m_Player.Step();
        m_Renderer->Draw();
        m_Window.Finish();
    }

    // The order of these members matters. The folder must exist before the player takes its path,
    // and the window before the renderer is made on it. They end in reverse: renderer, player,
    // window, folder. The renderer is optional so that the constructor can make it after the
    // player's setup.
    support::TempFolder m_Folder;
    engine::Window m_Window{{.size = kWindowSize, .offscreen = true}};
    playtest::Player m_Player{
        {.dataDirectory = m_Folder.Path(), .host = HostKind::Desktop, .now = kSaturday, .size = kWindowSize}};
    std::optional<engine::Renderer> m_Renderer;
};

double Percentile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    // The share runs from 0 to 1 and the index is rounded down: 0.99 of 300 values gives 296.01,
    // so index 296, the fourth largest. The values must not be empty, or the size less one would
    // wrap around.
    return values[static_cast<size_t>(share * static_cast<double>(values.size() - 1))];
}

// The time is that of the frame which first shows the layer in a run.
void Screen(benchmark::State& state, const Visit& visit) {
    for (auto _ : state) {
        Tour tour;
        if (visit.under) tour.Frames(90, visit.under);
        const std::vector<double> frames = tour.Frames(90, visit.open);
        // The new layer may show in the frame of the push or only in the next, so the slower of
        // the two counts: 4 ms and then 35 ms give 35 ms.
        state.SetIterationTime(std::max(frames[0], frames[1]));
        state.counters["fps"] = 1 / Percentile(frames, 0.5);
        // Each of these calls steps the same game on. This one covers the 300 steps after the 90
        // drawn frames, and the share redrawn the 300 after that, when the opening is further
        // behind.
        state.counters["p99_ms"] = 1000 * Percentile(tour.FramesWithoutDevice(300), 0.99);
        state.counters["redrawn"] = tour.ShareRedrawn(300);
    }
}

// Initialising this constant registers one benchmark for each visit before main runs, as the names
// come from the table. The library keeps its own copy of each visit, so the vector may go
// afterwards.
const bool kRegistered = [] {
    for (const Visit& visit : Visits()) {
        benchmark::RegisterBenchmark((std::string("Screen/") + visit.layer).c_str(), Screen, visit)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    return true;
}();

// Run it alone: the peak is that of this whole process.
void MemoryAfterEveryScreen(benchmark::State& state) {
    for (auto _ : state) {
        Tour tour;
        for (const Visit& visit : Visits()) {
            if (visit.under) tour.Frames(40, visit.under);
            tour.Frames(40, visit.open);
            // Going home after each visit keeps the layers from piling up, while the one Tour lets
            // memory that stays in use add up from screen to screen.
            tour.Frames(30, [] { GameMain::Instance()->PopToLayer(LAYER_HOME); });
        }
    }
    ChildProcess bare = LaunchOurs("bare_window");
    bare.WaitForFirstFrame();
    state.counters["bare_MB"] = bare.PeakMegabytes();
    // The peak never falls, so it can still be read after the Tour has ended. A peak of 200 MB
    // here and 60 MB for the bare window gives 140.
    state.counters["above_bare_MB"] = PeakMegabytesOf("self") - bare.PeakMegabytes();
}
BENCHMARK(MemoryAfterEveryScreen)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace bench
