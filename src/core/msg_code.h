// What a Message can say, between the game and its host or between layers. The host includes this table too, so it
// includes nothing itself.
#pragma once

namespace lexivo::MsgCode {

// Life cycle and the floating window.
inline constexpr int MSG_ON_PAUSE = 12;                      // from host
inline constexpr int MSG_ON_RESUME = 13;                     // from host
inline constexpr int MSG_MINI_WINDOW_GAME_GET_REWARD = 21;   // from host
inline constexpr int MSG_MINI_WINDOW_GAME_GET_ANSWER = 22;   // from host
inline constexpr int MSG_MINI_WINDOW_NOTIFICATION = 23;      // from host
inline constexpr int MSG_CHECK_MINI_WINDOW = 24;             // to host
inline constexpr int MSG_CHECK_MINI_WINDOW_REWARD_GOT = 25;  // to host
inline constexpr int MSG_GOT_ALERT_WINDOW_PERMISSION = 26;   // from host

// The application: store page, feedback, redeem codes, news and level rewards.
inline constexpr int MSG_ON_BACK_PRESSED_TO_EXIT_VIA_HOLVEN = 4100;  // reserved
inline constexpr int MSG_PLAY_VIDEO = 4101;                          // to host
inline constexpr int MSG_SHOW_GOLDEN_FINGER_VIA_HOLVEN = 4102;       // to host
inline constexpr int MSG_EXIT_GAME_VIA_HOLVEN = 4103;                // reserved
inline constexpr int MSG_HANDLE_GOLDEN_FINGER_TO_HOLVEN = 4104;      // from host
inline constexpr int MSG_START_CHECK_UPDATE_FROM_HOLVEN = 4105;      // reserved
inline constexpr int MSG_ON_CHECK_UPDATE_TO_HOLVEN = 4107;           // reserved
inline constexpr int MSG_BROWSE_MARKET_VIA_HOLVEN = 4108;            // reserved
inline constexpr int MSG_SEND_FEEDBACK_VIA_HOLVEN = 4109;            // reserved
inline constexpr int MSG_TURN_TO_GP_VIA_HOLVEN = 4110;               // to host
inline constexpr int MSG_SEND_FEEDBACK_TEXT_VIA_HOLVEN = 4111;       // to host
inline constexpr int MSG_CHECK_REDEEM_CODE = 4112;                   // to host
inline constexpr int MSG_RESULT_CHECK_REDEEM_CODE = 4113;            // from host
inline constexpr int SUBSCRIPTION_SHOW = 4114;                       // to host
inline constexpr int MSG_CHANGE_GAME_NEWS_STATE = 4115;              // to host
inline constexpr int MSG_OPEN_GAME_NEWS = 4116;                      // to host
inline constexpr int MSG_REQUEST_LEVEL_REWARD = 4118;                // to host
inline constexpr int MSG_RESULT_LEVEL_REWARD = 4119;                 // from host

// Advert modules. These are arguments, not messages.
inline constexpr int AD_MODULE_DEFAULT = 3562;
inline constexpr int AD_MODULE_FAIL_DIALOG_CLOSE = 4726;
inline constexpr int AD_MODULE_PASS_DIALOG_NEXT = 4724;
inline constexpr int AD_MODULE_BANNER = 4540;

// Adverts.
inline constexpr int MSG_START_LOAD_AD = 4300;                                   // to host
inline constexpr int MSG_START_SHOW_AD = 4301;                                   // to host
inline constexpr int MSG_START_HIDE_AD = 4302;                                   // to host
inline constexpr int MSG_CHECK_REWARDED_VIDEO_STATE = 4303;                      // to host
inline constexpr int MSG_START_SHOW_REWARDED_VIDEO = 4304;                       // to host
inline constexpr int MSG_NOTIFY_TO_HOLVEN_AD_MODULE_LOADED = 4305;               // from host
inline constexpr int MSG_NOTIFY_TO_HOLVEN_AD_MODULE_SHOWN = 4306;                // from host
inline constexpr int MSG_NOTIFY_TO_HOLVEN_AD_MODULE_CLOSED = 4307;               // from host
inline constexpr int MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_READY = 4308;           // from host
inline constexpr int MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_STARTED = 4309;         // from host
inline constexpr int MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_FINISHED = 4310;        // from host
inline constexpr int MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_ERROR = 4311;           // reserved
inline constexpr int MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_CANCEL = 4312;          // reserved
inline constexpr int MSG_NOTIFY_TO_HOLVEN_BANNER_CLOSE = 4313;                   // from host
inline constexpr int MSG_NOTIFY_TO_HOLVEN_SHOW_RESUME_GAME_INTERSTITIAL = 4314;  // from host

// Purchases.
inline constexpr int MSG_CODE_START_IAP = 4000;                 // reserved
inline constexpr int MSG_GP_INVENTORY_QUERIED = 4001;           // reserved
inline constexpr int MSG_GP_VERIFYING = 4002;                   // reserved
inline constexpr int MSG_GP_PURCHASE_VERIFY_SUCCEED = 4003;     // reserved
inline constexpr int MSG_GP_START_PURCHASE = 4004;              // to host
inline constexpr int MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN = 4005;  // from host
inline constexpr int MSG_IAP_START_QUERY = 4006;                // to host
inline constexpr int MSG_GP_PURCHASED = 4007;                   // reserved
inline constexpr int MSG_SHOW_PAY_FAIL_DIALOG = 4008;           // reserved
inline constexpr int MSG_IAP_RESTORE_PURCHASES = 4009;          // to host
inline constexpr int MSG_IAP_UPLOAD_PURCHASES = 4010;           // from host
inline constexpr int MSG_IAP_CLEAN_REMOVE_ADS = 4020;           // from host

// Consent.
inline constexpr int MSG_GDPR_CHECK = 4404;                             // to host
inline constexpr int MSG_GDPR_NOTIFY_TO_HOLVEN_CHECK_RESULT = 4405;     // from host
inline constexpr int MSG_GDPR_ON_SIGN_AGREEMENT_DIALOG_SHOW = 4406;     // to host
inline constexpr int MSG_GDPR_AGREE = 4407;                             // to host
inline constexpr int MSG_GDPR_DISAGREE = 4408;                          // to host
inline constexpr int MSG_GDPR_NOTIFY_TO_HOLVEN_DISAGREE_RESULT = 4409;  // from host

// Level packs.
inline constexpr int MSG_REQUEST_LEVEL_RES_CONFIG = 4410;  // to host
inline constexpr int MSG_RESULT_LEVEL_RES_CONFIG = 4411;   // from host, passed on to layers

// The tournament and rankings.
inline constexpr int MSG_REQUEST_AUTHORIZE_USER = 4600;  // to host
inline constexpr int MSG_RESULT_AUTHORIZE_USER = 4601;   // from host
inline constexpr int MSG_REQUEST_UPDATE_USER = 4602;     // to host
inline constexpr int MSG_RESULT_UPDATE_USER = 4603;      // from host
inline constexpr int MSG_REQUEST_EVENT_INFO = 4604;      // to host
inline constexpr int MSG_RESULT_EVENT_INFO = 4605;       // from host
inline constexpr int MSG_REQUEST_JOIN_EVENT = 4606;      // to host
inline constexpr int MSG_RESULT_JOIN_EVENT = 4607;       // from host
inline constexpr int MSG_REQUEST_UPLOAD_SCORE = 4608;    // to host
inline constexpr int MSG_RESULT_UPLOAD_SCORE = 4609;     // reserved
inline constexpr int MSG_REQUEST_RANK_INFO = 4610;       // to host
inline constexpr int MSG_RESULT_RANK_INFO = 4611;        // from host, passed on to layers
inline constexpr int MSG_REQUEST_FAIL = 4620;            // from host
inline constexpr int MSG_REQUEST_EVENT_LEVELS = 4630;    // to host
inline constexpr int MSG_RESULT_EVENT_LEVELS = 4631;     // from host, passed on to layers
inline constexpr int MSG_UPDATE_EVENT_TIME = 4632;
inline constexpr int MSG_REQUEST_EVENT_RES_CONFIG = 4633;  // to host
inline constexpr int MSG_RESULT_EVENT_RES_CONFIG = 4634;   // from host, passed on to layers

// Between layers. Two values bear two names each, which go to different layers.
inline constexpr int MSG_START_MIDDLE_LEVEL = 20001;
inline constexpr int MSG_START_CROSSWORD = 20002;
inline constexpr int MSG_COMPLETE_CROSSWORD = 20003;
inline constexpr int MSG_NOTIFY_SOURCE_DATA_CHANGED = 20004;
inline constexpr int MSG_SET_EXTRA_WORDS = 20005;
inline constexpr int MSG_ON_DAILY_CHALLENGE_COMPLETE_SHOW = 20006;
inline constexpr int MSG_ON_DAILY_CHALLENGE_COMPLETE_HIDE = 20007;
inline constexpr int MSG_DAILY_CHALLENGE_START_GAME = 20008;
inline constexpr int MSG_DAILY_CHALLENGE_GUIDE_HOME = 20010;
inline constexpr int MSG_DAILY_CHALLENGE_GUIDE_MAIN = 20011;
inline constexpr int MSG_TO_HOME_MINI_WINDOW_GAME_GET_REWARD = 20012;
inline constexpr int MSG_TO_HOME_MINI_WINDOW_GAME_GET_ANSWER = 20013;
inline constexpr int MSG_TO_HOME_MINI_WINDOW_NOTIFICATION = 20014;
inline constexpr int MSG_TO_SUBSCRIPTION_ENTRANCE = 20015;
inline constexpr int MSG_PIGGY_BANK_START_EXCHANGE_COIN = 20016;
inline constexpr int MSG_PIGGY_BANK_ENTRANCE = 20017;
inline constexpr int MSG_UPDATE_COIN = 20018;
inline constexpr int MSG_EVENT_FINISH = 20019;  // reserved
inline constexpr int MSG_WEEKEND_EVENT_GUIDE_HOME = 20020;
inline constexpr int MSG_SHOW_GENERAL_RANK = 20021;
inline constexpr int MSG_SHOW_DAILYCHALLENGE_PAUSE = 20022;
inline constexpr int MSG_SHOW_DICTIONARY = 20022;
inline constexpr int MSG_DAILYCHALLENGE_FINISH = 20023;
inline constexpr int MSG_TO_SUBSCRIPTION_BACK_EXECUTE_START_ACTION = 20023;

}  // namespace lexivo::MsgCode
