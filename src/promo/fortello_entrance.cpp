/*
 * Keeps the home screen's prize slot button up to date. OnStart sets the hint, the balance and
 * whether the button shows at all; the lock state is not part of it and changes only when
 * CheckLockState is called.
 */
#include "promo/fortello_entrance.h"

#include "core/prelude.h"
#include "core/time_util.h"
#include "promo/fortello_helper.h"

namespace lexivo {

void FortelloEntrance::Bind(Fields& fields) {
    fields("m_Hint", m_Hint);
    fields("m_CashText", m_CashText);
    fields("m_LockTip", m_LockTip);
    fields("m_UnlockPrice", m_UnlockPrice);
}

void FortelloEntrance::OnStart() {
    GameData& data = GameData::GetInstance();
    const DateTime lastHint = DateTime::Parse(data.GetString(KeyDef::GD_FORTELLO_HINT_TIME)).value_or(DateTime());
    // The hint appears at the first start of a calendar day. Storing the time right away keeps it
    // hidden at later starts on that day.
    const bool firstToday = TimeUtil::GetCalendarDaysOffset(engine::Now(), lastHint) >= 1;
    if (firstToday) data.SetString(KeyDef::GD_FORTELLO_HINT_TIME, engine::Now().Format());
    SetHint(firstToday);
    ResetCashText();
    // Availability is read once, here, so a button hidden at the start is not brought back by this
    // class.
    GetObject().SetActive(FortelloHelper::GetInstance().FortelloEnable());
}

void FortelloEntrance::ResetCashText() {
    m_CashText->SetText(fmt::format("{:.2f}", AppUtils::GetFortelloCash()));
}

void FortelloEntrance::SetHint(bool visible) {
    m_Hint->SetActive(visible);
}

void FortelloEntrance::CheckLockState() {
    const bool unlocked = FortelloHelper::GetInstance().isEntranceUnlock();
    m_UnlockPrice->SetActive(unlocked);
    m_LockTip->SetActive(!unlocked);
}

}  // namespace lexivo
