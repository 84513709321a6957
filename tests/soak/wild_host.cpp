/*
 * Builds the calls that a soak test makes into the game in the host's place, with dice choosing
 * among them. A call starts as a letter, an object and a method with a message that can still be
 * changed, and sealing turns the message into JSON. WellFormedCall seals a drawn letter as it is,
 * and MalformedCall mostly spoils one first. AnswerTo draws no letter at random, but picks the
 * reply that fits a request of the game. The file keeps no state, so the outcome rests on the
 * arguments, the dice, the product table and the engine's clock.
 */
#include "soak/wild_host.h"

#include <climits>

#include "core/msg_code.h"
#include "engine/base/clock.h"
#include "engine/services.h"
#include "store/ad_manager.h"
#include "store/product_table.h"

namespace soak {
namespace {

using namespace lexivo::MsgCode;
using lexivo::AdManager;
using playtest::HostMessage;

// The names are bare pointers, so they must outlive the letter; the string literals used here do.
struct Letter {
    const char* object;
    const char* method;
    HostMessage message;

    // The JSON is written only here, so changes made to the message before sealing reach the game.
    CallToGame Sealed() const { return {object, method, message.ToJson()}; }
};

Letter ToGameMain(HostMessage message) {
    return {"GameMain", "HandleAppMessage", std::move(message)};
}
Letter ToAdverts(HostMessage message) {
    return {"AdManager", "HandleMessage", std::move(message)};
}
Letter ToBilling(HostMessage message) {
    return {"BillingManager", "HandleMessage", std::move(message)};
}
Letter ToTournament(HostMessage message) {
    return {"WeekendEventManager", "HandleMessage", std::move(message)};
}
// The same builder serves unasked rewards and replies; a reply hands back the request's arg1 and
// arg2 as these two ids.
Letter ChapterReward(int cashId, int levelId) {
    return {"TopLevels", "HandleAppMessage", {MSG_RESULT_LEVEL_REWARD, cashId, levelId, "0.25"}};
}
Letter RedeemResult(Dice& dice) {
    return {"SupportDialog", "OnRedeemCodeChecked", {MSG_RESULT_CHECK_REDEEM_CODE, dice.Range(-1, 5), 50, "coin"}};
}

// Every entry of the list is built before one is picked, so each call rolls the dice for all of
// them. Adding or reordering an entry therefore changes what the same dice give afterwards.
Letter AnyLetter(Dice& dice) {
    const int flag = dice.Range(0, 2);
    const int module = dice.Pick({AdManager::AD_START_GAME_FULL_SCREEN, AdManager::AD_GAME_BOTTOM_BANNER,
                                  AdManager::AD_LEVEL_START_FULL_SCREEN, AdManager::AD_LEVEL_OVER_FULLSCREEN,
                                  AdManager::AD_QUIT_GAME_FULL_SCREEN, AdManager::AD_BACK_GAME_FULL_SCREEN});
    // The index and the id come from one row of the table, so a purchase letter names the same
    // product in arg1 and in its text.
    const int sku = dice.Range(0, static_cast<int>(lexivo::ProductTable::All().size()));
    const std::string product = lexivo::ProductTable::At(sku).id;
    const std::string now = std::to_string(engine::GetClock().WallMillis());
    return dice.Pick({
        ToGameMain({MSG_ON_PAUSE, 0, 0, now}),
        ToGameMain({MSG_ON_RESUME, 0, 0, now}),
        ToGameMain({dice.Range(MSG_MINI_WINDOW_GAME_GET_REWARD, MSG_CHECK_MINI_WINDOW), 20, 0, "word"}),
        ToGameMain({MSG_GOT_ALERT_WINDOW_PERMISSION, 0, flag}),
        ToGameMain({MSG_HANDLE_GOLDEN_FINGER_TO_HOLVEN, dice.Range(0, 3000), 0,
                    dice.Pick({"set_coin", "set_piggy_bank_coin"})}),
        ToGameMain({MSG_GDPR_NOTIFY_TO_HOLVEN_CHECK_RESULT, dice.OneIn(4)}),
        ToGameMain({MSG_GDPR_NOTIFY_TO_HOLVEN_DISAGREE_RESULT, dice.OneIn(8)}),
        ToAdverts({MSG_NOTIFY_TO_HOLVEN_AD_MODULE_LOADED, module}),
        ToAdverts({MSG_NOTIFY_TO_HOLVEN_AD_MODULE_SHOWN, module, 150}),
        ToAdverts({MSG_NOTIFY_TO_HOLVEN_AD_MODULE_CLOSED, module}),
        ToAdverts({MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_READY}),
        ToAdverts({MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_FINISHED}),
        ToAdverts({dice.Range(MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_STARTED,
                              MSG_NOTIFY_TO_HOLVEN_SHOW_RESUME_GAME_INTERSTITIAL + 1)}),
        ToBilling({MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN, sku, 1, product}),
        ToBilling({MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN, sku, 0, product + "|" + now}),
        ToBilling({dice.Pick({MSG_IAP_UPLOAD_PURCHASES, MSG_IAP_CLEAN_REMOVE_ADS}), sku}),
        ToTournament({dice.Pick({MSG_RESULT_AUTHORIZE_USER, MSG_RESULT_JOIN_EVENT})}),
        ToTournament({MSG_RESULT_UPDATE_USER, dice.Range(0, 8), 0, "Robin"}),
        ToTournament({MSG_REQUEST_FAIL,
                      dice.Pick({MSG_RESULT_JOIN_EVENT, MSG_RESULT_RANK_INFO, MSG_RESULT_EVENT_LEVELS}),
                      dice.Range(0, 4)}),
        ToTournament({dice.Pick({MSG_RESULT_EVENT_INFO, MSG_RESULT_RANK_INFO, MSG_RESULT_EVENT_LEVELS,
                                 MSG_RESULT_EVENT_RES_CONFIG}),
                      flag, dice.Range(0, 4), "[]"}),
        Letter{"LevelManager", "HandleMessage", {MSG_RESULT_LEVEL_RES_CONFIG, 0, 0, "{}"}},
        ChapterReward(flag, dice.Range(0, 100)),
        RedeemResult(dice),
    });
}

// The two ends of int are there for arithmetic on them: INT_MAX + 1 and -INT_MIN do not fit in an
// int.
int OddNumber(Dice& dice) {
    return dice.Pick({INT_MIN, -1000, -1, 0, 99, 1'000'001, INT_MAX});
}

// Some of these are valid JSON of the wrong shape, such as a "what" that is a string or far too
// large for an int. The last opens 5000 arrays and closes none, which tries a parser's depth as
// well as its handling of an early end.
std::string OddText(Dice& dice) {
    return dice.Pick<std::string>({"", "null", "7", "[]", "{}", "[{}]", "[[null]]", "|", "a|b|c", "../../x", "{0}%s<b>",
                                   "9223372036854775807", "-9223372036854775808", R"({"what":"13"})",
                                   R"({"what":1e99,"extra":[]})", "Ünï ☃", std::string(5000, '[')});
}

}  // namespace

// The call with an empty text is made directly, because a sealed letter always carries a message.
CallToGame WellFormedCall(Dice& dice) {
    if (dice.OneIn(30)) return {"GameMain", "ShowStartGameFullScreenAgain", ""};
    return AnyLetter(dice).Sealed();
}

// The result may still be a call that the game accepts: an odd number of 0 put in place of an arg2
// that was 0 changes nothing. A caller can't count on a refusal.
CallToGame MalformedCall(Dice& dice) {
    Letter letter = AnyLetter(dice);
    const std::string whole = letter.message.ToJson();
    switch (dice.Range(0, 8)) {
        // Cuts the JSON short at a random length, possibly down to nothing.
        case 0: return {letter.object, letter.method, whole.substr(0, dice.Range(0, static_cast<int>(whole.size())))};
        case 1: return {letter.object, letter.method, OddText(dice)};
        case 2: return {"GameMain", dice.Pick({"OnGetPromotionalGiftConfig", "HandleAppleMessage"}), OddText(dice)};
        // A whole message, but from a second draw, so it usually reaches an object or method that
        // it was not meant for.
        case 3: letter.message = AnyLetter(dice).message; break;
        case 4: letter.message.arg1 = OddNumber(dice); break;
        case 5: letter.message.arg2 = OddNumber(dice); break;
        // From case 3 on, the letter is sealed again after the change, so the JSON itself stays
        // sound and only its content is odd.
        default: letter.message.extra = OddText(dice);
    }
    return letter.Sealed();
}

// Empty for a request that has no reply here, so the caller must check before it makes the call.
std::optional<CallToGame> AnswerTo(const HostMessage& request, Dice& dice) {
    const auto answer = [&]() -> std::optional<Letter> {
        switch (request.what) {
            case MSG_START_LOAD_AD: return ToAdverts({MSG_NOTIFY_TO_HOLVEN_AD_MODULE_LOADED, request.arg1});
            // The banner is reported as shown, and other modules as closed at once, with the
            // request's own module number handed back.
            case MSG_START_SHOW_AD:
                return ToAdverts({request.arg1 == AdManager::AD_GAME_BOTTOM_BANNER
                                      ? MSG_NOTIFY_TO_HOLVEN_AD_MODULE_SHOWN
                                      : MSG_NOTIFY_TO_HOLVEN_AD_MODULE_CLOSED,
                                  request.arg1, 150});
            case MSG_CHECK_REWARDED_VIDEO_STATE: return ToAdverts({MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_READY});
            case MSG_START_SHOW_REWARDED_VIDEO: return ToAdverts({MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_FINISHED});
            case MSG_GP_START_PURCHASE:
                return ToBilling({MSG_IAP_NOTIFY_PURCHASE_TO_HOLVEN, request.arg1, 1, request.extra});
            case MSG_GDPR_DISAGREE: return ToGameMain({MSG_GDPR_NOTIFY_TO_HOLVEN_DISAGREE_RESULT, dice.OneIn(2)});
            case MSG_REQUEST_LEVEL_REWARD: return ChapterReward(request.arg1, request.arg2);
            case MSG_CHECK_REDEEM_CODE: return RedeemResult(dice);
            default: return std::nullopt;
        }
    }();
    return answer ? std::optional(answer->Sealed()) : std::nullopt;
}

}  // namespace soak
