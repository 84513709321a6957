/*
 * Ties the component types of the daily mode to string keys in the engine's registry, all within
 * one function.
 */
#include "modes/daily/components.h"

#include "modes/daily/challenge_calendar.h"
#include "modes/daily/daily_challenge_chests_controller.h"
#include "modes/daily/daily_challenge_complete_main.h"
#include "modes/daily/daily_challenge_main.h"
#include "modes/daily/dayli_change_pause.h"
#include "modes/daily/free_prop_anim_controller.h"
#include "modes/daily/letter_matrix.h"
#include "modes/daily/matrix_mode_guide_dialog.h"
#include "modes/daily/matrix_mode_main.h"

namespace lexivo {

// Each key matches its class name letter for letter, odd spellings such as DayliChangePause
// included. A lookup by name needs exactly this string, so when a class is renamed its key must
// stay, or change together with everything that uses it.
void RegisterDailyComponents(engine::ComponentRegistry& registry) {
    registry.Add<ChallengeCalendar>("ChallengeCalendar");
    registry.Add<DailyChallengeChestsController>("DailyChallengeChestsController");
    registry.Add<DailyChallengeCompleteMain>("DailyChallengeCompleteMain");
    registry.Add<DailyChallengeMain>("DailyChallengeMain");
    registry.Add<DayliChangePause>("DayliChangePause");
    registry.Add<FreePropAnimController>("FreePropAnimController");
    registry.Add<LetterMatrix>("LetterMatrix");
    registry.Add<MatrixLetter>("MatrixLetter");
    registry.Add<MatrixModeGuideDialog>("MatrixModeGuideDialog");
    registry.Add<MatrixModeMain>("MatrixModeMain");
}

}  // namespace lexivo
