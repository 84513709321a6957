// The coin prices of the crossword's three props and the saved counts of free ones. Three things cut a price: a
// discount won at the daily sign-in, a promotion's window, and for the super hint a subscription. Prices and the time
// that a cut has left are shown on the buttons that the play screen registers.
#pragma once

#include <array>

#include "core/common.h"
#include "core/scene_singleton.h"

namespace lexivo {

class PropUtil : public SceneSingleton<PropUtil> {
public:
    static constexpr char NAME_OBJ[] = "PropUtil";

    // Prop types. Rewards and configurations call the super hint "discoball" and the special hint "magicwand".
    static constexpr int kNoProp = -1;
    static constexpr int kHint = 0;
    static constexpr int kSuperHint = 1;
    static constexpr int kSpecialHint = 2;
    static constexpr int kPropTypes = 3;

    static constexpr std::array<int, kPropTypes> PROP_COST{100, 560, 200};
    static constexpr int DISCOUNT_SUPER_HINT_COST = 280;

    // What each type costs now.
    std::array<int, kPropTypes> mPropCost = PROP_COST;

    static PropUtil& getInstance() { return Instance(); }

    // The day hash of the device's date.
    static int GetTodayHash();
    // kNoProp for anything but "hint", "discoball" and "magicwand".
    static int TypeOfName(std::string_view name);
    // The save's key for the count of free props.
    static const char* FreeCountKey(int type);
    // The button may be null. Adding 0 only shows the count on it.
    static void AddFreePropCount(Object* hint, int addCount, int type);

    // In type order. A button has the children "timer", "hint_timer_text", "hint_price_text", "free_hint_bg" and
    // "free_hint_count".
    void RegisterHintTimer(Object& hint) { mHintTimerList.emplace_back(hint); }

    // Applies every cut that is running.
    void StartCheckHasDiscount();
    void StartCheckPromotionalHint();
    // The promotion is over.
    void OnRemoteHintFinish();
    void CheckSubHintState();
    void OnPromotionalGiftUpdate(int timeState);

    // Writes on each button the count-down of the cut that applies to it.
    void checkHintTimer();
    void SetHintTimerText(const std::string& textInfo, int type);
    void SetHintTimerActive(bool active, int type);
    void SetHintPriceText(int type);
    // Red when the coins do not pay for the prop.
    void SetHintPriceCoinTextColor(int coins, Object* hint, int type);

protected:
    void OnStart() override;

private:
    void ApplySavedDiscount();
    void DropDiscount();
    Routine CountDownDiscount();
    Routine CountDownPromotion();
    void RestoreBasePrice(int type);
    Object* Button(int type) const;

    std::vector<Ref<Object>> mHintTimerList;

    int mDiscountType = kNoProp;
    // Seconds.
    int mDiscountTime = 0;
    std::string discountTimeInfo;
    Job mDiscountCountDown;

    DateTime mPropEndTime;
    std::string promotionalTimeInfo;
    Job mPromotionCountDown;
};

}  // namespace lexivo
