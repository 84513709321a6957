// The operation names of the statistics events that AppUtils hands to the host.
#pragma once

namespace lexivo::StatCode {

// The application.
inline constexpr char WORD_GAME_BEGIN[] = "word_game_begin";
// The string is what identifies an event, not the constant. Renaming a constant changes nothing
// outside the code, while editing its string makes it a different event.
inline constexpr char WORD_FACEBOOK_INSTALL[] = "word_facebook_install";
// Sent as "word_enter", and the next one as "word_exit": the GAME of the constants does not appear
// in the strings.
inline constexpr char GAME_ENTER[] = "word_enter";
inline constexpr char GAME_EXIT[] = "word_exit";
// One of two names here that do not begin with "word_"; the other is TRIGGER_FUL_SHOW. A filter on
// that prefix misses both.
inline constexpr char GOOGLEPLAY_INSTALL[] = "googleplay_install";

// Crossword play and props.
inline constexpr char WORD_LEVEL_BEGIN[] = "word_level_begin";
inline constexpr char WORD_LEVEL_WIN[] = "word_level_win";
// This name is also the beginning of "word_level_crossf" below, so names must be compared whole,
// not by prefix.
inline constexpr char WORD_LEVEL_CROSS[] = "word_level_cross";
// The click and the use are separate events, as they are for aprops and bprops below. The shuffle
// has a use event alone.
inline constexpr char WORD_HINT_CLICK[] = "word_hint_click";
inline constexpr char WORD_HINT_USE[] = "word_hint_use";
inline constexpr char WORD_SHUFFLE_USE[] = "word_shuffle_use";
// Show, click and watch are three events of their own, and reporting one does not imply the
// others.
inline constexpr char WORD_HINTBOX_SHOW[] = "word_hintbox_show";
inline constexpr char WORD_HINTBOX_CLICK[] = "word_hintbox_click";
inline constexpr char WORD_HINTBOX_WATCH[] = "word_hintbox_watch";
inline constexpr char WORD_COMBO_TOTAL[] = "word_combo_total";
inline constexpr char WORD_COMBO_POINT[] = "word_combo_point";
// The aprops and bprops names differ in a single letter and have the same length, so the compiler
// cannot notice when one is passed for the other.
inline constexpr char WORD_APROPS_CLICK[] = "word_aprops_click";
inline constexpr char WORD_APROPS_USE[] = "word_aprops_use";
inline constexpr char WORD_BPROPS_CLICK[] = "word_bprops_click";
inline constexpr char WORD_BPROPS_USE[] = "word_bprops_use";
// Login, gotit, tryit and free exist for aprops only; bprops have just click and use.
inline constexpr char WORD_APROPS_LOGIN[] = "word_aprops_login";
inline constexpr char WORD_LEVEL_KM[] = "word_level_km";
inline constexpr char WORD_APROPS_GOTIT[] = "word_aprops_gotit";
inline constexpr char WORD_APROPS_TRYIT[] = "word_aprops_tryit";
inline constexpr char WORD_APROPS_FREE[] = "word_aprops_free";
inline constexpr char WORD_LEVEL_CROSSF[] = "word_level_crossf";

// Updates.
inline constexpr char WORD_UPDATE_INFO_SHOW[] = "word_update_info_show";
// The info and reward groups both have a show and an exit event, so the middle word decides which
// group is counted.
inline constexpr char WORD_UPDATE_INFO_EXIT[] = "word_update_info_exit";
inline constexpr char WORD_UPDATE_INFO_CLICK[] = "word_update_info_click";
inline constexpr char WORD_UPDATE_CHECK[] = "word_update_check";
inline constexpr char WORD_UPDATE_REWARD_SHOW[] = "word_update_reward_show";
inline constexpr char WORD_UPDATE_REWARD_EXIT[] = "word_update_reward_exit";
inline constexpr char WORD_UPDATE_REWARD_DOUBLE[] = "word_update_reward_double";

// The news feed and the floating window.
inline constexpr char WORD_WINDOW_REWARD[] = "word_window_reward";
// The window events carry "adnews_window", while the reward above is plain "word_window_reward".
// That one is also distinct from "word_adnews_reward" below.
inline constexpr char WORD_ADNEWS_WINDOW_SHOW[] = "word_adnews_window_show";
inline constexpr char WORD_ADNEWS_WINDOW_CLICK[] = "word_adnews_window_click";
inline constexpr char WORD_ADNEWS_WINDOW_EXIT[] = "word_adnews_window_exit";
inline constexpr char WORD_ADNEWS_SWITCH[] = "word_adnews_switch";
inline constexpr char WORD_FLOATING_WINDOW_PERMISSION[] = "word_floating_window_permission";
inline constexpr char WORD_ADNEWS_ENTRANCE[] = "word_adnews_entrance";
inline constexpr char WORD_ADNEWS_REWARD[] = "word_adnews_reward";

// The shop, subscriptions and the piggy bank.
inline constexpr char WORD_SHOP_ENTER[] = "word_shop_enter";
// Click and buy are separate names, so a click can be reported without a purchase.
inline constexpr char WORD_PAY_CLICK[] = "word_pay_click";
inline constexpr char WORD_PAY_BUY[] = "word_pay_buy";
// The constant and its string share no word: this event is found in the statistics as
// "word_compensation".
inline constexpr char REDEEM_CODE_EXCHANGE_SUCCESS[] = "word_compensation";
inline constexpr char WORD_BANK_CLICK[] = "word_bank_click";
inline constexpr char WORD_BANK_COIN[] = "word_bank_coin";
inline constexpr char WORD_BANK_SHOW[] = "word_bank_show";
inline constexpr char WORD_SUBSCRIPTION_SHOW[] = "word_subscription_show";
inline constexpr char WORD_SUBSCRIPTION_CLICK[] = "word_subscription_click";
// The closing event here is called "close", as in the newlogin group, where the update and adnews
// window groups say "exit".
inline constexpr char WORD_SUBSCRIPTION_CLOSE[] = "word_subscription_close";
inline constexpr char WORD_WARNING_SHOW[] = "word_warning_show";
inline constexpr char WORD_SPECIAL_SHOW[] = "word_special_show";
// Not the same event as WORD_SUBSCRIPTION_CLICK; the extra "vip" keeps the two counts apart.
inline constexpr char WORD_SUBSCRIPTION_VIP_CLICK[] = "word_subscription_vip_click";

// Adverts.
inline constexpr char WORD_OFFER_SHOW[] = "word_offer_show";
inline constexpr char WORD_OFFER_CLICK[] = "word_offer_click";
// "nativeoffer" is written as one word, so a search for "word_offer" finds only the two names
// above.
inline constexpr char WORD_NATIVEOFFER_SHOW[] = "word_nativeoffer_show";
inline constexpr char WORD_NATIVEOFFER_CLICK[] = "word_nativeoffer_click";
inline constexpr char WORD_VIDEO_READY[] = "word_video_ready";
inline constexpr char WORD_VIDEO_START[] = "word_video_start";
inline constexpr char WORD_VIDEO_TRIGGER_SHOW[] = "word_video_trigger_show";
// Sent as "ad_full_trigger", without the "word_" prefix and with the words in another order than
// in the constant.
inline constexpr char TRIGGER_FUL_SHOW[] = "ad_full_trigger";
inline constexpr char WORD_VIDEO_EXIT[] = "word_video_exit";
inline constexpr char WORD_BANNER_TRIGGER[] = "word_banner_trigger";

// Rating and feedback.
inline constexpr char WORD_RATE_SHOW[] = "word_rate_show";
inline constexpr char WORD_FEEDBACK_SHOW[] = "word_feedback_show";
inline constexpr char WORD_FEEDBACK_SEND[] = "word_feedback_send";
inline constexpr char WORD_STAR_SHOW[] = "word_star_show";
inline constexpr char WORD_STAR_GP[] = "word_star_gp";

// The dictionary.
inline constexpr char WORD_DICTIONARY_OUT[] = "word_dictionary_out";
inline constexpr char WORD_DICTIONARY_USE[] = "word_dictionary_use";
inline constexpr char WORD_DICTIONARY_VOICE[] = "word_dictionary_voice";
inline constexpr char WORD_DICTIONARY_SEARCH[] = "word_dictionary_search";

// Consent.
inline constexpr char WORD_AGREEMENT_SHOW[] = "word_agreement_show";
inline constexpr char WORD_LEARNMORE_SHOW[] = "word_learnmore_show";
inline constexpr char WORD_AGREEMENT_AGREE[] = "word_agreement_agree";
// Agree and refuse are separate events, so the answer is told by the name itself.
inline constexpr char WORD_AGREEMENT_REFUSE[] = "word_agreement_refuse";
inline constexpr char WORD_AUTHORIZATION_CLICK[] = "word_authorization_click";
inline constexpr char WORD_AUTHORIZATION_CANCEL[] = "word_authorization_cancel";

// Sign-in.
inline constexpr char WORD_LOGIN_SHOW[] = "word_login_show";
inline constexpr char WORD_LOGIN_AWARD[] = "word_login_award";
// A second group beside "word_login": both have show and award, but only this one has click,
// double and close.
inline constexpr char WORD_NEWLOGIN_SHOW[] = "word_newlogin_show";
inline constexpr char WORD_NEWLOGIN_CLICK[] = "word_newlogin_click";
inline constexpr char WORD_NEWLOGIN_AWARD[] = "word_newlogin_award";
inline constexpr char WORD_NEWLOGIN_DOUBLE[] = "word_newlogin_double";
inline constexpr char WORD_NEWLOGIN_CLOSE[] = "word_newlogin_close";

// The tournament, rankings and the profile.
inline constexpr char WORD_WEEK_TOTAL[] = "word_week_total";
inline constexpr char WORD_WEEK_POINT[] = "word_week_point";
// AUSE here and BUSE and HUSE below differ in one letter and are equally long, so a mix-up
// compiles without complaint.
inline constexpr char WORD_WEEK_AUSE[] = "word_week_ause";
inline constexpr char WORD_WEEK_END[] = "word_week_end";
inline constexpr char WORD_WEEK_CAR[] = "word_week_car";
inline constexpr char WORD_WEEK_BUSE[] = "word_week_buse";
inline constexpr char WORD_WEEK_HUSE[] = "word_week_huse";
inline constexpr char WORD_WEEK_EVENT[] = "word_week_event";
inline constexpr char WORD_WEEK_FAIL[] = "word_week_fail";
inline constexpr char WORD_WEEK_PLAY[] = "word_week_play";
inline constexpr char WORD_WEEK_CONTINUE[] = "word_week_continue";
// The "word_player" names sit among the "word_week" ones, so a filter on "word_week" leaves them
// out.
inline constexpr char WORD_PLAYER_DATA[] = "word_player_data";
inline constexpr char WORD_PLAYER_BADGE[] = "word_player_badge";
inline constexpr char WORD_PLAYER_NAME[] = "word_player_name";
inline constexpr char WORD_PLAYER_OK[] = "word_player_ok";
inline constexpr char WORD_WEEK_CROSS[] = "word_week_cross";
// The week downloads have the same five stages as the level packs at the end, which add a remind
// event. Only "week" or "level" tells the two sets apart.
inline constexpr char WORD_WEEK_DOWNLOAD_START[] = "word_week_download_start";
inline constexpr char WORD_WEEK_DOWNLOAD_FINISH[] = "word_week_download_finish";
inline constexpr char WORD_WEEK_DOWNLOAD_FAIL[] = "word_week_download_fail";
inline constexpr char WORD_WEEK_DOWNLOAD_CANCEL[] = "word_week_download_cancel";
inline constexpr char WORD_WEEK_DOWNLOAD_RETRY[] = "word_week_download_retry";
inline constexpr char WORD_RANK_CLICK[] = "word_rank_click";
inline constexpr char WORD_WEEK_LOGIN[] = "word_week_login";

// The daily challenge.
inline constexpr char WORD_DAILY_ENTER[] = "word_daily_enter";
inline constexpr char WORD_DAILY_REWARD[] = "word_daily_reward";
inline constexpr char WORD_DAILY_START[] = "word_daily_start";
// With the blank the name has 15 characters and does not equal "word_daily_end", so it must not be
// trimmed on its way to the host.
inline constexpr char WORD_DAILY_END[] = "word_daily_end ";  // the blank is part of the name
// The constant ends in Props, in mixed case, but the string ends in the singular "prop".
inline constexpr char WORD_DAILY_Props[] = "word_daily_prop";
inline constexpr char WORD_DAILY_REPLAY[] = "word_daily_replay";
inline constexpr char WORD_DAILY_WIN[] = "word_daily_win";
inline constexpr char WORD_DAILY_ENDTIME[] = "word_daily_endtime";
inline constexpr char WORD_DAILY_CONTINUE[] = "word_daily_continue";
// Also the beginning of "word_daily_finishwindow", another case where a match by prefix would
// count two events as one.
inline constexpr char WORD_DAILY_FINISH[] = "word_daily_finish";
inline constexpr char WORD_DAILY_ACHIEVED[] = "word_daily_achieved";
inline constexpr char WORD_DAILY_FINISHWINDOW[] = "word_daily_finishwindow";

// The prize slot and level rewards.
inline constexpr char FORTELLO_CASH_ENTER[] = "word_cash_enter";
// The FORTELLO of these constants is not part of the strings, which begin with "word_cash" or
// "word_jackpot".
inline constexpr char FORTELLO_JACKPOT_SHOW[] = "word_jackpot_show";
inline constexpr char FORTELLO_JACKPOT_CLICK[] = "word_jackpot_click";
// The string joins "jackpotskip" into one word and ends in "click", neither of which the constant
// shows.
inline constexpr char FORTELLO_JACKPOT_SKIP[] = "word_jackpotskip_click";
// LEVEL_REWARD becomes "ld_reward" in the string.
inline constexpr char WORD_LEVEL_REWARD_SHOW[] = "word_ld_reward_show";
inline constexpr char WORD_LEVEL_REWARD_EXIT[] = "word_ld_reward_exit";
// Here LEVEL_REWARD_GUIDE shrinks to "ld_guide", so a search for "ld_reward" does not find the
// guide events.
inline constexpr char WORD_LEVEL_REWARD_GUIDE_SHOW[] = "word_ld_guide_show";
inline constexpr char WORD_LEVEL_REWARD_GUIDE_EXIT[] = "word_ld_guide_exit";

// Level packs.
inline constexpr char WORD_LEVEL_DOWNLOAD_START[] = "word_level_download_start";
inline constexpr char WORD_LEVEL_DOWNLOAD_FAIL[] = "word_level_download_fail";
inline constexpr char WORD_LEVEL_DOWNLOAD_FINISH[] = "word_level_download_finish";
// The one stage that the week downloads do not have.
inline constexpr char WORD_LEVEL_DOWNLOAD_REMIND[] = "word_level_download_remind";
inline constexpr char WORD_LEVEL_DOWNLOAD_CANCEL[] = "word_level_download_cancel";
inline constexpr char WORD_LEVEL_DOWNLOAD_RETRY[] = "word_level_download_retry";

}  // namespace lexivo::StatCode
