// The host's messages to the game as a whole.
#include <chrono>

#include "core/game_data.h"
#include "core/game_main.h"
#include "core/key_def.h"
#include "core/msg_code.h"
#include "core/outside_counts.h"
#include "crossword/crossword_main.h"
#include "levels/level_manager.h"
#include "promo/gdpr_controller.h"
#include "promo/promotional_gift.h"
#include "store/ad_manager.h"

namespace lexivo {

// Each name is plain text, so renaming a method leaves the name it is registered under as it was.
void GameMain::Expose(Methods& methods) {
    methods.Add("HandleAppMessage", this, &GameMain::HandleAppMessage);
    methods.Add("HandleAppleMessage", this, &GameMain::HandleAppleMessage);
    methods.Add("OnGetPromotionalGiftConfig", this, &GameMain::OnGetPromotionalGiftConfig);
    methods.Add("ShowStartGameFullScreenAgain", this, &GameMain::ShowStartGameFullScreenAgain);
}

void GameMain::HandleAppleMessage(const std::string& text) {
    log::Info("{}", text);
}

void GameMain::OnGetPromotionalGiftConfig(const std::string& text) {
    PromotionalGift::getInstance().OnGetPromotionalGiftConfig(text);
}

// Text that does not give a message is dropped, and so is a message whose code has no case below,
// since the switch has no default.
void GameMain::HandleAppMessage(const std::string& text) {
    const std::optional<Message> msg = Message::Obtain(text);
    if (!msg) return;
    // Sends the host's message on to the home layer with its arguments unchanged but under the
    // layer's own code. It holds msg by reference, so it must not outlive this call.
    const auto tellHome = [&](int what) {
        DispatchMessage(LayerDef::LAYER_HOME, Message::Obtain(what, msg->arg1, msg->arg2, msg->extra));
    };

    switch (msg->what) {
        // The time is stored before OnAppPause runs and is read again by OnHostResume. One that
        // cannot be read becomes 0, which counts there as no known pause.
        case MsgCode::MSG_ON_PAUSE: mPauseTime = engine::ParseLong(msg->extra).value_or(0); return OnAppPause();
        case MsgCode::MSG_ON_RESUME: return OnHostResume(engine::ParseLong(msg->extra).value_or(0));
        case MsgCode::MSG_MINI_WINDOW_GAME_GET_REWARD:
            return tellHome(MsgCode::MSG_TO_HOME_MINI_WINDOW_GAME_GET_REWARD);
        case MsgCode::MSG_MINI_WINDOW_GAME_GET_ANSWER:
            return tellHome(MsgCode::MSG_TO_HOME_MINI_WINDOW_GAME_GET_ANSWER);
        case MsgCode::MSG_MINI_WINDOW_NOTIFICATION: return tellHome(MsgCode::MSG_TO_HOME_MINI_WINDOW_NOTIFICATION);
        // The answer travels in arg2 here, not in arg1 as it does for the consent results below.
        case MsgCode::MSG_GOT_ALERT_WINDOW_PERMISSION: return OnOverlayPermission(msg->arg2);
        case MsgCode::MSG_HANDLE_GOLDEN_FINGER_TO_HOLVEN: return HandleGoldenFinger(msg->arg1, msg->extra);
        case MsgCode::MSG_GDPR_NOTIFY_TO_HOLVEN_CHECK_RESULT: return OnConsentChecked(msg->arg1);
        case MsgCode::MSG_GDPR_NOTIFY_TO_HOLVEN_DISAGREE_RESULT:
            return GdprController::Instance().OnGetPerformGDPRDisagreeResult(msg->arg1 == 1, *this);
    }
}

void GameMain::OnHostResume(int64_t resumeTime) {
    // The milliseconds between the two times, or 0 when no pause is known or the resume is not
    // later than it. A pause at 10000 and a resume at 12900 give 2900, which floor turns into 2
    // seconds for OnAppResume.
    const std::chrono::milliseconds away(mPauseTime > 0 && mPauseTime < resumeTime ? resumeTime - mPauseTime : 0);
    OnAppResume(static_cast<float>(std::chrono::floor<std::chrono::seconds>(away).count()));
    AdManager::CheckVideo();
}

void GameMain::OnOverlayPermission(int granted) {
    const Message reward = Message::Obtain(MsgCode::MSG_UPDATE_COIN, KeyDef::GD_PERMIT_GAME_NEWS_REWARD, granted);
    // The reward goes to whichever layer is current at this moment; with none, it is not sent.
    if (const LayerMain* layer = GetCurrentLayer()) DispatchMessage(layer->Name(), reward);
}

void GameMain::OnConsentChecked(int result) {
    log::Info("GDPR GameMain MSG_GDPR_NOTIFY_TO_HOLVEN_CHECK_RESULT, msg.arg1 = {}", result);
    // Only a result of 1 leads to the agreement dialog and the stored switch.
    if (result != 1) return;
    StartRoutine(GdprController::Instance().DelayShowSignAgreemnetDialog(GdprController::kAgreementDelay, this));
    GameData::GetInstance().SetInt(KeyDef::GD_GDPR_SETTING_SWITCH_ACTIVE, 1);
}

// Commands from the host's developer panel.
void GameMain::HandleGoldenFinger(int arg1, const std::string& extra) {
    constexpr std::string_view kDeleteKey = "delete_key_";
    GameData& data = GameData::GetInstance();
    if (extra == "switch_fast_finish_level") {
        // Takes effect only while there is a crossword; the command is not kept for a later one.
        if (const auto& crossword = CrosswordMain::Instance()) crossword->enalbeFastFinishLevel(arg1 != 0);
    } else if (extra == "set_level") {
        LevelManager::Instance()->GoldenFingerUnlockLevels(arg1, true);
    } else if (extra == "set_coin") {
        data.SetInt(KeyDef::GD_COINS, OutsideCounts::Coins(arg1));
    } else if (extra == "set_piggy_bank_coin") {
        // Keeps the bank within its range: -5 is stored as 0, and a number above the maximum as
        // the maximum.
        data.SetInt(KeyDef::GD_PIGGY_BANK_COINS, std::clamp(arg1, 0, KeyDef::GD_PIGGY_BANK_MAX_COINS));
    } else if (extra.starts_with(kDeleteKey)) {
        // What follows the prefix is the key itself, so "delete_key_abc" deletes "abc".
        data.DeleteKey(extra.substr(kDeleteKey.size()));
    }
}

}  // namespace lexivo
