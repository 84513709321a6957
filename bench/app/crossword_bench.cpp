/*
 * Times one step and one draw of the game in the middle of a drag, on the level whose map has the
 * most letters. The setup plays that level, fills in every word but the longest and spells that
 * one on the wheel. The timed loop then queues a pointer move before each step, so the step has
 * fresh input to handle. The null device leaves the work of a real graphics device out of the
 * time.
 */
#include <benchmark/benchmark.h>

#include "core/game_main.h"
#include "crossword/crossword_panel.h"
#include "engine/render/null_device.h"
#include "engine/render/renderer.h"
#include "levels/level_manager.h"
#include "playtest/player.h"
#include "support/temp_folder.h"

namespace {

using namespace lexivo;

int LevelWithMostCells() {
    // Squares from 'a' to 'z' count as cells and all others do not, so a map "ab#c" counts 3.
    const auto cells = [](const LevelConfig* level) {
        const std::string map = JsonText(ParseJson(level->json).value(), "map");
        return std::ranges::count_if(map, [](char square) { return square >= 'a' && square <= 'z'; });
    };
    // The list must not be empty. Of several levels with equally many cells the first is taken.
    return std::ranges::max(LevelManager::Instance()->mAllLevelConfigs, {}, cells)->id;
}

// One step and one list of triangles, while the finger moves on from a long word and the largest board is nearly full.
void FrameOfADragOnTheLargestBoard(benchmark::State& state) {
    const support::TempFolder folder;
    playtest::Player player({.dataDirectory = folder.Path()});
    player.Set("guide_special_prop", 1);
    player.Wait(5);
    GameMain::Instance()->PlayLevel(LevelWithMostCells(), false, 0);
    player.Wait(2);

    auto& board = player.FindComponent<CrosswordPanel>();
    const std::string longest = std::ranges::max(board.Words(), {}, &WordItem::mLength).mWord;
    for (const WordItem& slot : board.Words()) {
        // The texts are compared, not the lengths, so another word that is just as long is still
        // filled in.
        if (slot.mWord != longest) board.SelectWord(slot.mWord, false);
    }
    player.Wait(2);
    player.Spell(longest, true);
    const Vec2 hub = engine::GetScreen().ToScreen(player.FindObject("Keyboard").WorldPosition());

    engine::NullDevice device;
    engine::Renderer renderer(device);
    renderer.Draw();
    float angle = 0;
    for (auto _ : state) {
        // On a circle of 60 screen units, 0.2 radians moves the finger by about 12 units a frame,
        // and once round in about 31 frames.
        angle += 0.2f;
        engine::GetInput().Queue(
            {engine::InputEvent::Kind::Move, hub + 60.0f * Vec2(std::cos(angle), std::sin(angle))});
        player.Step();
        renderer.Draw();
    }
    state.counters["batches"] = static_cast<double>(renderer.LastFrame().batches.size());
}
BENCHMARK(FrameOfADragOnTheLargestBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
