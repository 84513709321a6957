/*
 * Times three parts of the daily mode: building the word lists, finding a hint, and a frame in
 * which columns fall. All three run inside a DailyBoard, a whole game in a temporary folder with
 * the board of the second tutorial dealt. Loading the texts, dealing and dragging stay outside the
 * measured time.
 */
#include <benchmark/benchmark.h>

#include "core/resource_manager.h"
#include "engine/render/null_device.h"
#include "engine/render/renderer.h"
#include "modes/daily/daily_rules.h"
#include "modes/daily/letter_matrix.h"
#include "playtest/player.h"
#include "support/temp_folder.h"

namespace lexivo {
namespace {

// A running game that shows the large board.
class DailyBoard : private support::TempFolder, public playtest::Player {
public:
    // The folder is the first base class, so it exists before the player takes its path and is
    // removed only after the player has ended. The board's object is made active before the deal.
    DailyBoard() : Player({.dataDirectory = Path()}) {
        Wait(5);
        FindObject("MatrixMode").SetActive(true);
        Deal();
    }

    LetterMatrix& Board() { return FindComponent<LetterMatrix>(); }
    void Deal() { Board().StartGame(DailyRules::kTutorials[1].map); }
};

void LoadBothWordLists(benchmark::State& state) {
    const DailyBoard game;
    const TextAssetPtr common = ResourceManager::LoadText("Words/common");
    const TextAssetPtr all = ResourceManager::LoadText("Words/all");
    for (auto _ : state) benchmark::DoNotOptimize(WordLists(common->text, all->text));
}
BENCHMARK(LoadBothWordLists)->Unit(benchmark::kMillisecond);

void HintOnTheLargeBoard(benchmark::State& state) {
    DailyBoard game;
    LetterMatrix& board = game.Board();
    for (auto _ : state) benchmark::DoNotOptimize(board.Hint(true));
}
BENCHMARK(HintOnTheLargeBoard)->Unit(benchmark::kMicrosecond);

// One step of the whole game and one list of triangles, while three columns fall.
void FallingFrame(benchmark::State& state) {
    DailyBoard game;
    LetterMatrix& board = game.Board();
    engine::NullDevice device;
    engine::Renderer renderer(device);
    const auto pointerAt = [&board](GridCell cell) {
        // The board takes pointer positions on the screen, so the cell's place in the world is
        // converted first.
        return engine::PointerEvent{.position = engine::GetScreen().ToScreen(board.GetCell(cell).WorldPosition())};
    };
    for (auto _ : state) {
        // A fall ends after some frames. A new board is then dealt with the clock stopped, so that
        // the timed steps are steps of a falling board.
        if (board.State() != LetterMatrix::GameState::Falling) {
            state.PauseTiming();
            game.Deal();
            board.OnBeginDrag(pointerAt({2, 2}));
            for (const GridCell cell : {GridCell{2, 3}, {2, 4}}) board.OnDrag(pointerAt(cell));  // LET
            board.OnEndDrag({});
            // Letting go need not start the fall at once, so the game runs on, still untimed,
            // until the board says that it falls.
            game.WaitUntil([&board] { return board.State() == LetterMatrix::GameState::Falling; });
            state.ResumeTiming();
        }
        game.Step();
        renderer.Draw();
    }
}
BENCHMARK(FallingFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace lexivo
