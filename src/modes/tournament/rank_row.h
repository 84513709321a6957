// What the rows of all three rankings have in common: a place, a name, a score and an avatar.
#pragma once

#include "core/common.h"
#include "modes/tournament/event_replies.h"

namespace lexivo::RankRow {

void ShowAvatar(Object& image, int avatar);
// Fills "name", "score" and "avatar".
void ShowPlayer(Object& row, const RankEntry& entry);
// The first three places show their medal in "rank_top", the others their number in "rank_normal".
void ShowPlace(Object& row, int rank);
// The number, whatever the place. Gives the text that shows it.
Text& ShowPlaceNumber(Object& row, int rank);

}  // namespace lexivo::RankRow
