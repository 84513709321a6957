/*
 * Runs a short chain of dialogs, starting with "GuideHavingFun", whose buttons lead to the rating
 * page or the feedback form. ShowPage attaches the shared OnClick to each page, and OnClick either
 * turns to another page or ends the prompt. The caller's onClosed is handed from page to page
 * along the way.
 */
#include "levels/rate_prompt.h"

#include "core/prelude.h"
#include "engine/ui/input_field.h"
#include "levels/player_guide.h"

namespace lexivo::RatePrompt {
namespace {

void OnClick(Dialog& dialog, const std::string& button, const Callback<>& onClosed);

bool ShowPage(const char* name, GameMain& gameMain, const Callback<>& onClosed) {
    Dialog* page = PlayerGuide::ShowGuideDialog(name, gameMain);
    if (!page) return false;
    // Captures onClosed by value, so each page holds its own copy after the one before it has
    // closed.
    page->listener = {page, [onClosed](Dialog& dialog, Object& button) { OnClick(dialog, button.Name(), onClosed); }};
    return true;
}

void TurnTo(const char* page, const char* statistic, Dialog& dialog, const Callback<>& onClosed) {
    dialog.Dissmiss();
    // The dialog and the onClosed held by its listener are still used here, so both must outlast
    // the Dissmiss call.
    ShowPage(page, *dialog.m_GameMain, onClosed);
    AppUtils::Upload101WithTab(statistic, 0);
}

void Finish(Dialog& dialog, const char* statistic) {
    dialog.Dissmiss();
    // Set after a rating or sent feedback, but not when the player just closes a page.
    GameData::GetInstance().SetBool(KeyDef::GD_GUIDE_RATE_FINISHED, true);
    AppUtils::Upload101WithTab(statistic, 0);
}

void OnClick(Dialog& dialog, const std::string& button, const Callback<>& onClosed) {
    if (button == "close" || button == "button_feedback_cancel") {
        dialog.Dissmiss();
        onClosed();
    } else if (button == "button_not_really" || button == "button_no_thanks") {
        TurnTo("GuideFeedback", StatCode::WORD_FEEDBACK_SHOW, dialog, onClosed);
    } else if (button == "button_love_it") {
        TurnTo("GuideRateUs", StatCode::WORD_STAR_SHOW, dialog, onClosed);
    } else if (button == "button_rate_sure") {
        Finish(dialog, StatCode::WORD_STAR_GP);
        AppUtils::SendHostMessage(MsgCode::MSG_TURN_TO_GP_VIA_HOLVEN);
        onClosed();
    } else if (button == "button_feedback_ok") {
        // Read before Finish, which dismisses the dialog that holds the input field.
        const std::string text = dialog.Child<engine::InputField>("feedback_text").GetText();
        GameData::GetInstance().SetString(KeyDef::GD_GUIDE_FEEDBACK_TEXT, text);
        Finish(dialog, StatCode::WORD_FEEDBACK_SEND);
        AppUtils::SendHostMessage(MsgCode::MSG_SEND_FEEDBACK_TEXT_VIA_HOLVEN, 0, 0, text);
    }
}

}  // namespace

bool CanRate() {
    return AppUtils::HasMarket() && AppUtils::HasNetwork();
}

bool Show(GameMain& gameMain, Callback<> onClosed) {
    return ShowPage("GuideHavingFun", gameMain, onClosed);
}

}  // namespace lexivo::RatePrompt
