/*
 * Shows the sign-in cycle as a list of rows and pays today's reward once. OnShow works out the day
 * from the stored total and date, then builds the rows if a reward is waiting or none exist yet.
 * The collect button pays at once, while the double button starts a video whose end reaches
 * OnADUpdate, which doubles the items and pays them. Both ways meet in GetDailyReward, where
 * m_RewardWaiting guards against a second payment and the new total and date are stored.
 */
#include "promo/daily_reward_dialog.h"

#include "core/app_facade.h"
#include "core/color_util.h"
#include "core/prelude.h"
#include "core/time_util.h"
#include "engine/ui/scroll_view.h"
#include "promo/super_prop_guide.h"
#include "store/ad_manager.h"
#include "store/billing_manager.h"
#include "store/prop_util.h"
#include "store/subscription_offer.h"

namespace lexivo {
namespace {

// By row style.
constexpr std::array COLOR_DAY{"#62320D", "#F8F8D8", "#7E3300", "#74390D"};
constexpr std::array COLOR_REWARD{"#602B1A", "#1A573C", "#602B1A", "#602B1A"};
// The order follows RowStyle, since the style is the index here and in the colour arrays: a
// kSeventhDay row takes "bg_special".
constexpr std::array kBackgrounds{"bg_got", "bg_today", "bg_special", "bg_normal"};

constexpr int kDaysInWeek = 7;
// The sign-in that unlocks the super hint.
constexpr int kSuperHintDay = 2;
// From the top of the list's window to today's row.
constexpr int kTodayFromTop = 795;
constexpr double kCloseDelay = 0.5;
constexpr double kSubscriptionDelay = 0.5;

SpritePtr RewardSprite(const std::string& name) {
    return ResourceManager::LoadSprite("UIRes/DailyReward/" + name);
}

}  // namespace

void DailyRewardDialog::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_RowTemplate", m_RowTemplate);
    fields("m_ItemTemplate", m_ItemTemplate);
    fields("m_Scroll", m_Scroll);
    fields("contentRect", contentRect);
    fields("btnDouble", btnDouble);
    fields("btnCollect", btnCollect);
    fields("btnClose", btnClose);
    fields("m_Confetti", m_Confetti);
}

void DailyRewardDialog::OnStart() {
    AdManager::AddADUpdateListener({this, &DailyRewardDialog::OnADUpdate});
}

bool DailyRewardDialog::CanGetReward() {
    // The dates are compared as text, so their format must sort in date order. If the clock is set
    // back, the stored date is the later one and no reward is given until the clock has passed it.
    return GameData::GetInstance().GetString(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME) < TimeUtil::TodayText();
}

void DailyRewardDialog::OnShow() {
    AppUtils::Upload101WithTab(StatCode::WORD_NEWLOGIN_SHOW, "", 0);
    mCurrentTime = TimeUtil::TodayText();
    totalSignInDay = GameData::GetInstance().GetInt(KeyDef::GD_TOTAL_SIGN_IN);
    m_RewardWaiting = CanGetReward();
    // The total counts rewards already collected, so a waiting one belongs to the next day. With a
    // total of 29 and a reward waiting, 29 % 28 + 1 gives day 2; with a total of 5 and none
    // waiting, day 5 stays today.
    curDay = std::max(1, totalSignInDay % kCycleDays + (m_RewardWaiting ? 1 : 0));

    // Nothing has changed since the rows were built, as Celebrate has already marked today's. The
    // subscription offer is skipped along with the rebuild.
    if (!m_RewardWaiting && !mDailyReward.empty()) return;
    UpdateAllItem();
    CallLater(kSubscriptionDelay, [this] { ShowSusbcriptionDialog(); });
}

void DailyRewardDialog::UpdateAllItem() {
    SceneUtil::DestroyChildren(*contentRect);
    mDailyReward = DailyReward::LoadCycle();
    const int days = static_cast<int>(mDailyReward.size());
    // From the second cycle on, day 2 gives an ordinary hint, because GetDailyReward hands out the
    // super hint at the second sign-in alone. The sheet needs a row for each of the kCycleDays
    // days, since at() throws for a missing one.
    if (totalSignInDay >= days)
        mDailyReward.at(kSuperHintDay - 1).items = DailyReward::ParseItems(DailyReward::TYPE_REWARD, DAIY_30_REWARD);

    // The last day is added first, which puts day 1 at the bottom as the last child. TodaysRow
    // counts on this order.
    for (int day = days; day >= 1; --day) FillRow(Instantiate(m_RowTemplate, *contentRect), day);
    UpdateBottonState(m_RewardWaiting, curRewardInfo().isDouble);
    if (m_RewardWaiting) TodaysRow().Get<Animator>().Play("waiting");
    ScrollToToday();
}

