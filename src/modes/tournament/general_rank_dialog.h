// The two standing leaderboards, on a tab each: this month's daily challenges and the all-time score. It also leads to
// the daily challenge, and from the player's own row to the profile dialog.
#pragma once

#include "modes/tournament/ranking_dialog.h"

namespace lexivo {

class IScrollRect;

class GeneralRankDialog : public RankingDialog {
public:
    // The server's ids of the two rankings.
    static constexpr int ID_DAILYCHALLENGE = 110;
    static constexpr int ID_ZELK = 119;
    // In MSG_SHOW_GENERAL_RANK: as the tab, the one shown last; as the day, no day.
    static constexpr int kNone = -1;

    // The backgrounds of the player's row and of the others.
    SpritePtr bgMy;
    SpritePtr bgOhters;

    // A day that has just been won is handed on to the calendar, should the player go there from this dialog.
    static void OpenDailyTab(LayerManager& gameMain, int wonDayHash = kNone);
    // The time until the monthly ranking starts anew: "20D", or on the last day "9H".
    static std::string GetNextFreshDaysText();

    void OnShow() override;
    bool HandleMessage(const Message& msg) override;
    void OnBackPressed() override;
    void Bind(Fields& fields) override;

protected:
    void OnOtherClick(const std::string& name) override;

private:
    void Open(int tab, int day);
    // Asks for its list, unless that has been done since the dialog was opened.
    void SwitchTab(int tab);
    IScrollRect& ListOf(int tab) const;
    void JumpToDailyChallenge();

    Ref<Object> m_ZelkRank;
    Ref<Object> m_DailyChallengeRank;
    Ref<IScrollRect> m_ZelkScrollRect;
    Ref<IScrollRect> m_DailyChallengeScrollRect;
    Ref<Text> dayText;
    Ref<Object> m_StartButton;
    Ref<Object> m_StartButtonGray;

    // A kind of ranking of WeekendEventManager.
    int curTab = 0;
    // The won day to report when the player goes on to the daily challenge.
    int dayHash = kNone;
};

}  // namespace lexivo
