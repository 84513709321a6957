// The saved progress tree, which has the catalogue's shape. What was never written reads as false, 0 or Locked.
// Changes stay in the cached tree until Save.
#pragma once

#include "levels/level_config.h"

namespace lexivo::LevelProgress {

void SetCleared(const TopLevelConfig& topLevel, bool cleared);

bool IsUnlocked(const MiddleLevelConfig& chapter);
void Unlock(const MiddleLevelConfig& chapter);
// How many of the chapter's levels are completed.
int CompletedCount(const MiddleLevelConfig& chapter);
void SetCompletedCount(const MiddleLevelConfig& chapter, int count);

bool IsCompleted(const MiddleLevelConfig& chapter);
bool IsCompleted(const TopLevelConfig& topLevel);

LevelState StateOf(const LevelConfig& level);
void SetState(const LevelConfig& level, LevelState state);

void Save();

}  // namespace lexivo::LevelProgress
