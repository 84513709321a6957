/*
 * Shows two rankings on two tabs, the daily challenge and the all-time one, each in its own
 * IScrollRect. MSG_SHOW_GENERAL_RANK leads through Open to SwitchTab, which asks
 * WeekendEventManager for a ranking, and the answer comes back as MSG_RESULT_RANK_INFO and goes to
 * the list of its kind. Each list's init flag keeps a tab from asking twice during one opening. A
 * won day waits in dayHash until the start button takes the player to the daily challenge, or
 * until the dialog is left with back.
 */
#include "modes/tournament/general_rank_dialog.h"

#include "core/prelude.h"
#include "modes/daily/daily_score_util.h"
#include "modes/tournament/i_scroll_rect.h"
#include "modes/tournament/weekend_event_manager.h"

namespace lexivo {
namespace {

constexpr int kDailyTab = WeekendEventManager::TYPE_DAILYCHALLENGE;
constexpr int kZelkTab = WeekendEventManager::TYPE_ZELK;
constexpr double kJumpDelay = 0.5;
constexpr int kHoursPerDay = 24;

}  // namespace

void GeneralRankDialog::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_ZelkRank", m_ZelkRank);
    fields("m_DailyChallengeRank", m_DailyChallengeRank);
    fields("m_ZelkScrollRect", m_ZelkScrollRect);
    fields("m_DailyChallengeScrollRect", m_DailyChallengeScrollRect);
    fields("bgMy", bgMy);
    fields("bgOhters", bgOhters);
    fields("dayText", dayText);
    fields("m_StartButton", m_StartButton);
    fields("m_StartButtonGray", m_StartButtonGray);
}

void GeneralRankDialog::OpenDailyTab(LayerManager& gameMain, int wonDayHash) {
    // The tab travels as arg1 and the day as arg2, the order in which HandleMessage hands them to
    // Open.
    gameMain.PushLayer(LayerDef::DIALOG_GENERAL_RANK,
                       Message::Obtain(MsgCode::MSG_SHOW_GENERAL_RANK, kDailyTab, wonDayHash));
}

std::string GeneralRankDialog::GetNextFreshDaysText() {
    const DateTime now = engine::Now();
    // On 10 April this is 30 - 10 = 20, shown as "20D". On the 30th it is 0, so the hours count
    // instead: at 15:20 the text is 24 - 15, "9H".
    const int daysLeft = DateTime::DaysInMonth(now.Year(), now.Month()) - now.Day();
    return daysLeft > 0 ? fmt::format("{}D", daysLeft) : fmt::format("{}H", kHoursPerDay - now.Hour());
}

void GeneralRankDialog::OnShow() {
    RankingDialog::OnShow();
    const bool unlocked = DailyScoreUtil::IsDailyChallengeUnlock();
    m_StartButton->SetActive(unlocked);
    m_StartButtonGray->SetActive(!unlocked);
}

bool GeneralRankDialog::HandleMessage(const Message& msg) {
    if (msg.what == MsgCode::MSG_SHOW_GENERAL_RANK) {
        Open(msg.arg1, msg.arg2);
    } else if (msg.what == MsgCode::MSG_RESULT_RANK_INFO) {
        // An answer names its ranking in arg2, so it reaches the right list even if the player has
        // changed tabs meanwhile.
        if (msg.arg2 != kZelkTab) dayText->SetText(GetNextFreshDaysText());
        ListOf(msg.arg2).HandleRankInfo(msg.extra);
    }
    return true;
}

void GeneralRankDialog::Open(int tab, int day) {
    // Both flags must fall before SwitchTab reads them, or the tab would keep the list of the
    // previous opening.
    m_ZelkScrollRect->init = m_DailyChallengeScrollRect->init = false;
    if (tab == kNone) tab = curTab;
    // Whatever is not the all-time tab becomes the daily one, including the initial 0 of curTab if
    // that is neither kind.
    SwitchTab(tab == kZelkTab ? kZelkTab : kDailyTab);
    if (day != kNone) dayHash = day;
}

void GeneralRankDialog::SwitchTab(int tab) {
    curTab = tab;
    m_ZelkRank->SetActive(tab == kZelkTab);
    m_DailyChallengeRank->SetActive(tab != kZelkTab);
    // The tabs are switched by now, so going back to a list already asked for just shows it again.
    if (ListOf(tab).init) return;
    ListOf(tab).OnLoading();
    WeekendEventManager::Instance()->RequestRankInfo(tab);
}

IScrollRect& GeneralRankDialog::ListOf(int tab) const {
    return tab == kZelkTab ? *m_ZelkScrollRect : *m_DailyChallengeScrollRect;
}

void GeneralRankDialog::OnOtherClick(const std::string& name) {
    if (name == "tab_zelk") {
        SwitchTab(kZelkTab);
    } else if (name == "tab_daily_challenge") {
        SwitchTab(kDailyTab);
    } else if (name == "StartButton") {
        // Closes with Dissmiss and not OnBackPressed, which would forget dayHash before the
        // delayed jump can report it.
        Dissmiss();
        CallLater(kJumpDelay, [this] { JumpToDailyChallenge(); });
    }
}

void GeneralRankDialog::OnBackPressed() {
    Dissmiss();
    dayHash = kNone;
}

void GeneralRankDialog::JumpToDailyChallenge() {
    PushLayer(LayerDef::LAYER_DAILLY_CHALLENGE);
    if (dayHash == kNone) return;
    // Taken and cleared in one step, so that a won day is reported to the calendar once.
    const int day = std::exchange(dayHash, kNone);
    m_GameMain->DispatchMessage(LayerDef::LAYER_DAILLY_CHALLENGE,
                                Message::Obtain(MsgCode::MSG_ON_DAILY_CHALLENGE_COMPLETE_HIDE, day));
}

}  // namespace lexivo
