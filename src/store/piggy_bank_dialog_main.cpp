/*
 * Plays the show after a level in which a star brings the score, the score counts down into coins,
 * and the coins drop into the pig. The opening message carries points, level and word; the points
 * are banked at once, so the routine that follows only displays a result already saved. Its steps
 * run one after another and share m_ScorePoints, m_CoinNum and m_ExtraCoins, so their order
 * matters. When the dialog leaves, it opens the piggy bank dialog and passes the word on.
 */
#include "store/piggy_bank_dialog_main.h"

#include "core/prelude.h"
#include "core/ui/mask_progress_bar.h"
#include "engine/animation/path_tween.h"
#include "store/piggy_bank.h"
#include "store/piggy_bank_complete_main.h"

namespace lexivo {
namespace {

// The show's timing, in seconds.
constexpr double kOpeningPause = 0.1;
constexpr float kStarFlight = 2;
constexpr double kStarSoundDelay = 1.3;
constexpr double kStarShown = 2.5;
constexpr double kScoreShown = 1;
constexpr double kCountingStep = 0.05;
constexpr double kCoinInterval = 0.1;
constexpr double kCoinFall = 0.8;
constexpr double kOverflowDelay = 0.85;
constexpr double kCoinSoundDelay = 1;
constexpr double kTotalShown = 0.5;
constexpr double kFinish = 1.5;

// More coins than this clink in pairs.
constexpr int kMostSingleClinks = 7;

// The notes climb from 1 to 7 and come down again.
int NoteOfCoin(int coin) {
    constexpr int kHighest = 7;
    // The pattern repeats every 13 coins. Coin 7 gives note 7, coin 8 gives 14 - 8 = 6, and coin
    // 12 gives 2. Coin 13 has step 0, which is lifted to 1, and coin 14 starts the climb again at
    // 1.
    const int step = coin % (2 * kHighest - 1);
    return std::max(1, step > kHighest ? 2 * kHighest - step : step);
}

const char* LastPathPoint() {
    switch (AppUtils::GetDeviceType()) {
        case AppUtils::DeviceType::IPHONEX: return "path6";
        case AppUtils::DeviceType::IPAD: return "path7";
        default: return "path5";
    }
}

}  // namespace

void PiggyBankDialogMain::Bind(Fields& fields) {
    Dialog::Bind(fields);
    fields("m_PiggyAnimator", m_PiggyAnimator);
    fields("m_ProgressBar", m_ProgressBar);
    fields("m_MoveStar", m_MoveStar);
}

void PiggyBankDialogMain::OnCreate() {
    Dialog::OnCreate();
    canEscape = false;
    m_ScoreText = Child<Text>("score_text");
    m_CoinText = Child<Text>("coin_text");
    m_PopupCoinText = Child<Text>("popup_coin_text");
    m_CoinEmitter = Child<ParticleSystem>("coinbirth");
    m_FullCoin = Child("piggy_full");
}

void PiggyBankDialogMain::OnShow() {
    GameMain::PlaySound("Piggy/dialog_show");
    m_MoveStar->SetActive(true);
    // Remembered so that FlyStar can put the star back after its flight.
    m_OldPos = m_MoveStar->LocalPosition();
}

bool PiggyBankDialogMain::HandleMessage(const Message& msg) {
    if (msg.what != MsgCode::MSG_PIGGY_BANK_START_EXCHANGE_COIN) return true;
    m_ScorePoints = msg.arg1;
    mCurrentLevelId = msg.arg2;
    selectedWordCache = msg.Obj<std::string>();
    m_CoinNum = 0;
    UpdateCoinText();
    // Read before UpdateScoreAndCoin banks the points. The bar and the popup must start from the
    // old amount, or there would be nothing left to fill.
    m_TotalCoins = PiggyBank::Coins();
    m_PopupCoinText->SetText(std::to_string(m_TotalCoins));
    ChangeRate();
    UpdateScoreAndCoin();
    StartRoutine(StartChangePointsToCoins());
    return true;
}

void PiggyBankDialogMain::ChangeRate() {
    m_Rate = PiggyBank::kPointsPerCoin;
}

void PiggyBankDialogMain::UpdateScoreAndCoin() {
    // Needs m_Rate, so ChangeRate must have run, and needs the full m_ScorePoints, which
    // CountScoreDown later takes to 0.
    m_ExtraCoins = PiggyBank::BankLevelPoints(m_ScorePoints, mCurrentLevelId, m_Rate);
    m_FullCoin->SetActive(m_TotalCoins == KeyDef::GD_PIGGY_BANK_MAX_COINS);
}

void PiggyBankDialogMain::UpdateCoinText() {
    m_CoinText->SetText(std::to_string(m_CoinNum));
}

void PiggyBankDialogMain::UpdateScoreText() {
    m_ScoreText->SetText(std::to_string(m_ScorePoints));
}

Routine PiggyBankDialogMain::StartChangePointsToCoins() {
    Child<Text>("scoreTxt").SetText(std::to_string(m_ScorePoints));
    m_ScoreText->SetText("0");
    m_ProgressBar->SetProgress(PiggyBank::PercentFull(m_TotalCoins));
    co_await Seconds(kOpeningPause);

    co_await FlyStar();
    UpdateScoreText();
    co_await Seconds(kScoreShown);

    co_await CountScoreDown();
    co_await DropCoins();
    m_PopupCoinText->SetText(std::to_string(PiggyBank::Coins()));
    // Leaves time for the coins that found no room: with 3 of them the wait is 0.3 + 0.5 = 0.8
    // seconds.
    co_await Seconds(m_ExtraCoins * kCoinInterval + kTotalShown);

    m_PiggyAnimator->SetTrigger("Finish");
    co_await Seconds(kFinish);
    Close();
}

std::vector<Vec2> PiggyBankDialogMain::StarPath() const {
    // Only the last point depends on the device; the first four are the same for all.
    std::vector<Vec2> points;
    for (const char* name : {"path1", "path2", "path3", "path4", LastPathPoint()})
        points.push_back(Child(name).WorldPosition());
    return points;
}

Routine PiggyBankDialogMain::FlyStar() {
    StartRoutine(engine::MoveAlongPath(m_MoveStar, StarPath(), kStarFlight, engine::Ease::In));
    CallLater(kStarSoundDelay, PlayMoveStarSound);
    auto& effect = m_MoveStar->Descendant("star_effect").Get<Animator>();
    effect.SetBool("shine", true);
    // Longer than the flight of 2 seconds, so the star has arrived before it is hidden. It is
    // moved back only once hidden, so the jump isn't seen.
    co_await Seconds(kStarShown);

    effect.SetBool("shine", false);
    m_MoveStar->SetActive(false);
    m_MoveStar->SetLocalPosition(m_OldPos);
}

void PiggyBankDialogMain::PlayMoveStarSound() {
    GameMain::PlaySound("Piggy/star_move");
}

Routine PiggyBankDialogMain::CountScoreDown() {
    // One point goes per step, and each full m_Rate of them adds a coin. At a rate of 4, 10 points
    // give coins after the 4th and the 8th, and the last 2 give none. That agrees with the whole
    // division used when banking.
    for (int spent = 1; m_ScorePoints > 0; ++spent) {
        --m_ScorePoints;
        UpdateScoreText();
        co_await Seconds(kCountingStep);
        if (spent % m_Rate != 0) continue;
        ++m_CoinNum;
        UpdateCoinText();
        GameMain::PlaySound(fmt::format("Piggy/click_letter_{}", NoteOfCoin(m_CoinNum)));
    }
}

Routine PiggyBankDialogMain::DropCoins() {
    // To the emitter, no duration means for ever.
    if (m_CoinNum > 0) {
        // Lasts one interval per coin, so 7 coins take 0.7 seconds.
        m_CoinEmitter->SetDuration(static_cast<float>(m_CoinNum * kCoinInterval));
        m_CoinEmitter->Play();
    }
    StartRoutine(ShowPiggyAnim());
    StartRoutine(StartPiggyCoinSound());
    co_await Seconds(kCoinFall);

    // PercentFull stops at 100, so the loop ends even when more coins drop than the bank can hold.
    // The bar climbs one percent per step.
    while (m_ProgressBar->m_Progress < PiggyBank::PercentFull(m_TotalCoins + m_CoinNum)) {
        m_ProgressBar->SetProgress(m_ProgressBar->m_Progress + 1);
        co_await Seconds(kCountingStep);
    }
}

Routine PiggyBankDialogMain::ShowPiggyAnim() {
    // The coins that found room, which is right only after CountScoreDown has finished m_CoinNum.
    // With 7 coins and 3 extra, 4 are stored, and the overflow shows after 0.4 + 0.85 = 1.25
    // seconds.
    const int stored = m_CoinNum - m_ExtraCoins;
    m_PiggyAnimator->SetTrigger(stored == 0 ? "Add Coin Full" : "Add Coin");
    if (m_ExtraCoins == 0) co_return;
    co_await Seconds(stored * kCoinInterval + kOverflowDelay);
    m_FullCoin->SetActive(true);
    m_PiggyAnimator->SetTrigger("Add Coin Full");
}

Routine PiggyBankDialogMain::StartPiggyCoinSound() {
    co_await Seconds(kCoinSoundDelay);
    const int stored = m_CoinNum - m_ExtraCoins;
    // With 7 stored coins there are 7 clinks, 0.1 seconds apart. With 9 there are 5, 0.2 seconds
    // apart, the last standing for a single coin.
    const int coinsPerClink = stored > kMostSingleClinks ? 2 : 1;
    for (int left = stored; left > 0; left -= coinsPerClink) {
        GameMain::PlaySound("Piggy/piggy_coin");
        co_await Seconds(coinsPerClink * kCoinInterval);
    }
}

void PiggyBankDialogMain::Close() {
    StartRoutine(Leave());
}

// Here rather than in Close, so that no way out leaves the player on the finished board.
void PiggyBankDialogMain::OnExitAnimationStart() {
    CallLater(PiggyBank::kPauseAfterClosing, [this] { CompleteByInvoke(); });
}

void PiggyBankDialogMain::CompleteByInvoke() {
    // ENTRANCE_CROSSWORD tells the next dialog to go on to the level-complete screen when it
    // closes, and the word travels along for that screen.
    m_GameMain->PushLayer(LayerDef::DIALOG_PIGGY_BANK_COMPLETE,
                          Message::Obtain(MsgCode::MSG_PIGGY_BANK_ENTRANCE, PiggyBankCompleteMain::ENTRANCE_CROSSWORD,
                                          0, selectedWordCache));
}

}  // namespace lexivo
