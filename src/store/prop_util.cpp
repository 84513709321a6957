/*
 * Prices the three props, keeps the counts of free ones and shows both on buttons.
 * StartCheckHasDiscount applies the saved discount, the subscriber's price and the promotion,
 * which write to mPropCost and the registered buttons. While a discount runs on a prop, the other
 * two cuts leave that prop's price alone. One routine counts down the discount and another the
 * promotion; when its time is up, each puts base prices back and looks again at the cuts that
 * remain.
 */
#include "store/prop_util.h"

#include "core/color_util.h"
#include "core/prelude.h"
#include "modes/daily/daily_score_util.h"
#include "promo/gift_count_down.h"
#include "promo/promotional_gift.h"
#include "store/billing_manager.h"

namespace lexivo {
namespace {

constexpr std::array kAllTypes{PropUtil::kHint, PropUtil::kSuperHint, PropUtil::kSpecialHint};
constexpr int kSecondsPerMinute = 60;
constexpr char kTooDearColor[] = "#ff1a1a";
constexpr char kAffordableColor[] = "#ffffff";

struct Discount {
    int type;
    int price;
    int secondsLeft;
};

struct Promotion {
    DateTime start;
    DateTime end;
    // Indexed by prop type, like PROP_COST.
    std::array<int, PropUtil::kPropTypes> prices;
};

// Saved as "<prop name>|<price factor>|<minutes>". Nothing when it is over or cannot be read.
std::optional<Discount> ReadDiscount() {
    const GameData& data = GameData::GetInstance();
    const std::vector<std::string> info = engine::Split(data.GetString(KeyDef::GD_DISCOUNT_REWARD_INFO), '|');
    if (info.size() < 3) return std::nullopt;
    const int type = PropUtil::TypeOfName(info[0]);
    const auto factor = engine::ParseFloat(info[1]);
    const auto minutes = engine::ParseInt(info[2]);
    // Despite its name, the key holds the time at which the discount was won.
    const auto wonAt = DateTime::Parse(data.GetString(KeyDef::GD_DISCOUNT_END_TIME));
    // The range test is written as a negation so that a factor that is not a number fails it too.
    if (type == PropUtil::kNoProp || !factor || !(*factor >= 0 && *factor <= 1) || !minutes || !wonAt)
        return std::nullopt;

    const auto elapsed = static_cast<int64_t>((engine::Now() - *wonAt).TotalSeconds());
    // Worked out in 64 bits, as a large saved number of minutes would overflow an int. With
    // "hint|0.5|30" won ten minutes ago, 1800 - 600 leaves 1200 seconds, and the price is 100 *
    // 0.5 = 50 coins.
    const int64_t left = int64_t{*minutes} * kSecondsPerMinute - elapsed;
    if (left <= 0 || !std::in_range<int>(left)) return std::nullopt;
    return Discount{type, static_cast<int>(*factor * static_cast<float>(PropUtil::PROP_COST[type])),
                    static_cast<int>(left)};
}

std::optional<Promotion> ReadPromotion(std::string_view text) {
    const Json config = ParseJsonObject(text).value_or(Json::object());
    const auto start = DateTime::Parse(JsonText(config, "start_time"));
    const auto end = DateTime::Parse(JsonText(config, "end_time"));
    // In type order. A missing price becomes -1 and makes the whole promotion unreadable, while a
    // price of 0 is accepted.
    const std::array prices{JsonInt(config, "price", -1), JsonInt(config, "disco_price", -1),
                            JsonInt(config, "magic_price", -1)};
    if (start && end && std::ranges::min(prices) >= 0) return Promotion{*start, *end, prices};
    log::Warning("The saved promotion of prop prices cannot be read");
    return std::nullopt;
}

}  // namespace

void PropUtil::OnStart() {
    PromotionalGift::AddPromotionalGiftListener({this, &PropUtil::OnPromotionalGiftUpdate});
}

int PropUtil::GetTodayHash() {
    return DailyScoreUtil::DateToDayHash(engine::Now());
}

int PropUtil::TypeOfName(std::string_view name) {
    if (name == "hint") return kHint;
    if (name == "discoball") return kSuperHint;
    return name == "magicwand" ? kSpecialHint : kNoProp;
}

const char* PropUtil::FreeCountKey(int type) {
    switch (type) {
        case kSuperHint: return KeyDef::GD_FREE_SUPER_HINT_COUNT;
        case kSpecialHint: return KeyDef::GD_FREE_SPECIAL_HINT_COUNT;
        default: return KeyDef::GD_FREE_HINT_COUNT;
    }
}

void PropUtil::AddFreePropCount(Object* hint, int addCount, int type) {
    GameData& data = GameData::GetInstance();
    // Summed in 64 bits and then clamped, so a large addition stops at the maximum instead of
    // wrapping, and a negative one stops at 0.
    const int64_t sum = int64_t{data.GetInt(FreeCountKey(type))} + addCount;
    const auto count = static_cast<int>(std::clamp<int64_t>(sum, 0, KeyDef::GD_FREE_HINT_COUNT_MAX));
    data.SetInt(FreeCountKey(type), count);
    if (!hint) return;
    hint->Descendant("free_hint_bg").SetActive(count != 0);
    SceneUtil::SetText(hint->Descendant("free_hint_count"), std::to_string(count));
}

void PropUtil::StartCheckHasDiscount() {
    ApplySavedDiscount();
    CheckSubHintState();
    StartCheckPromotionalHint();
}

void PropUtil::ApplySavedDiscount() {
    const auto discount = GameData::GetInstance().GetBool(KeyDef::GD_HAS_DISCOUNT) ? ReadDiscount() : std::nullopt;
    // The one that was running may have ended by the wall clock, or have given way to another prop's.
    if (!discount || discount->type != mDiscountType) DropDiscount();
    // Clearing the flag spares later calls from reading a discount that is over.
    if (!discount) return GameData::GetInstance().SetBool(KeyDef::GD_HAS_DISCOUNT, false);

    mDiscountType = discount->type;
    // A count-down already running for this prop reads this member at each step, so it picks up
    // the corrected time without a restart.
    mDiscountTime = discount->secondsLeft;
    mPropCost[mDiscountType] = discount->price;
    SetHintTimerActive(true, mDiscountType);
    SetHintPriceText(mDiscountType);
    if (!mDiscountCountDown.IsPending()) mDiscountCountDown = StartRoutine(CountDownDiscount());
}

void PropUtil::DropDiscount() {
    mDiscountCountDown.Cancel();
    // The type is cleared along with the price, so that a promotion or subscription applied
    // afterwards no longer passes this prop over.
    if (mDiscountType != kNoProp) RestoreBasePrice(std::exchange(mDiscountType, kNoProp));
}

Routine PropUtil::CountDownDiscount() {
    while (mDiscountTime > 0) {
        // Taken off before the text is written, so a discount with 125 seconds left first shows
        // "02M 04S ".
        --mDiscountTime;
        discountTimeInfo =
            fmt::format("{:02}M {:02}S ", mDiscountTime / kSecondsPerMinute, mDiscountTime % kSecondsPerMinute);
        SetHintTimerText(discountTimeInfo, mDiscountType);
        co_await Seconds(1);
    }
    // The discount must be forgotten before the checks below, which would otherwise skip its prop
    // and leave it at the base price.
    RestoreBasePrice(std::exchange(mDiscountType, kNoProp));
    GameData::GetInstance().SetBool(KeyDef::GD_HAS_DISCOUNT, false);
    StartCheckPromotionalHint();
    CheckSubHintState();
}

void PropUtil::CheckSubHintState() {
    // A discount on the super hint outranks the subscriber's price, even where that is lower.
    if (mDiscountType == kSuperHint || !BillingManager::IsInSubsciption()) return;
    mPropCost[kSuperHint] = DISCOUNT_SUPER_HINT_COST;
    SetHintPriceText(kSuperHint);
}

// The state passed in is not needed, because the check compares the saved window with the clock
// itself.
void PropUtil::OnPromotionalGiftUpdate(int /*timeState*/) {
    StartCheckPromotionalHint();
}

void PropUtil::StartCheckPromotionalHint() {
    const std::string saved = GameData::GetInstance().GetString(KeyDef::GD_HINT_ACTIVITY_CONFIG_CACHE);
    // With no promotion saved, prices stay as the discount and the subscription have set them.
    if (saved.empty()) return;
    const std::optional<Promotion> promotion = ReadPromotion(saved);
    const DateTime now = engine::Now();
    if (!promotion || now < promotion->start || now > promotion->end) {
        mPromotionCountDown.Cancel();
        return OnRemoteHintFinish();
    }

    mPropEndTime = promotion->end;
    for (const int type : kAllTypes) {
        // The discounted prop keeps its own price, but its badge stays on and its text is
        // refreshed like the others.
        if (type != mDiscountType) mPropCost[type] = promotion->prices[type];
        SetHintTimerActive(true, type);
        SetHintPriceText(type);
    }
    // A running count-down compares the clock with mPropEndTime on each pass, so a changed end
    // needs no second routine.
    if (!mPromotionCountDown.IsPending()) mPromotionCountDown = StartRoutine(CountDownPromotion());
    // A badge that a discount has just left would keep that count-down's last text for up to a minute.
    checkHintTimer();
}

Routine PropUtil::CountDownPromotion() {
    while (engine::Now() < mPropEndTime) {
        // Measured afresh from the clock each time, so the waits add up no error.
        const TimeSpan left = mPropEndTime - engine::Now();
        promotionalTimeInfo = GiftCountDown::ForBadge(left, GiftCountDown::UnitsFor(left));
        checkHintTimer();
        co_await Seconds(kSecondsPerMinute);
    }
    promotionalTimeInfo.clear();
    OnRemoteHintFinish();
}

void PropUtil::OnRemoteHintFinish() {
    for (const int type : kAllTypes) {
        if (type != mDiscountType) RestoreBasePrice(type);
    }
    // The loop has just put the super hint back to 560, so a subscriber's 280 has to be set again.
    CheckSubHintState();
}

void PropUtil::RestoreBasePrice(int type) {
    mPropCost[type] = PROP_COST[type];
    SetHintTimerActive(false, type);
    SetHintPriceText(type);
}

void PropUtil::checkHintTimer() {
    for (const int type : kAllTypes)
        SetHintTimerText(type == mDiscountType ? discountTimeInfo : promotionalTimeInfo, type);
}

Object* PropUtil::Button(int type) const {
    // Null for kNoProp and for a type whose button has not been registered; the setters below then
    // do nothing, while mPropCost still holds the right price.
    return type >= 0 && type < std::ssize(mHintTimerList) ? mHintTimerList[type].Get() : nullptr;
}

void PropUtil::SetHintTimerText(const std::string& textInfo, int type) {
    if (Object* button = Button(type)) SceneUtil::SetText(button->Descendant("hint_timer_text"), textInfo);
}

void PropUtil::SetHintTimerActive(bool active, int type) {
    // A locked super hint shows no badge, though its price is cut all the same.
    const bool unlocked = type != kSuperHint || GameData::GetInstance().GetBool(KeyDef::GD_SUPER_PROP_UNLOCK);
    if (Object* button = Button(type)) button->Descendant("timer").SetActive(active && unlocked);
}

void PropUtil::SetHintPriceText(int type) {
    Object* button = Button(type);
    if (!button) return;
    SceneUtil::SetText(button->Descendant("hint_price_text"), std::to_string(mPropCost.at(type)));
    // A new price can change what the player can afford, so the colour is worked out again with
    // the text.
    SetHintPriceCoinTextColor(CoinUtil::GetCoins(), button, type);
}

void PropUtil::SetHintPriceCoinTextColor(int coins, Object* hint, int type) {
    if (!hint || type == kNoProp) return;
    // Having exactly the price is enough: 280 coins for a prop at 280 show white, 279 show red.
    const char* color = coins < mPropCost.at(type) ? kTooDearColor : kAffordableColor;
    SceneUtil::SetColor(hint->Descendant("hint_price_text"), ColorUtil::HexToColor(color));
}

}  // namespace lexivo
