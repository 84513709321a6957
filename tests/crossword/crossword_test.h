// A fixture for the play screen, on which a test lays out puzzles of its own.
#pragma once

#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "support/crossword_steps.h"
#include "support/game_test.h"
#include "support/home_steps.h"
#include "support/store_steps.h"

namespace lexivo {

class CrosswordTest : public support::GameTest {
protected:
    // Its slots, in order: east, eat, seat, tea.
    static constexpr char kEast[] =
        R"({"letters":"stea","map":"east|a#e#|tea#|##t#","special":"seat","bonus":"ate|eats|sat|sea|set|teas"})";
    // A level that scores combos.
    static constexpr int kLevel = 10;

    void Begin(std::string_view puzzle = kEast, int coins = 1000) {
        support::StartLevel(*this, kLevel);
        Set("coins", coins);
        Screen().SetPuzzle(puzzle);
        Wait(1);
    }

    CrosswordMain& Screen() { return FindComponent<CrosswordMain>(); }
    CrosswordPanel& Board() { return FindComponent<CrosswordPanel>(); }

    // Row by row: capitals for found words, small letters for hints, "." for hidden cells and "*" for the gift.
    std::string Grid() {
        std::string grid;
        int lastRow = 0;
        for (const LetterCell* cell : Board().GetObject().GetAllInTree<LetterCell>()) {
            if (std::exchange(lastRow, cell->square.row) != cell->square.row) grid += '|';
            const char looks[] = {'.', cell->Letter(), engine::ToUpper(cell->GetObject().Name())[0], '*'};
            grid += looks[static_cast<int>(cell->State())];
        }
        return grid;
    }

    void SpellAll(std::initializer_list<const char*> words) {
        for (const char* word : words) Spell(word);
    }

    // Leaves time for the click and for what it sets off.
    void Press(std::string_view button, double seconds = 1) {
        Tap(button);
        Wait(seconds);
    }

    void TapCell(Square square) {
        const Vec2 point = engine::GetScreen().ToScreen(Board().CellAt(square)->GetObject().WorldPosition());
        TapAt({point.x, engine::GetScreen().Height() - point.y});
    }
};

}  // namespace lexivo