DailyRewardDialog::RowStyle DailyRewardDialog::StyleOf(int day) const {
    if (day < curDay) return kCollected;
    // Today is tested before the seventh day, so day 7 looks like any other today when its turn
    // comes.
    if (day == curDay) return kToday;
    return day % kDaysInWeek == 0 ? kSeventhDay : kOtherDay;
}

void DailyRewardDialog::FillRow(Object& row, int day) {
    const DailyReward& reward = mDailyReward[day - 1];
    const RowStyle style = StyleOf(day);
    SceneUtil::SetTagData(row, day);
    SceneUtil::SetImage(row.Descendant("bg"), RewardSprite(kBackgrounds[style]));
    SceneUtil::SetText(row.Descendant("day"), std::to_string(day));
    SceneUtil::SetColor(row.Descendant("day"), ColorUtil::HexToColor(COLOR_DAY[style]));
    // Today's row is marked as well if its reward was already collected when the rows are built.
    row.Descendant("got").SetActive(style == kCollected || (style == kToday && !m_RewardWaiting));
    row.Descendant("special").SetActive(day % kDaysInWeek == 0);
    row.Descendant("double").SetActive(reward.isDouble);
    row.Descendant("plain").SetActive(!reward.isDouble && day % kDaysInWeek != 0);
    for (const DailyReward::Item& item : reward.items) AddRewardItem(row, day, item);
}

void DailyRewardDialog::AddRewardItem(Object& row, int day, const DailyReward::Item& item) {
    std::string label = fmt::format("x{}", item.amount);
    if (mDailyReward[day - 1].type == DailyReward::TYPE_DISCOUNT) {
        label = fmt::format("{}min", item.amount);
        row.Descendant("off").SetActive(true);
        // The factor is the share of the price still paid, so 0.7 shows as "30% OFF". A row has
        // one such label, and with several discounts the last item's text stays.
        SceneUtil::SetText(row.Descendant("off_text"), fmt::format("{:.0f}% OFF", 100 * (1 - item.factor)));
    } else if (day == kSuperHintDay && totalSignInDay < kSuperHintDay) {
        label += "   UNLOCK";
    }

    Object& view = Instantiate(m_ItemTemplate, row.Descendant("reward"));
    auto& icon = view.Find("icon").Get<Image>();
    icon.SetSprite(RewardSprite(item.name));
    // The size is taken from the sprite, so this has to follow SetSprite.
    icon.SetNativeSize();
    SceneUtil::SetText(view.Find("Text"), label);
    SceneUtil::SetColor(view.Find("Text"), ColorUtil::HexToColor(COLOR_REWARD[StyleOf(day)]));
}

Object& DailyRewardDialog::TodaysRow() const {
    // Rows run from the last day down to the first: with 28 rows, day 3 is child 25.
    return contentRect->Child(contentRect->ChildCount() - curDay);
}

// Turns today's place in the list into a scroll offset. With 28 rows, day 10 is child 18, and 18 *
// 151 - 795 gives 1923; day 28 is child 0, and its -795 becomes 0.
void DailyRewardDialog::ScrollToToday() {
    Object& content = m_Scroll->Content();
    content.RebuildLayout();
    // The last days have too few rows above them to lie that low.
    const int y = std::max(0, TodaysRow().SiblingIndex() * ITEM_HEIGHT - kTodayFromTop);
    m_Scroll->StopMovement();
    content.SetAnchoredPosition({0, y});
}

// At most one of the three buttons shows: collect or double while a reward waits, close once it is
// taken.
void DailyRewardDialog::UpdateBottonState(bool canGetReward, bool isDouble) {
    btnCollect->SetActive(canGetReward && !isDouble);
    btnDouble->SetActive(canGetReward && isDouble);
    btnClose->SetActive(!canGetReward);
}

void DailyRewardDialog::OnClick(Object& button) {
    if (!CanClick()) return;
    // The first two statistics have always been reported under each other's names.
    if (button.Name() == "double_reward") {
        // This only starts the video. The reward is paid in OnADUpdate, so a video that is not
        // finished pays nothing.
        AdManager::Instance()->WatchVideo(AdManager::VIDEO_ENTRANCE_LOGIN_REWARD,
                                          GameData::GetInstance().GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID));
        AppUtils::Upload101WithTab(StatCode::WORD_NEWLOGIN_AWARD, "", curDay);
    } else if (button.Name() == "collect") {
        AppUtils::Upload101WithTab(StatCode::WORD_NEWLOGIN_DOUBLE, "", curDay);
        GetDailyReward();
    } else if (button.Name() == "close") {
        AppUtils::Upload101WithTab(StatCode::WORD_NEWLOGIN_CLOSE, "", 0);
        OnBackPressed();
    }
}

