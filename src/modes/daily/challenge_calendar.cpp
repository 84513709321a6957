/*
 * Fills month pages with day cells and keeps track of the one chosen day. SetMonth writes each
 * cell's day hash into its tag, and the click handling and the search for an open day read it back
 * from there. Wins and scores come from DailyScoreUtil, the earliest month from GameData, and the
 * chosen day goes on to DailyChallengeMain's start button. A page must be filled before a day can
 * be chosen, since filling it also finds today's cell.
 */
#include "modes/daily/challenge_calendar.h"

#include "core/prelude.h"
#include "core/ui/tween_animation.h"
#include "engine/ui/layout.h"
#include "modes/daily/daily_challenge_main.h"
#include "modes/daily/daily_score_util.h"

namespace lexivo {
namespace {

constexpr int kCellsInFiveRows = 35;
constexpr float kSlideTime = 0.35f;

DateTime FirstOfMonth(DateTime date) {
    return {date.Year(), date.Month(), 1};
}

std::shared_ptr<TweenAnimation> Slide(Object& page, float fromX, float toX) {
    const auto slide = std::make_shared<TranslateAnimation>(fromX, 0, toX, 0);
    slide->duration = kSlideTime;
    slide->Start(page);
    return slide;
}

}  // namespace

void ChallengeCalendar::Bind(Fields& fields) {
    fields("m_Calendar1", m_Calendar1);
    fields("m_Calendar2", m_Calendar2);
    fields("m_DayItem", m_DayItem);
    fields("m_MonthText", m_MonthText);
    fields("m_TotalPoint", m_TotalPoint);
    fields("m_PrevMonthButton", m_PrevMonthButton);
    fields("m_NextMonthButton", m_NextMonthButton);
    fields("m_SpacingY5", m_SpacingY5);
    fields("m_SpacingY6", m_SpacingY6);
    fields("m_DailyChallengeMain", m_DailyChallengeMain);
}

void ChallengeCalendar::ShowCurrentMonth() {
    // Comes first because it sets mTodayHash, which is stored below on the first visit.
    SetMonth(engine::Now(), 0, PageInView());

    GameData& data = GameData::GetInstance();
    // 0 means that no visit is recorded yet; a stored value is never overwritten here.
    if (data.GetInt(KeyDef::GD_FIRST_CALLENGE_MONTH_HASH) == 0)
        data.SetInt(KeyDef::GD_FIRST_CALLENGE_MONTH_HASH, mTodayHash);
    mFirstMonthHash = data.GetInt(KeyDef::GD_FIRST_CALLENGE_MONTH_HASH);
    UpdateMonthButtons();
    CheckIfDayChange();
}

void ChallengeCalendar::Init() {
    for (const auto& button : {m_PrevMonthButton, m_NextMonthButton})
        SceneUtil::AttachTapoButton(*button, {this, &ChallengeCalendar::OnClick}, true);
    // Relies on the tags and on mTodayItem from an earlier ShowCurrentMonth. With no open day it
    // falls back to today's cell, so that cell must be known by now.
    ChooseOpenDay();
    ShowCurrentMonth();
}

void ChallengeCalendar::SetMonth(DateTime date, int deltaMonths, Object& page) {
    // Going to the first of the month before adding keeps the day valid in a shorter month:
    // January 31 plus one month starts from January 1 and gives February 1.
    mCurrentDate = FirstOfMonth(date).AddMonths(deltaMonths);
    mTodayHash = DailyScoreUtil::DateToDayHash(engine::Now());
    Object& days = page.Find("days");
    // The cells are made when a page is first filled and reused from then on, so whatever depends
    // on the month has to be set again in the loop below.
    if (days.ChildCount() == 0) MakeCells(days);

    const int firstCell = mCurrentDate.DayOfWeek();
    const int dayCount = DateTime::DaysInMonth(mCurrentDate.Year(), mCurrentDate.Month());
    const bool current = IsCurrentMonth(mCurrentDate);
    int total = 0;
    for (int i = 0; i < MAX_DAYS; ++i) {
        Object& cell = days.Child(i);
        // firstCell is the number of blank cells before the 1st. If it is 3, cell 2 gives day 0
        // and is outside, cell 3 gives day 1, and in a month of 31 days cell 33 is the last
        // inside.
        const int day = i - firstCell + 1;
        const bool inside = day >= 1 && day <= dayCount;
        // A cell outside the month has no date.
        const int dayHash = inside ? DayHash(mCurrentDate.Year(), mCurrentDate.Month(), day) : 0;
        cell.Child(0).SetActive(inside);
        // Days of earlier months can be looked at, but not clicked.
        cell.SetTakesInput(inside && current);
        SceneUtil::SetTagData(cell, dayHash);
        if (!inside) continue;
        ShowDay(cell, dayHash, current);
        total += DailyScoreUtil::GetDailyHightestScore(dayHash);
    }

    // A month of 31 days that starts in cell 4 ends at 35 and still fits five rows; starting in
    // cell 5 it needs 36 cells, so a sixth row and the tighter spacing.
    const auto spacing = static_cast<float>(firstCell + dayCount > kCellsInFiveRows ? m_SpacingY6 : m_SpacingY5);
    auto& grid = days.Get<engine::Grid>();
    grid.SetPadding({.top = spacing});
    grid.SetSpacing({grid.Spacing().x, spacing});
    m_MonthText->SetText(engine::ToUpper(MONTHS[mCurrentDate.Month()]));
    m_TotalPoint->SetText(std::to_string(total));
}

void ChallengeCalendar::MakeCells(Object& days) {
    for (int i = 0; i < MAX_DAYS; ++i)
        SceneUtil::AttachTapoButton(Instantiate(m_DayItem, days), {this, &ChallengeCalendar::OnClick});
}

void ChallengeCalendar::ShowDay(Object& cell, int dayHash, bool inCurrentMonth) {
    const bool won = DailyScoreUtil::GetDailyChallengeResult(dayHash);
    const bool chosen = dayHash == currentChooseDayHash;
    SceneUtil::SetTitle(cell, std::to_string(GetDayFromHash(dayHash)));
    cell.Descendant("bg_today").SetActive(inCurrentMonth && chosen);
    cell.Descendant("bg_before").SetActive(inCurrentMonth && dayHash <= mTodayHash && !won);
    cell.Descendant("star").SetActive(won);
    // The current month can turn up on either page, so both references move to the cell that was
    // filled last.
    if (chosen) currentChooseDayItem = cell;
    if (dayHash == mTodayHash) mTodayItem = cell;
}

void ChallengeCalendar::GotoMonth(bool next) {
    // The buttons are updated only when the slide ends, so a quick second click can still arrive
    // at the last or first month and is stopped here.
    if (next ? IsCurrentMonth(mCurrentDate) : IsFirstMonth()) return;
    const int delta = next ? 1 : -1;
    Object& leaving = PageInView();
    // Flipped before SetMonth, so that PageInView now means the page coming in, while leaving
    // still refers to the one going out.
    mShowingCalendar2 = !mShowingCalendar2;
    SetMonth(mCurrentDate, delta, PageInView());

    // With a width of 1000, the next month comes in from 1000 as the old page goes to -1000; for
    // the previous month both signs turn.
    const float distance = GetObject().Size().x * static_cast<float>(delta);
    Slide(leaving, 0, -distance);
    Slide(PageInView(), distance, 0)->endListener.Add(this, [this](UIAnimation&) { UpdateMonthButtons(); });
}

void ChallengeCalendar::UpdateMonthButtons() {
    m_PrevMonthButton->SetActive(!IsFirstMonth());
    m_NextMonthButton->SetActive(!IsCurrentMonth(mCurrentDate));
}

bool ChallengeCalendar::IsFirstMonth() const {
    // The stored hash is that of the day of the first visit, not of the 1st, hence >= and not ==.
    // After a first visit on March 15, March 1 is not later, so March is the first month; April 1
    // is later, so April can still go back. This needs hashes that grow with the date.
    return mFirstMonthHash >= DailyScoreUtil::DateToDayHash(mCurrentDate);
}

bool ChallengeCalendar::IsCurrentMonth(DateTime date) {
    return FirstOfMonth(date) == FirstOfMonth(engine::Now());
}

bool ChallengeCalendar::IsInCurrentMonth(int dayHash) {
    const std::optional<DateTime> date = GetDateFromHash(dayHash);
    // A hash that yields no date belongs to no month, so ChooseDay turns it down.
    return date && IsCurrentMonth(*date);
}

// By the clock, which may have passed midnight since the page was filled.
bool ChallengeCalendar::HasCome(int dayHash) {
    return dayHash <= DailyScoreUtil::DateToDayHash(engine::Now());
}

void ChallengeCalendar::OnClick(Object& button) {
    if (m_PrevMonthButton == &button || m_NextMonthButton == &button) {
        GotoMonth(m_NextMonthButton == &button);
    } else {
        ChooseDay(button);
    }
}

void ChallengeCalendar::ChooseDay(Object& cell) {
    const int dayHash = SceneUtil::GetTagData(cell);
    if (!IsInCurrentMonth(dayHash) || !HasCome(dayHash)) return;
    // The old cell is unmarked before the new one is marked, so choosing the same cell twice
    // leaves it marked.
    if (currentChooseDayItem) ChangeDayItemChooseState(*currentChooseDayItem, false);
    currentChooseDayHash = dayHash;
    currentChooseDayItem = cell;
    ChangeDayItemChooseState(cell, true);
    UpdateStartButton(dayHash);
}

void ChallengeCalendar::ChooseOpenDay() {
    Object* open = GetValidDayItem();
    ChooseDay(open ? *open : *mTodayItem);
}

// The month may have turned since the day was chosen, whose cell then shows another day.
void ChallengeCalendar::CheckIfDayChange() {
    if (currentChooseDayHash == 0 || IsInCurrentMonth(currentChooseDayHash)) return;
    // Forgotten first, so that ChooseDay does not repaint a cell that now stands for another day.
    currentChooseDayItem = nullptr;
    ChooseOpenDay();
}

// Today goes before older days; after that the page in view is searched from its first cell. If
// today is the 10th and won, with the 3rd and 7th still open, the result is the 3rd. Null means
// that nothing is left to win.
Object* ChallengeCalendar::GetValidDayItem() const {
    if (mTodayItem && !DailyScoreUtil::GetDailyChallengeResult(mTodayHash)) return mTodayItem.Get();
    for (Object* cell : PageInView().Find("days").Children()) {
        const int dayHash = SceneUtil::GetTagData(*cell);
        if (dayHash != 0 && dayHash <= mTodayHash && !DailyScoreUtil::GetDailyChallengeResult(dayHash)) return cell;
    }
    return nullptr;
}

// A day left unchosen looks as it did before: marked as open only once it has come and until it is won.
void ChallengeCalendar::ChangeDayItemChooseState(Object& cell, bool choose) const {
    const bool hasCome = SceneUtil::GetTagData(cell) <= mTodayHash;
    cell.Descendant("bg_before").SetActive(!choose && hasCome && !cell.Descendant("star").IsActiveSelf());
    cell.Descendant("bg_today").SetActive(choose);
}

void ChallengeCalendar::UpdateStartButton(int dayHash) {
    // 0 stands for no day and falls back to today, which then becomes the chosen day as well.
    if (dayHash == 0) dayHash = currentChooseDayHash = mTodayHash;
    m_DailyChallengeMain->UpdateStartButton(dayHash);
}

void ChallengeCalendar::PlayCalendarStarAnim(int dayHash) {
    // A game won over the turn of the month has no cell on this page.
    if (dayHash != currentChooseDayHash) return log::Warning("Day {} is won, but is not the chosen day", dayHash);
    Object& star = currentChooseDayItem->Descendant("star");
    star.SetActive(true);
    star.Get<Animator>().Play("thumbanm");
}

void ChallengeCalendar::OnChallengeSuccess(int dayHash) {
    // The search reads the stored results, so the win must be recorded before this call, or the
    // day just won would be found again. With no open day left, the choice stays and only the
    // start button is refreshed.
    if (Object* open = GetValidDayItem()) {
        ChooseDay(*open);
    } else {
        UpdateStartButton(dayHash);
    }
}

}  // namespace lexivo
