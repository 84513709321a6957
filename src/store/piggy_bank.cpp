/*
 * Moves a finished level's points into the total score and turns them into saved coins. The
 * awaited level marks points not yet banked; banking clears it together with the running score, so
 * BankAwaitedPoints does not bank them again.
 */
#include "store/piggy_bank.h"

#include "core/prelude.h"

namespace lexivo::PiggyBank {

static_assert(KeyDef::GD_PIGGY_BANK_START_LEVEL > 0, "0 stands for no level awaited");

void AwaitLevelPoints(int levelId) {
    GameData::GetInstance().SetInt(KeyDef::GD_PIGGY_BANK_AWAITED_LEVEL, levelId);
}

int BankLevelPoints(int points, int levelId, int rate) {
    GameData& data = GameData::GetInstance();
    AppUtils::Upload101WithTab(StatCode::WORD_COMBO_POINT, std::to_string(points), levelId);
    data.AddInt(KeyDef::GD_TOTAL_SCORE, points);
    AppUtils::Upload101WithTab(StatCode::WORD_COMBO_TOTAL, std::to_string(data.GetInt(KeyDef::GD_TOTAL_SCORE)),
                               levelId);
    data.SetInt(KeyDef::GD_CURRENT_SCORE, 0);
    data.SetInt(KeyDef::GD_PIGGY_BANK_AWAITED_LEVEL, 0);

    // Whole coins only: at a rate of 4, 30 points make 7. If the bank has room for 5, it is filled
    // and 2 are returned.
    const int coins = Coins() + points / rate;
    const int extra = std::max(0, coins - KeyDef::GD_PIGGY_BANK_MAX_COINS);
    data.SetInt(KeyDef::GD_PIGGY_BANK_COINS, coins - extra);
    return extra;
}

void BankAwaitedPoints() {
    GameData& data = GameData::GetInstance();
    const int levelId = data.GetInt(KeyDef::GD_PIGGY_BANK_AWAITED_LEVEL);
    if (levelId <= 0) return;
    BankLevelPoints(data.GetInt(KeyDef::GD_CURRENT_SCORE), levelId, kPointsPerCoin);
}

}  // namespace lexivo::PiggyBank
