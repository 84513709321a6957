// How hard each level is. Wheels and boards grow slowly over the journey; inside a chapter the first level is a
// breather and the last a small peak.
#pragma once

#include "engine/base/random.h"
#include "levels/puzzle_maker.h"

namespace tools {

constexpr int kTournamentLevels = 15;

// `id` counts through the whole catalogue and `position` through the chapter, both from 0.
PuzzleRequest JourneyLevel(int id, int position, int chapterLength, engine::Random& random);

// `position` counts through the set from 0.
PuzzleRequest TournamentLevel(int position);

}  // namespace tools
