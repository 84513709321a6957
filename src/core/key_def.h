// The keys of the save, the columns of the sheets and the numbers that tune the game. The texts are part of the save
// format, odd spellings included. A key that ends in "_" is a prefix.
#pragma once

namespace lexivo::KeyDef {

// Sheet columns.
inline constexpr char CFG_TOP_LEVEL_NAME[] = "Name";
// Member lookup in nlohmann/json is case-sensitive, so a column is found only under this exact
// text. The columns up to "UnlockTicket" are capitalised and those from "coin" on are lower-case;
// "Landmark" and "landmark" would be two different columns.
inline constexpr char CFG_TOP_LEVEL_LANDMARK[] = "Landmark";
// The code says middle level where the sheet says "Chapter". The quoted text has to follow the
// sheet's header, while the constant itself can be renamed freely.
inline constexpr char CFG_MIDDLE_LEVEL[] = "Chapter";
inline constexpr char CFG_LEVEL[] = "Level";
inline constexpr char CFG_LEVEL_REWARD_TICKET[] = "RewardTicket";
inline constexpr char CFG_LEVEL_UNLOCK_TICKET[] = "UnlockTicket";
inline constexpr char CFG_LEVEL_COIN[] = "coin";
inline constexpr char CFG_LEVEL_JSON[] = "config";
// The text equals that of GD_VERSION. The two stay apart only through the object they are looked
// up in: this one names a column of a sheet row, the other a member of saved data.
inline constexpr char CFG_LEVEL_VERSION_CODE[] = "version";
inline constexpr char CFG_LEVEL_FORTELLO[] = "fortello";
inline constexpr char CFG_LEVEL_CASH[] = "cash_id";
inline constexpr char CFG_SHOP_SKU[] = "id";
inline constexpr char CFG_SHOP_TITLE[] = "title";
inline constexpr char CFG_SHOP_PRICE[] = "price";
inline constexpr char CFG_SHOP_REWARD_COINS[] = "reward";
// GD_REMOVE_ADS holds the same text for the save. Changing the column's name here must leave the
// save's key as it is, so neither constant can stand in for the other.
inline constexpr char CFG_SHOP_REMOVE_ADS[] = "remove_ads";
inline constexpr char CFG_SHOP_CONSUMABLE[] = "consumable";

// Game numbers.
inline constexpr int GD_INIT_COINS = 125;
// An int has ample room above this: two balances at the maximum add up to 2,000,000, far below the
// 32-bit limit of 2,147,483,647.
inline constexpr int GD_MAX_COINS = 1000000;
inline constexpr int GD_CURRENT_VERSION = 2;
inline constexpr int GD_DAILY_CHALLENGE_MIN_LEVEL = 10;
inline constexpr int GD_FORTELLO_MIN_LEVEL = 3;
// The spelling of a numeric constant exists in the source alone and reaches no save, so it can
// change together with its uses. The quoted key texts further down have no such freedom.
inline constexpr int GD_DIALY_REWARD_LEVEL = 4;
inline constexpr int GD_SPECIAL_PROP_MIN_LEVEL = 8;
inline constexpr int GD_FREE_HINT_COUNT_MAX = 999;
// FIRST and NORMAL form pairs that are tuned apart: 4 and 2 for hints, 1 and 4 for super hints,
// 2000 and 100 for coins. The special hint has a FIRST number of 3 and no NORMAL partner.
inline constexpr int GD_SUBS_FIRST_FREE_HINT_REWARD = 4;
inline constexpr int GD_SUBS_NORMAL_FREE_HINT_REWARD = 2;
inline constexpr int GD_SUBS_FIRST_FREE_SUPER_HINT_REWARD = 1;
inline constexpr int GD_SUBS_FIRST_FREE_SPECIAL_HINT_REWARD = 3;
inline constexpr int GD_SUBS_NORMAL_FREE_SUPER_HINT_REWARD = 4;
inline constexpr int GD_SUBS_FIRST_COIN_REWARD = 2000;
inline constexpr int GD_SUBS_NORMAL_COIN_REWARD = 100;
// Equal to GD_SUBS_NORMAL_COIN_REWARD at 100 but independent of it, so a change to one reward does
// not carry over to the other.
inline constexpr int GD_PERMIT_GAME_NEWS_REWARD = 100;
inline constexpr int GD_SHOW_SUBS_SIGNIN_MAX_COUNT = 3;
inline constexpr int GD_SHOW_SUBS_LEVEL_MAX_COUNT = 2;
inline constexpr int GD_PIGGY_BANK_START_LEVEL = 9;
inline constexpr int GD_PIGGY_BANK_MAX_COINS = 50;
// Keep this at or below GD_PIGGY_BANK_MAX_COINS; a bank that stops at the maximum could not reach
// a larger number. With 25 against 50 the mark lies at half of the maximum.
inline constexpr int GD_PIGGY_BANK_ENOUGH_COINS = 25;
// Three separate numbers that happen to be equal. Setting this one to 5 leaves the other two at 4,
// so a change meant for all of them has to be made three times.
inline constexpr int GD_POINTS_EQUAL_COIN_1 = 4;
inline constexpr int GD_POINTS_EQUAL_COIN_2 = 4;
inline constexpr int GD_POINTS_EQUAL_COIN_3 = 4;
inline constexpr int GD_WEEKEND_EVENT_MIN_LEVEL = 14;

// First run and wallet.
inline constexpr char GD_INITED[] = "inited";
// The coins under way have a key of their own below. A transfer between the two touches both
// entries, and a change to either has to keep a coin from being counted twice or lost.
inline constexpr char GD_COINS[] = "coins";
// The coins that have set out for a counter and not yet landed. A game that ends while they fly pays them as it next
// starts.
inline constexpr char GD_COINS_IN_FLIGHT[] = "coins_in_flight";

// The main controller.
inline constexpr char GD_LAST_LEVEL_ID[] = "last_level_id";
inline constexpr char GD_UPDATE_SIGN_IN[] = "update_sign_in";
inline constexpr char GD_NET_VERSION_NAME[] = "net_version_name";
inline constexpr char GD_NET_VERSION_CODE[] = "net_version_code";
inline constexpr char GD_REDDOT_FIRST[] = "reddot_first";

// Audio and consent switches.
inline constexpr char GD_MUSIC_CLOSE[] = "music_open";  // true when music is off
// The stored text says "open" while the value says off, for sound as for music. Read with a false
// fallback, a save without the key therefore leaves the sound on. Turning the meaning round to fit
// the text would flip the setting in existing saves.
inline constexpr char GD_SOUND_CLOSE[] = "sound_open";  // true when sound is off
inline constexpr char GD_GDPR_SETTING_SWITCH_ACTIVE[] = "gdpr_setting_switch_active";

// The catalogue, the progress tree with the members of its records, and level packs.
inline constexpr char GD_VERSION[] = "version";
// GD_SCORE, GD_CURRENT_SCORE, GD_TOTAL_SCORE and the two weekend event scores are five different
// texts, so a value written under one is not seen through another.
inline constexpr char GD_SCORE[] = "score";
inline constexpr char GD_TOP_LEVELS[] = "top_levels";
inline constexpr char GD_TOP_LEVEL_CLEARED[] = "top_level_cleared";
inline constexpr char GD_MIDDLE_LEVELS[] = "middle_levels";
inline constexpr char GD_MIDDLE_LEVEL_UNLOCKED[] = "middle_level_unlocked";
inline constexpr char GD_MIDDLE_LEVEL_PROGRESS[] = "middle_level_progress";
inline constexpr char GD_LEVELS[] = "levels";
inline constexpr char GD_LEVEL_STATE[] = "level_state";
inline constexpr char GD_UNLOCKED_LEVEL_ID[] = "unlocked_level_id";
inline constexpr char GD_LEVEL_UPDATE[] = "level_update";
inline constexpr char GD_LEVEL_RES_CONFIG_VERSION[] = "level_res_config_version";
inline constexpr char GD_LEVEL_RES_FIRST_CONFIG_NAME[] = "level_res_first_config_name";
// A prefix, so it is incomplete as a key: appending "7" gives "level_res_version_7". Two char
// arrays cannot be joined with +, so the part appended has to be a std::string, or this one turned
// into one first.
inline constexpr char GD_LEVEL_RES_VERSION_[] = "level_res_version_";

// Crossword play and hints.
inline constexpr char GD_LEVEL_EXTRA_WORDS[] = "level_extra_words";
// The odd spelling is in the constant alone; the saved text reads "level_extra_word_count". It is
// a different entry from GD_EXTRAWORD_COUNT, whose text is "extraword_count".
inline constexpr char GD_LEVEL_NEW_EXTAR_WORD_COUNT[] = "level_extra_word_count";
inline constexpr char GD_LEVEL_NEW_EXTAR_WORD_SCORE[] = "level_extra_word_score";
inline constexpr char GD_LEVEL_SPECIAL_WORD_COIN_COLLECTED[] = "level_special_word_coin_collected";
// Differs from CFG_LEVEL_VERSION_CODE, which is plain "version" in the sheet. A value copied from
// a sheet row to the save changes its key on the way.
inline constexpr char GD_LEVEL_VERSION_CODE[] = "level_version_code";
inline constexpr char GD_LEVEL_AWING_CHEST_SHOWN[] = "level_awing_chest_shown";
// Not the same entry as GD_LEVEL_AWING_CHEST_SHOWN: the texts part after "show", so each flag is
// set and cleared by itself.
inline constexpr char GD_LEVEL_AWING_CHEST_SHOW_FIRST[] = "level_awing_chest_show_first";
inline constexpr char GD_LAST_LEVEL_SELECTED_WORDS[] = "last_level_selected_words";
inline constexpr char GD_LAST_LEVEL_HINT_POS[] = "last_level_hint_position";
inline constexpr char GD_CURRENT_SCORE[] = "current_score";
inline constexpr char GD_PLAYING_LEVEL_ID[] = "playing_level_id";
// This key and the next lack the GD_ that starts the other save keys, so a search for GD_ passes
// them by. Their texts are as much a part of the save format as the rest.
inline constexpr char HAS_FIRST_SUPERHINT[] = "has_first_superhint";
inline constexpr char HAS_FIRST_SPECIALHINT[] = "has_first_specialhint";
inline constexpr char GD_SUPER_PROP_UNLOCK[] = "super_prop_unlock";
// The text of GD_SUPER_PROP_UNLOCK is the beginning of this one. Compare whole keys, since a test
// by prefix would take the two for the same entry.
inline constexpr char GD_SUPER_PROP_UNLOCK_2[] = "super_prop_unlock_2";
inline constexpr char GD_GUIDE_SPECIAL_PROP[] = "guide_special_prop";
inline constexpr char GD_EXTRAWORD_COUNT[] = "extraword_count";
inline constexpr char GD_NEED_SHOW_EXTRA[] = "need_show_extra";
inline constexpr char GD_SHOW_SUBS_AFTER_DISCO_UNLOCK[] = "show_subs_after_disco_unlock";
inline constexpr char GD_SHOW_SUBS_LEVEL_CUR_COUNT[] = "show_subs_level_cur_count";
// Separate from GD_WEEKEND_EVENT_HAS_GUIDE, which has the same words in another order:
// "has_show_weekend_event_guide" here, "weekend_event_has_guide" there. Setting one flag leaves
// the other as it was.
inline constexpr char GD_HAS_SHOW_WEEKEND_EVENT_GUIDE[] = "has_show_weekend_event_guide";

// The home screen.
inline constexpr char GD_GOT_REWARD_LEVEL_ID[] = "got_reward_level_id";
inline constexpr char GD_HAS_OPEN_GAME_NEWS_TODAY[] = "has_open_game_news_today";
// One of three red dot flags, with "reddot_first" and "reddot_pause". They share no common entry,
// so clearing one dot does not clear the others.
inline constexpr char GD_REDDOT_HOME[] = "reddot_home";
inline constexpr char GD_CHECK_LEVEL_REWARD[] = "check_level_reward";
inline constexpr char GD_WEEKEND_EVENT_HAS_GUIDE[] = "weekend_event_has_guide";

// Chapters.
inline constexpr char GD_UNLOCK_ANIM_TOP_LEVEL_PLAYED[] = "unlock_anim_top_level_played";
inline constexpr char GD_UNLOCK_ANIM_MID_LEVEL_PLAYED[] = "unlock_anim_mid_level_played";
inline constexpr char GD_LAST_GOT_LEVEL_REWARD_TIME[] = "last_got_level_reward_time";
inline constexpr char GD_TODAY_GOT_LEVEL_REWARD_COUNT[] = "today_got_level_reward_count";

// The level-complete screen and the rating prompt.
inline constexpr char GD_LAST_GOT_CHAPTER_COIN_LEVEL[] = "last_got_chapter_coin_level";
inline constexpr char GD_GUIDE_RATE_START_TIME[] = "guide_rate_start_time";
inline constexpr char GD_GUIDE_RATE_SHOW_COUNT[] = "guide_rate_show_count";
inline constexpr char GD_GUIDE_FEEDBACK_TEXT[] = "guide_feedback_text";
inline constexpr char GD_GUIDE_RATE_LAST_SHOW_TIME[] = "guide_rate_last_show_time";
inline constexpr char GD_GUIDE_RATE_FINISHED[] = "guide_rate_finished";

// The pause dialog.
inline constexpr char GD_REDDOT_PAUSE[] = "reddot_pause";

// The player guide.
inline constexpr char GD_GUIDE_NEW_PLAYER[] = "guide_new_player";
// Close to GD_GUIDE_SPECIAL_PROP and GD_GUIDE_SPECIAL_WORD, yet an entry of its own. The guides
// are recorded one by one, with no single key that covers them together.
inline constexpr char GD_GUIDE_PROPS[] = "guide_props";
inline constexpr char GD_GUIDE_SPECIAL_WORD[] = "guide_special_word";
inline constexpr char GD_GUIDE_EXTRA_WORDS[] = "guide_extra_words";
inline constexpr char GD_GUIDE_LEVEL_REWARD[] = "guide_level_reward";

// The daily challenge.
inline constexpr char GD_GUIDE_DAILY_CHALLENGE[] = "guide_daily_challenge";
// Constant and text are misspelled in different ways, CALLENGE and "chllenge". The text is what a
// save holds, so correcting it would make the stored value unreachable.
inline constexpr char GD_FIRST_CALLENGE_MONTH_HASH[] = "first_chllenge_month_hash";
inline constexpr char GD_DAILY_CHALLENGE_GUIDE_FINISH[] = "daily_challenge_guide_finish";
inline constexpr char GD_DAILY_CHALLENGE_DAY_HASHES[] = "daily_challenge_day_hashes";
inline constexpr char GD_DAILY_CHALLENGE_COMPLETE_COUNT[] = "daily_challenge_complete_count";
inline constexpr char GD_DAILY_CHALLENGE_RATE_GUIDE_SHOWN[] = "daily_challenge_rate_guide_shown";
inline constexpr char GD_DAILY_CHALLENGE_BACK_TO_CROSSWORD[] = "daily_challenge_back_to_crossword";
inline constexpr char GD_DAILY_CHALLENGE_CURRENT_MONTH[] = "daily_challenge_current_month";
inline constexpr char GD_DAILY_CHALLENGE_CURRENT_MONTHLY_SCORE[] = "daily_challenge_current_monthly_score";
inline constexpr char GD_DAILY_CHALLENGE_SUCCESS_JSONARRAY[] = "daily_challenge_success_jsonarray";
// "hightest" is the stored spelling. The reserved keys at the end of the list have it too, but
// with other words around it, so they name other entries.
inline constexpr char GD_DAILY_CHALLENGE_HIGHTEST_SCORE_JSONARRAY[] = "daily_challenge_hightest_score_jsonarray";
inline constexpr char GD_DAILY_CHALLENGE_STARS_NUM[] = "daily_challenge_stars_num";
// A day won whose star the calendar has not yet added to the bar.
inline constexpr char GD_DAILY_CHALLENGE_UNCOUNTED_STAR_DAY[] = "daily_challenge_uncounted_star_day";
// The coins of the chests that the stars have reached but whose opening has not yet paid them.
inline constexpr char GD_DAILY_CHALLENGE_UNPAID_CHEST_COINS[] = "daily_challenge_unpaid_chest_coins";
inline constexpr char GD_DAILY_CHALLENGE_PROP_GUIDE[] = "daily_challenge_prop_guide";
// A prefix, as the constant's own name says: appending "12" gives
// "matrix_level_awing_chest_shown_12". Without a suffix it would be one entry shared by every
// level.
inline constexpr char GD_MATRIX_LEVEL_AWING_CHEST_SHOWN_PREFIX[] = "matrix_level_awing_chest_shown_";

// The tournament and the player's profile.
inline constexpr char GD_USER_AVATAR_ID[] = "user_avatar_id";
inline constexpr char GD_USER_AVATAR_NAME[] = "user_avatar_name";
inline constexpr char GD_WEEKEND_EVENT_LEVEL_FINISH[] = "weekend_event_level_finish";
// The coins of a finished tournament level that its completion dialog has not yet paid.
inline constexpr char GD_WEEKEND_EVENT_UNPAID_COINS[] = "weekend_event_unpaid_coins";
// The text starts with "last_weekend_event" although the constant starts with WEEKEND_EVENT_LAST,
// and the hint position below does the same. A search of a save for "weekend_event_last_"
// therefore misses both.
inline constexpr char GD_WEEKEND_EVENT_LAST_LEVEL_SELECTED_WORDS[] = "last_weekend_event_level_selected_words";
inline constexpr char GD_WEEKEND_EVENT_LAST_LEVEL_HINT_POS[] = "last_weekend_event_level_hint_position";
// The crossword's own score is under "current_score", so play in the tournament and play in the
// ordinary levels do not overwrite each other's points.
inline constexpr char GD_WEEKEND_EVENT_CURRENT_SCORE[] = "weekend_event_current_score";
inline constexpr char GD_WEEKEND_EVENT_TOTAL_SCORE[] = "weekend_event_total_score";
inline constexpr char GD_WEEKEND_EVENT_LAST_CAR_POS[] = "weekend_event_last_car_pos";
inline constexpr char GD_WEEKEND_EVENT_REWARD_CACHE[] = "weekend_event_reward_cache";
inline constexpr char GD_WEEKEND_EVENT_RANK_CACHE[] = "weekend_event_rank_cache";
inline constexpr char GD_WEEKEND_EVENT_LEVEL_CACHE[] = "weekend_event_level_cache";
inline constexpr char GD_WEEKEND_EVENT_LAST_ACTIVITY_ID[] = "weekend_event_last_activity_id";
inline constexpr char GD_WEEKEND_EVENT_LAST_RES_NAME[] = "weekend_event_last_res_name";
inline constexpr char GD_WEEKEND_EVENT_LAST_ACTIVITY_REWARD[] = "weekend_event_last_activity_reward";
inline constexpr char GD_WEEKEND_EVENT_LAST_LEVEL_ID[] = "weekend_event_last_level_id";

// Purchases, props and subscriptions.
inline constexpr char GD_REMOVE_ADS[] = "remove_ads";
// A prefix, so each suffix gets an entry of its own: "abc" is kept under "purchase_started_abc".
// Changing the text would orphan the entries already stored.
inline constexpr char GD_PURCHASE_STARTED_[] = "purchase_started_";
inline constexpr char GD_REDEEM_PENDING_COINS[] = "redeem_pending_coins";
// The redeem codes whose rewards the game has taken, in capitals.
inline constexpr char GD_REDEEMED_CODES[] = "redeemed_codes";
inline constexpr char GD_SUBSCRIBED_SKU_INDEX[] = "subscribed_sku_index";
// The three day hashes are written "dayhash" as one word, unlike "daily_challenge_day_hashes". A
// key typed by hand in the other style would find nothing.
inline constexpr char GD_SUBSCRIBE_START_DAYHASH[] = "subscribe_start_dayhash";
inline constexpr char GD_SUBSCRIBE_END_DAYHASH[] = "subscribe_end_dayhash";
inline constexpr char GD_SUBSCRIBE_RECENT_REWARD_DAYHASH[] = "subscribe_recent_reward_dayhash";
inline constexpr char GD_FREE_HINT_COUNT[] = "free_hint_count";
// The three kinds of free hint are counted apart, so adding to one leaves the others unchanged.
// GD_FREE_HINT_COUNT_MAX gives 999 as the number to hold a count against.
inline constexpr char GD_FREE_SUPER_HINT_COUNT[] = "free_super_hint_count";
inline constexpr char GD_FREE_SPECIAL_HINT_COUNT[] = "free_special_hint_count";
inline constexpr char GD_HAS_DISCOUNT[] = "has_discount";
inline constexpr char GD_DISCOUNT_END_TIME[] = "discount_end_time";
inline constexpr char GD_DISCOUNT_REWARD_INFO[] = "discount_reward_info";
inline constexpr char GD_HINT_ACTIVITY_CONFIG_CACHE[] = "hint_activity_config_cache";
inline constexpr char GD_SAVED_SUBSCRIPTER_NUM[] = "saved_subscripter_num";
inline constexpr char GD_CANCEL_SUBSCRIPTION[] = "cancel_subscription";

// Daily sign-in.
inline constexpr char GD_LAST_SIGN_IN_REWARD_TIME[] = "last_sign_in_reward_time";
inline constexpr char GD_TOTAL_SIGN_IN[] = "total_sign_in";
inline constexpr char GD_SHOW_SUBS_COUNT[] = "show_subs_count";
// The text has "subst" where the constant has SUBS. That extra letter is in the save format and
// has to stay.
inline constexpr char GD_SHOW_SUBS_LAST_SIGN_IN_DAY[] = "show_subst_last_sign_in_day";

// The piggy bank.
inline constexpr char GD_PIGGY_BANK_COINS[] = "piggy_bank_coin";
inline constexpr char GD_PIGGY_BANK_HAS_BUY_ONCE[] = "piggy_bank_has_buy_once";
inline constexpr char GD_PIGGY_BANK_GET_REWARD_COUNT[] = "piggy_bank_get_reward_count";
// The text carries no mention of the piggy bank although the key is listed with it. The
// tournament's total is under "weekend_event_total_score" and is not part of this entry.
inline constexpr char GD_TOTAL_SCORE[] = "total_score";
// The level whose points the bank's dialog is to take, from the frame in which the level is recorded until it has
// taken them; 0 when none is.
inline constexpr char GD_PIGGY_BANK_AWAITED_LEVEL[] = "piggy_bank_awaited_level";

// The promotional gift.
inline constexpr char GD_LAST_PROMOTIONAL_GIFT_BUY_NAME[] = "last_promotional_gift_last_buy_name";
// The text is misspelled twice, "promotiuonal" and "confid". With either word corrected, a stored
// cache would no longer be found.
inline constexpr char GD_PROMOTIONAL_GIFT_CONFIG_CACHE[] = "promotiuonal_gift_confid_cache";

// Growth gifts.
inline constexpr char GD_GROWTH_GIFT_LV1_START_TIME[] = "growth_gift_lv1_start_time";
// The three gifts repeat the same set of keys: a start time, a bought flag and a dialog flag. A
// further gift needs a constant for each of the three, as the level's number is fixed inside the
// text.
inline constexpr char GD_GROWTH_GIFT_LV2_START_TIME[] = "growth_gift_lv2_start_time";
inline constexpr char GD_GROWTH_GIFT_LV3_START_TIME[] = "growth_gift_lv3_start_time";
inline constexpr char GD_GROWTH_GIFT_LV1_BUYED[] = "growth_gift_lv1_buyed";
inline constexpr char GD_GROWTH_GIFT_LV2_BUYED[] = "growth_gift_lv2_buyed";
inline constexpr char GD_GROWTH_GIFT_LV3_BUYED[] = "growth_gift_lv3_buyed";
inline constexpr char GD_GROWTH_GIFT_LV1_DIALOG_SHOWN[] = "growth_gift_lv1_dialog_shown";
inline constexpr char GD_GROWTH_GIFT_LV2_DIALOG_SHOWN[] = "growth_gift_lv2_dialog_shown";
inline constexpr char GD_GROWTH_GIFT_LV3_DIALOG_SHOWN[] = "growth_gift_lv3_dialog_shown";

// The prize slot.
inline constexpr char GD_FORTELLO_HINT_TIME[] = "fortello_hint_time";

// The news feed and the floating window.
inline constexpr char GD_GAME_NEWS_CLOSE[] = "game_news_close";
inline constexpr char GD_GOT_GAME_NEWS_REWARD[] = "got_game_news_reward";
// Here the stored text itself begins with "gd_", in lower case, unlike its neighbours. Dropping it
// for uniformity would lose the stored value.
inline constexpr char GD_NEWS_LAST_OPEN[] = "gd_news_last_open";

// The version notice.
inline constexpr char GD_LAST_SHOW_VERSION_UPDATE_DATE[] = "last_show_version_update_date";
inline constexpr char GD_LAST_VERSION_UPDATE_REWARD[] = "last_version_update_reward";

// Reserved: nothing reads or writes these.
inline constexpr char GD_GUIDE_TOP_LEVEL[] = "guide_top_level";
// This text is the beginning of "guide_rate_start_time" and of the other rating keys, which are in
// use. A search or clean-up by prefix would catch those as well.
inline constexpr char GD_GUIDE_RATE[] = "guide_rate";
// The text says "show_show", and GD_LAST_PROMOTIONAL_GIFT_BUY_NAME has "last" twice in the same
// manner. Neither can be derived from its constant.
inline constexpr char GD_LAST_PROMOTIONAL_GIFT_DIALOG_SHOW_TIME[] = "last_promotional_gift_show_show_time";
inline constexpr char GD_LAST_LOGIN_REWARD_TIME[] = "last_login_reward_time";
inline constexpr char GD_DAILY_CHALLENGE_CURRENT_DAILY_HIGHTEST_SCORE[] =
    "daily_challenge_current_daily_hightest_score";
inline constexpr char GD_ARRAY_KEY_DAILY_CHALLENGE_SUCCESS[] = "array_key_daily_challenge_success";
inline constexpr char GD_ARRAY_KEY_DAILY_CHALLENGE_HIGHTEST_SCORE[] = "array_key_daily_challenge_hightest_score";
inline constexpr char GD_SIGN_IN_COUNT[] = "sign_in_count";
// Distinct from GD_FORTELLO_HINT_TIME, whose text is "fortello_hint_time" and which is not
// reserved.
inline constexpr char GD_FORTELLO_TIME[] = "fortello_time";

}  // namespace lexivo::KeyDef
