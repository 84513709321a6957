// The names of the scene's layers. A layer's name is the name of its object.
#pragma once

namespace lexivo::LayerDef {

// LayerManager compares these with the names of the attached objects letter for letter, and a push
// of a name that none bears throws. A layer added from a template takes the name of the template's
// root, so that root has to match too.
inline constexpr char LAYER_HOME[] = "Home";
inline constexpr char LAYER_TOP_LEVELS[] = "TopLevels";
inline constexpr char LAYER_MIDDLE_LEVEL[] = "MiddleLevel";
inline constexpr char LAYER_CROSSWORD[] = "Crossword";
inline constexpr char LAYER_COMPLETE[] = "Complete";
inline constexpr char LAYER_MATRIX_MODE[] = "MatrixMode";
inline constexpr char LAYER_DAILLY_CHALLENGE[] = "DailyChallenge";
inline constexpr char LAYER_DAILY_CHALLENGE_COMPLETE[] = "DailyChallengeComplete";

// The DIALOG_ prefix decides nothing by itself; the stack asks the layer's IsDialog() and
// IsOpaque().
inline constexpr char DIALOG_PAUSE[] = "Pause";
inline constexpr char DIALOG_SHOP[] = "Shop";
inline constexpr char DIALOG_SETTINGS[] = "Settings";
inline constexpr char DIALOG_EXTRA_WORDS[] = "ExtraWords";
inline constexpr char DIALOG_DAILY_CHALLENGE_PAUSE[] = "DailyChallengePause";
inline constexpr char DIALOG_SUBSCRIPTION[] = "Subscription";
// Some texts end in "Dialog" and others do not, so copy them rather than build them from the
// constant.
inline constexpr char DIALOG_PIGGY_BANK[] = "PiggyBankDialog";
inline constexpr char DIALOG_PIGGY_BANK_COMPLETE[] = "PiggyBankComplete";
inline constexpr char DIALOG_WEEKEND_EVENT[] = "WeekendEventDialog";
inline constexpr char DIALOG_GENERAL_RANK[] = "GeneralRankDialog";
inline constexpr char DIALOG_DAILY_REWARD[] = "DailyRewardDialog";
inline constexpr char DIALOG_DICTIONARY[] = "DictionaryDialog";

}  // namespace lexivo::LayerDef
