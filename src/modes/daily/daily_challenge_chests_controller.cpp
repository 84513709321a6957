/*
 * Turns stars into coins by way of a percent bar. AddStars records the stars and the coins owed at
 * once, then a routine moves the bar up in small steps and opens a chest at each milestone it
 * meets. The unpaid coins in GameData are the debt: it shrinks as chests pay, and OnStart settles
 * what is left from an earlier run. m_ToProgress marks a climb that is not finished, which
 * OnDisable completes without the waits.
 */
#include "modes/daily/daily_challenge_chests_controller.h"

#include "core/prelude.h"
#include "core/ui/mask_progress_bar.h"
#include "store/awing_coin_controller.h"

namespace lexivo {
namespace {

struct Milestone {
    int stars;
    // On the bar, in percent.
    int progress;
    // At least kFlyingCoins, since ChechChests pays the difference between the two at once.
    int coins;
};
// Stars must rise from entry to entry, because StarsNumToProgress divides by their difference. The
// last entry sets the length of the cycle, and each entry belongs to the chest with the same
// index.
constexpr std::array<Milestone, 3> kMilestones{{{3, 30, 20}, {7, 62, 50}, {9, 100, 150}}};

// Steps of 1 keep the bar from jumping over a milestone, which ChechChests finds only by its exact
// percent.
constexpr int PROGRESS_ADD = 1;
// Of each chest's coins, those that fly to the counter after the lid has opened.
constexpr int kFlyingCoins = 5;

// In seconds.
constexpr double kStarArrivalTime = 1.5;
constexpr double kBarStepTime = 0.01;
constexpr double kLidTime = 1;
constexpr double kCoinDelay = 2;

void ShowLights(Object& chest, bool shown) {
    for (const char* part : {"light1", "light2", "Text"}) chest.Descendant(part).SetActive(shown);
}

}  // namespace

void DailyChallengeChestsController::Bind(Fields& fields) {
    fields("m_MaskProgressBar", m_MaskProgressBar);
    for (size_t i = 0; i < m_Chests.size(); ++i) {
        const std::string name = fmt::format("m_Chest{}", i + 1);
        fields(name, m_Chests[i].object);
        fields(name + "Open", m_Chests[i].open);
        fields(name + "Close", m_Chests[i].close);
    }
    fields("m_AwingCoin", m_AwingCoin);
    fields("m_CoinText", m_CoinText);
    fields("m_CoinIcon", m_CoinIcon);
}

// Even steps from one chest to the next.
int DailyChallengeChestsController::StarsNumToProgress(int stars) {
    Milestone last{};
    for (const Milestone& next : kMilestones) {
        // 5 stars lie between 3 and 7, so the result is 30 + 2 * 32 / 4 = 46; 8 stars give 62 + 1
        // * 38 / 2 = 81.
        if (stars <= next.stars)
            return last.progress + (stars - last.stars) * (next.progress - last.progress) / (next.stars - last.stars);
        last = next;
    }
    // Reached only with more stars than the last milestone has.
    return 0;
}

// Owed from the moment the stars are recorded: the chests pay as the bar reaches them, or here if the game ended
// before.
void DailyChallengeChestsController::OnStart() {
    GameData& data = GameData::GetInstance();
    // Sets the bar directly, without StepBar, so that chests passed earlier do not open and pay
    // again.
    m_MaskProgressBar->SetProgress(StarsNumToProgress(data.GetInt(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM)));
    const int owed = data.GetInt(KeyDef::GD_DAILY_CHALLENGE_UNPAID_CHEST_COINS);
    data.SetInt(KeyDef::GD_DAILY_CHALLENGE_UNPAID_CHEST_COINS, 0);
    if (owed > 0) CoinUtil::AddCoin(owed, false, m_CoinText);
}

void DailyChallengeChestsController::OnShow(int starsNum) {
    for (size_t i = 0; i < m_Chests.size(); ++i) {
        const auto& [chest, open, close] = m_Chests[i];
        auto& animator = chest->Get<Animator>();
        animator.SetBool("openChest", false);
        animator.SetEnabled(false);
        SceneUtil::SetImage(*chest, starsNum >= kMilestones[i].stars ? open : close);
        ShowLights(*chest, false);
    }
}

// A player who leaves before the show is over is paid all the same.
void DailyChallengeChestsController::OnDisable() {
    // Harmless if the routine has already rewound: a bar on its way up is below its target and
    // below 100, so it stays where it is.
    if (m_ToProgress) RewindBar();
    while (StepBar()) {
    }
    // Comes after the loop, whose steps may open further chests and add to the waiting coins.
    if (m_WaitingCoins > 0) PayOwed(std::exchange(m_WaitingCoins, 0));
}

// Owed coins leave the chests' debt in the frame in which they are paid.
void DailyChallengeChestsController::PayOwed(int coins) {
    GameData::GetInstance().AddInt(KeyDef::GD_DAILY_CHALLENGE_UNPAID_CHEST_COINS, -coins);
    CoinUtil::AddCoin(coins, false, m_CoinText);
}

void DailyChallengeChestsController::AddStars(int starsAdd) {
    GameData& data = GameData::GetInstance();
    const int before = data.GetInt(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM);
    const int stars = before + starsAdd;
    int owed = 0;
    for (const Milestone& milestone : kMilestones) {
        // Counts only milestones crossed by this call: going from 6 to 7 stars owes 50, from 7 to
        // 8 nothing.
        if (before < milestone.stars && stars >= milestone.stars) owed += milestone.coins;
    }
    // The bar gets the full count, the store the count within the cycle. The ninth star sends the
    // bar to 100 and owes 150, while 9 % 9 = 0 is stored for the next cycle.
    SetProgress(StarsNumToProgress(stars));
    data.SetInt(KeyDef::GD_DAILY_CHALLENGE_STARS_NUM, stars % kMilestones.back().stars);
    data.AddInt(KeyDef::GD_DAILY_CHALLENGE_UNPAID_CHEST_COINS, owed);
}

void DailyChallengeChestsController::SetProgress(int toProgress) {
    // Set before the routine starts, so that OnDisable can finish the climb even while the routine
    // is still waiting.
    m_ToProgress = toProgress;
    StartRoutine(SetProgressWithAnim());
}

Routine DailyChallengeChestsController::SetProgressWithAnim() {
    m_MaskProgressBar->m_Thumb->Child(0).Get<Animator>().Play("thumbanm2");
    co_await Seconds(kStarArrivalTime);
    // The target may have been met and cleared during the wait.
    if (m_ToProgress) RewindBar();
    while (StepBar()) co_await Seconds(kBarStepTime);
}

// A full bar begins a new cycle.
void DailyChallengeChestsController::RewindBar() {
    const int progress = m_MaskProgressBar->m_Progress;
    // After a full cycle the next star has the target 10: the bar drops from 100 to 0 and climbs
    // from there. Left at 100 it would count as having arrived already.
    m_MaskProgressBar->SetProgress(progress >= kMilestones.back().progress ? 0 : std::min(progress, *m_ToProgress));
}

// False when the bar has nowhere to go.
bool DailyChallengeChestsController::StepBar() {
    if (!m_ToProgress) return false;
    if (m_MaskProgressBar->m_Progress < *m_ToProgress) {
        m_MaskProgressBar->SetProgress(m_MaskProgressBar->m_Progress + PROGRESS_ADD);
        ChechChests(m_MaskProgressBar->m_Progress);
    }
    if (m_MaskProgressBar->m_Progress >= *m_ToProgress) m_ToProgress.reset();
    return true;
}

void DailyChallengeChestsController::ChechChests(int progress) {
    const auto reached = std::ranges::find(kMilestones, progress, &Milestone::progress);
    if (reached == kMilestones.end()) return;
    const int index = static_cast<int>(reached - kMilestones.begin());
    StartRoutine(PlayOpenChestAnim(m_Chests[index].object));
    // The coins that are to fly stay owed until they set out.
    PayOwed(reached->coins - kFlyingCoins);
    // The middle chest pays 45 at once and leaves 5 waiting, for PlayCoinAnim to send off or for
    // OnDisable to pay.
    m_WaitingCoins += kFlyingCoins;
    StartRoutine(PlayCoinAnim(m_Chests[index].object));
    AppUtils::Upload101(StatCode::WORD_DAILY_REWARD, "", "", index + 1);
}

// The chest is taken by value because a coroutine's reference parameter may dangle once it has
// suspended.
Routine DailyChallengeChestsController::PlayOpenChestAnim(Ref<Object> chest) {
    auto& animator = chest->Get<Animator>();
    animator.SetEnabled(true);
    animator.SetBool("openChest", true);
    co_await Seconds(kLidTime);
    ShowLights(*chest, true);
}

Routine DailyChallengeChestsController::PlayCoinAnim(Ref<Object> chest) {
    co_await Seconds(kCoinDelay);
    mCoinAnimPlaying = true;
    // Both counts drop before PayReward takes over, so that OnDisable does not pay these coins a
    // second time.
    m_WaitingCoins -= kFlyingCoins;
    GameData::GetInstance().AddInt(KeyDef::GD_DAILY_CHALLENGE_UNPAID_CHEST_COINS, -kFlyingCoins);
    const CoinUtil::Counter counter{m_CoinIcon, m_CoinText, m_AwingCoin,
                                    AwingCoinController::AWING_COIN_LAYER_DAILY_CHALLENGE};
    CoinUtil::PayReward(kFlyingCoins, *chest, counter, {this, [this] { mCoinAnimPlaying = false; }});
}

}  // namespace lexivo
