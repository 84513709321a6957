// The daily challenge's month calendar: two pages of day cells, which slide past each other when the month changes.
// It reaches back to the month of the player's first visit, but only a day of the current month that has come can be
// chosen, and so played.
#pragma once

#include "core/common.h"
#include "modes/daily/day_hash.h"

namespace lexivo {

class DailyChallengeMain;

class ChallengeCalendar : public Component, public CalendarDays {
public:
    // Turns to the current month and shows its records anew.
    void ShowCurrentMonth();
    // Once, after the first ShowCurrentMonth: chooses today, or else the first day still to be won.
    void Init();

    int GetCurrentChooseDayHash() const { return currentChooseDayHash; }
    int todayHash() const { return mTodayHash; }
    Object* GetTodayItem() const { return mTodayItem.Get(); }

    void PlayCalendarStarAnim(int dayHash);
    // Moves the choice on to the next day still to be won.
    void OnChallengeSuccess(int dayHash);

    void Bind(Fields& fields) override;

private:
    Object& PageInView() const { return mShowingCalendar2 ? *m_Calendar2 : *m_Calendar1; }
    void SetMonth(DateTime date, int deltaMonths, Object& page);
    void MakeCells(Object& days);
    void ShowDay(Object& cell, int dayHash, bool inCurrentMonth);
    void GotoMonth(bool next);
    void UpdateMonthButtons();
    bool IsFirstMonth() const;
    static bool IsCurrentMonth(DateTime date);
    static bool IsInCurrentMonth(int dayHash);
    static bool HasCome(int dayHash);

    void OnClick(Object& button);
    void ChooseDay(Object& cell);
    void ChooseOpenDay();
    void CheckIfDayChange();
    Object* GetValidDayItem() const;
    void ChangeDayItemChooseState(Object& cell, bool choose) const;
    void UpdateStartButton(int dayHash);

    Ref<Object> m_Calendar1;
    Ref<Object> m_Calendar2;
    TemplatePtr m_DayItem;
    Ref<Text> m_MonthText;
    Ref<Text> m_TotalPoint;
    Ref<Object> m_PrevMonthButton;
    Ref<Object> m_NextMonthButton;
    // Above and between the rows, for months of up to five rows and of six.
    int m_SpacingY5 = 15;
    int m_SpacingY6 = 6;
    Ref<DailyChallengeMain> m_DailyChallengeMain;

    Ref<Object> mTodayItem;
    // The first day of the month in view.
    DateTime mCurrentDate;
    int mTodayHash = 0;
    int mFirstMonthHash = 0;
    bool mShowingCalendar2 = false;
    int currentChooseDayHash = 0;
    Ref<Object> currentChooseDayItem;
};

}  // namespace lexivo
