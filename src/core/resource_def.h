// The folders, sheets and sounds of the built-in resources.
#pragma once

namespace lexivo::ResourceDef {

// Folders.
inline constexpr char SHEET_DIR[] = "Excel2Json/";
// The final slash is needed, because LoadAnim appends the name as it stands: "fade" becomes
// "Animation/fade".
inline constexpr char ANIM_DIR[] = "Animation/";
// The dialog folders lie partly under "UIRes/" and partly under "Dialogs/", so each constant
// spells out its whole path.
inline constexpr char GENERAL_DIALOG[] = "UIRes/GeneralDialog/";
inline constexpr char PLAYER_GUIDE_DIALOG[] = "Dialogs/PlayerGuide/";
inline constexpr char ABOUT_US_DIALOG[] = "Dialogs/Others/";
inline constexpr char MINI_WINDOW[] = "UIRes/MiniWindow/";
inline constexpr char GDPR[] = "Dialogs/Gdpr/";
inline constexpr char Fortello[] = "Dialogs/Fortello/";
inline constexpr char SUBSCRIPTION_DIALOG[] = "UIRes/Subscription/";
inline constexpr char INFOFLOW_DIALOG[] = "Dialogs/InfoFlow/";
inline constexpr char WEEKEND_EVENT_DIALOG[] = "Dialogs/WeekendEvent/";
inline constexpr char COMMON_DIR[] = "UIRes/Common/";

// Sheets, and the member that holds the rows of each.
inline constexpr char EXCEL_KEY[] = "excel";
// Sheet names go to LoadSheet without folder or extension: this one is read from
// "Excel2Json/levels_Sheet1", and its rows are taken from the EXCEL_KEY member.
inline constexpr char LEVEL_CONFIG_SHEET[] = "levels_Sheet1";
inline constexpr char LEVEL_CONFIG_SHEET_2[] = "levels2_Sheet1";
inline constexpr char LEVEL_CONFIG_SHEET_WEEKEND_EVENT[] = "levels_weekendevent_Sheet1";
inline constexpr char SHOP_CONFIG_SHEET[] = "shop_Sheet1";
inline constexpr char DAILY_CONFIG_SHEET[] = "daily_reward_Sheet1";

// Background music.
inline constexpr char MUSIC_HOME_BGM[] = "home_bgm";
// Music and effects are bare names, since LoadAudioClip puts "Music/" in front: this one is looked
// up as "Music/game_bgm".
inline constexpr char MUSIC_GAME_BGM[] = "game_bgm";
inline constexpr char MUSIC_DAILY_CHALLENGE_BGM[] = "daily_challenge_bgm";

// Sound effects.
inline constexpr char MUSIC_BUTTON_ERROR[] = "button_error";
// A name that matches no clip does not throw in LoadAudioClip; it is reported and gives null, so a
// misspelling shows only when the sound is asked for.
inline constexpr char MUSIC_BUTTON_CLICK[] = "button_click";
inline constexpr char MUSIC_GAME_SETTLEMENT[] = "game_settlement";
inline constexpr char MUSIC_GET_COIN[] = "get_coin";
inline constexpr char MUSIC_HINT_SUCCESS[] = "hint_success";
inline constexpr char MUSIC_LINE_BY_LETTER[] = "line_by_letter";
inline constexpr char MUSIC_REWARD_WORD[] = "reward_word";
inline constexpr char MUSIC_SPELL_CORRECT[] = "spell_correct";
inline constexpr char MUSIC_SPELL_ERROR[] = "spell_error";
inline constexpr char MUSIC_SPELL_WORD_EXIST[] = "spell_word_exist";
inline constexpr char MUSIC_DAILY_CHALLENGE_ERROR[] = "daily_challenge_error";
inline constexpr char MUSIC_DAILY_CHALLENGE_SUCCESS[] = "daily_challenge_success";
// The value has no underscore between the 5 and "seconds", unlike the constant's name, so it
// cannot be derived from that name.
inline constexpr char MUSIC_DAILY_CHALLENGE_LAST_5_SECONDS[] = "daily_challenge_last_5seconds";
inline constexpr char MUSIC_DAILY_CHALLENGE_TARGET[] = "daily_challenge_target";
inline constexpr char MUSIC_DAILY_CHALLENGE_TIME_OUT[] = "daily_challenge_time_out";

}  // namespace lexivo::ResourceDef
