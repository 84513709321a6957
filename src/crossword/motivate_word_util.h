// The praise that bursts over a play screen: a ribbon, a word on it, a voice, and confetti for the higher grades.
// The template "UIRes/Common/Praise" holds the three parts.
#pragma once

#include "core/common.h"

namespace lexivo::MotivateWordUtil {

// Grades run from 0 (good) to 5 (unbelievable); any other shows nothing.
void ShowMotivateWord(int type, Object& parentObject, Object& RewardWordBg, Object& RewardWord,
                      ParticleSystem& particle);
void ShowParticle(int type, ParticleSystem& particle);

}  // namespace lexivo::MotivateWordUtil