void DailyRewardDialog::OnADUpdate(int rewardVideoState, int /*bannerState*/, int /*bannerSize*/) {
    if (!AdManager::IsVideoFinished(rewardVideoState, AdManager::VIDEO_ENTRANCE_LOGIN_REWARD)) return;
    // Doubling has to come before the payment, which reads the amounts and ends the waiting. If no
    // reward is waiting, both calls do nothing.
    DoubleReward();
    GetDailyReward();
}

void DailyRewardDialog::DoubleReward() {
    if (!m_RewardWaiting) return;
    // Only the copy in memory changes; the next rebuild reads the plain amounts from the sheet
    // again. For a discount it is the minutes that double.
    for (DailyReward::Item& item : curRewardInfo().items) item.amount *= 2;
}

void DailyRewardDialog::GetDailyReward() {
    // Clearing the flag at the start makes any further call return here, so a click and a finished
    // video cannot both pay.
    if (!std::exchange(m_RewardWaiting, false)) return;
    Celebrate();
    UpdateBottonState(false, false);

    // The second sign-in pays one super hint in place of the items in its row. The total is raised
    // here and stored below, after the reward has been handed out.
    const bool unlocksSuperHint = ++totalSignInDay == kSuperHintDay;
    if (unlocksSuperHint) {
        PropUtil::AddFreePropCount(nullptr, 1, PropUtil::kSuperHint);
    } else {
        curRewardInfo().Grant();
    }
    GameData::GetInstance().SetInt(KeyDef::GD_TOTAL_SIGN_IN, totalSignInDay);
    // The date of the showing is stored, not the present one. If the dialog is opened before
    // midnight and the reward collected after it, the new day's reward can still be claimed.
    GameData::GetInstance().SetString(KeyDef::GD_LAST_SIGN_IN_REWARD_TIME, mCurrentTime);

    if (unlocksSuperHint) {
        AppUtils::Upload101WithTab(StatCode::WORD_APROPS_LOGIN, "", 0);
        // After the unlock the dialog does not close by itself, as it does for other rewards; the
        // guide is shown instead.
        ShowSuperPropGuideOnce(*m_GameMain);
    } else {
        CallLater(kCloseDelay, [this] { StartRoutine(Leave()); });
    }
}

void DailyRewardDialog::Celebrate() {
    // The mark is set even while the dialog is hidden, because the rows are kept for the next
    // showing. The animation, confetti and sound need a visible dialog.
    TodaysRow().Descendant("got").SetActive(true);
    if (!IsVisible()) return;
    TodaysRow().Get<Animator>().Play("stamp");
    m_Confetti->Play();
    GameMain::PlayOtherSound(ResourceDef::MUSIC_REWARD_WORD);
}

void DailyRewardDialog::ShowSusbcriptionDialog() {
    GameData& data = GameData::GetInstance();
    const int offers = data.GetInt(KeyDef::GD_SHOW_SUBS_COUNT);
    if (offers >= KeyDef::GD_SHOW_SUBS_SIGNIN_MAX_COUNT || BillingManager::IsInSubsciption()) return;
    // Asked again because this runs half a second after the showing, and the player may have
    // collected the reward meanwhile.
    if (!CanGetReward() || !APPFacade::Instance().IsFromBuyChannel()) return;
    if (!AppUtils::canShowInfoFlowEntrance() && totalSignInDay <= 1) return;
    // Leaves at least one sign-in without an offer between two of them: after an offer at a total
    // of 3, a total of 4 is refused and 5 is allowed.
    if (offers > 0 && totalSignInDay - data.GetInt(KeyDef::GD_SHOW_SUBS_LAST_SIGN_IN_DAY) <= 1) return;

    SubscriptionOffer::Open(SubscriptionOffer::ENTRANCE_LOGIN);
    data.SetInt(KeyDef::GD_SHOW_SUBS_COUNT, offers + 1);
    data.SetInt(KeyDef::GD_SHOW_SUBS_LAST_SIGN_IN_DAY, totalSignInDay);
}

}  // namespace lexivo
