// The layer "Crossword", on which a level is played.
#pragma once

#include "core/layer_main.h"

namespace lexivo {

class CrosswordMain : public LayerMain {
public:
    // The points of a word, by its length.
    static constexpr std::array<int, 11> SCORE{0, 0, 0, 1, 3, 5, 7, 9, 11, 13, 15};

    struct Statics {
        // What the last completed level added to the total score.
        int addScore = 0;
        // A puzzle is being loaded and resumed, so cells and wheel keep quiet.
        bool sSettingPuzzle = false;
    };

    bool m_IsOnWeekendEvent = false;

    static Ref<CrosswordMain>& Instance() { return engine::Global<Ref<CrosswordMain>>(); }
    static Statics& Shared() { return engine::Global<Statics>(); }
    // SCORE, safe for a word of any length.
    static int WordPoints(std::string_view word) { return SCORE[std::min(word.size(), SCORE.size() - 1)]; }

    // Shows or hides the developer's button that solves the board.
    void enalbeFastFinishLevel(bool enable) { Child("golden_finger").SetActive(enable); }
};

}  // namespace lexivo
