// What words earn on the play screen: combos, extra words and the special word's coins.
#include <fmt/ranges.h>

#include "core/prelude.h"
#include "core/ui/ui_animation_manager.h"
#include "crossword/combo_ani_event.h"
#include "crossword/crossword_main.h"
#include "crossword/effects.h"
#include "crossword/extra_dialog.h"
#include "crossword/keyboard.h"
#include "crossword/motivate_word_util.h"
#include "modes/tournament/weekend_event_manager.h"
#include "store/awing_coin_controller.h"

namespace lexivo {
namespace {

// Combo points are what the piggy bank turns into coins, so they begin with it.
constexpr int kFirstComboLevelId = KeyDef::GD_PIGGY_BANK_START_LEVEL;
// Caps what one word can pay, not the count itself: the ninth find in a row still earns 7 while
// m_ComboCount goes on to 9.
constexpr int kMaxComboPoints = 7;
constexpr int kGiftPoints = 20;
constexpr int kFirstPraisedCombo = 2;
constexpr int kHotCombo = 6;

constexpr int kExtraWordsPerReward = 5;
// In seconds.
constexpr float kExtraTipTime = 1;
constexpr float kLetterFlight = 1;
constexpr float kLetterInterval = 0.15f;

// The higher its sampling rate, the longer a coin flies.
constexpr int kFirstCoinRate = 30;
// Added once per letter position, so coins on letters 0, 2 and 4 get the rates 30, 50 and 70 and
// land one after another.
constexpr int kCoinRateStep = 10;
constexpr int kHintCoinRate = 40;
// In world units.
constexpr Vec2 kCoinLift{0, 1};

}  // namespace

void CrosswordMain::OnSelectWordResult(int selectResult, bool playSound) {
    if (!Shared().sSettingPuzzle) m_Keyboard->OnSelectWordResult(selectResult, playSound);
}

// Every event level scores. Elsewhere the level must be an unlocked one and have reached the first
// combo level, so a replay adds no combo points.
bool CrosswordMain::ScoresCombos() const {
    return m_IsOnWeekendEvent || (IsUnlockedLevel() && mCurrentLevelId >= kFirstComboLevelId);
}

const char* CrosswordMain::ScoreKey() const {
    return m_IsOnWeekendEvent ? KeyDef::GD_WEEKEND_EVENT_CURRENT_SCORE : KeyDef::GD_CURRENT_SCORE;
}

// Saves the new total at once under the key of the current mode. The label is left alone, so the
// caller has to redraw it with UpdateScore or UpdateOnePoint.
void CrosswordMain::AddComboScore(int points) {
    m_Score += points;
    GameData::GetInstance().SetInt(ScoreKey(), m_Score);
}

void CrosswordMain::UpdateScore(bool play) {
    SceneUtil::SetText(*scoreText, std::to_string(m_Score));
    if (play) scoreText->Get<Animator>().Play("pulse");
}

// Of a word's points only one shows at once. The combo effect brings the rest.
void CrosswordMain::UpdateOnePoint(int point) {
    // Plays the pulse and writes the full total, which the next line replaces, so the order of the
    // two matters.
    UpdateScore(true);
    // With a total of 50 after a word worth 7, the label reads 44; the other 6 appear when
    // AnimationEnd redraws it. For a word worth 1 this is already the full total.
    SceneUtil::SetText(*scoreText, std::to_string(m_Score - point + 1));
}

// Returns true only for the word that starts a streak. The count is raised before anything is
// worked out, so that first word has a streak of 1 and earns 1 point.
bool CrosswordMain::CheckIsComboo(bool isHasGift) {
    const int streak = std::min(++m_ComboCount, kMaxComboPoints);
    const bool extends = streak >= kFirstPraisedCombo;
    if (extends) {
        // The praise index starts at 0 for a streak of 2 and stops at 5, because the streak is
        // capped at 7.
        MotivateWordUtil::ShowMotivateWord(streak - kFirstPraisedCombo, GetObject(), *m_RewardWordBg, *m_RewardWord,
                                           *fireEffect);
    }
    if (ScoresCombos()) {
        // A third word in a row that also takes the gift is worth 3 + 20 = 23: the label gains 1
        // now and the effect announces "+ 22".
        const int points = streak + (isHasGift ? kGiftPoints : 0);
        AddComboScore(points);
        UpdateOnePoint(points);
        if (extends) SetComboColor(m_ComboCount);
        // A single point is already on the label, so there is nothing left for an effect to bring.
        if (points > 1) ShowComboEffect(points - 1);
    }
    return !extends;
}

// The board calls this only for a word that is neither an extra word nor a slot. Words that are
// too short, repeated or extra leave the streak as it is.
void CrosswordMain::OnComboFail() {
    m_ComboCount = 0;
    wallEffect1->SetActive(false);
    wallEffect2->SetActive(false);
}

void CrosswordMain::SetComboColor(int comboCount) {
    // Showing an effect anew makes it flare up again.
    wallEffect1->SetActive(false);
    wallEffect2->SetActive(false);
    (comboCount < kHotCombo ? wallEffect1 : wallEffect2)->SetActive(true);
}

void CrosswordMain::ShowComboEffect(int bonus) {
    const TemplatePtr look = m_IsOnWeekendEvent
                                 ? WeekendEventManager::Instance()->PickTemplate("combo", comboScoreEffectEvent)
                                 : comboScoreEffect;
    Object& effect = Instantiate(look, GetObject());
    effect.SetTag(TagDef::TAG_DYNAMIC_ATTACH);
    SceneUtil::SetText(effect.Find("score/Text (1)"), fmt::format("+ {}", bonus));
    effect.GetOrAdd<ComboAniEvent>().crosswordMain = this;
}

// Redraws the label from m_Score, which held the full total all along. The points kept back by
// UpdateOnePoint become visible here.
void CrosswordMain::AnimationEnd(Object& obj) {
    UpdateScore(true);
    obj.Destroy();
}

// Handles a valid word that has no slot. Each one counts once per level: a word already in the
// list gets only the tip and changes no score or counter.
void CrosswordMain::OnExtraWord(const std::string& word, bool isUserInput) {
    if (std::ranges::count(mSelectedExtraWords, word) > 0) return ShowExtraTip();
    mSelectedExtraWords.push_back(word);

    GameData& data = GameData::GetInstance();
    data.SetStringInArray(KeyDef::GD_LEVEL_EXTRA_WORDS, mCurrentLevelId,
                          fmt::format("{}", fmt::join(mSelectedExtraWords, "|")));
    ++mNewExtraWordCount;
    mNewExtraWordScore += WordPoints(word);
    SaveNewExtraWords();

    // On a replayed level the word is recorded and acknowledged, but it adds no combo points and
    // no progress towards the extra word reward.
    const bool isReplay = !m_IsOnWeekendEvent && !IsUnlockedLevel();
    if (isReplay) return OnSelectWordResult(LetterKey::SELECT_RESULT_EXTRA, true);
    if (mCurrentLevelId >= kFirstComboLevelId) {
        // One point less than the word has letters, so five letters add 4. No combo effect
        // follows, hence the label shows the whole sum at once.
        AddComboScore(static_cast<int>(word.size()) - 1);
        UpdateScore(true);
    }
    if (!isUserInput) return ShowExtraTip();
    OnSelectWordResult(LetterKey::SELECT_RESULT_EXTRA, true);
    // The stored count must rise before GetCurWordCount reads it, and CheckExtraWord in turn
    // relies on the remainder found there.
    data.AddInt(KeyDef::GD_EXTRAWORD_COUNT, 1);
    StartRoutine(BeginExtraLight(word));
    GetCurWordCount();
    CheckExtraWord();
}

void CrosswordMain::SaveNewExtraWords() {
    GameData& data = GameData::GetInstance();
    data.SetIntInArray(KeyDef::GD_LEVEL_NEW_EXTAR_WORD_COUNT, mCurrentLevelId, mNewExtraWordCount);
    data.SetIntInArray(KeyDef::GD_LEVEL_NEW_EXTAR_WORD_SCORE, mCurrentLevelId, mNewExtraWordScore);
}

void CrosswordMain::ShowExtraTip() {
    OnSelectWordResult(LetterKey::SELECT_RESULT_WRONG, true);
    extraTip->SetActive(true);
    // A second repeat while the tip is up restarts its time. Otherwise the first timer would hide
    // the tip too early.
    mHideExtraTip.Cancel();
    mHideExtraTip = CallLater(kExtraTipTime, [this] { HideExtraTip(); });
}

void CrosswordMain::GetCurWordCount() {
    extraTarget = kExtraWordsPerReward;
    // Progress within the current group of five: 7 words give 2, and 10 give 0. Right after a word
    // is counted, 0 means that a group has just been filled.
    extraNum = GameData::GetInstance().GetInt(KeyDef::GD_EXTRAWORD_COUNT) % extraTarget;
}

// Opens the dialog when a group of five is full, or when an earlier one is still marked as waiting
// to be shown.
void CrosswordMain::CheckExtraWord() {
    GameData& data = GameData::GetInstance();
    if (extraNum != 0 && !data.GetBool(KeyDef::GD_NEED_SHOW_EXTRA)) return;
    // Marked before the check for an open dialog, so a reward reached while the dialog is up is
    // remembered and the next extra word can bring it back.
    data.SetBool(KeyDef::GD_NEED_SHOW_EXTRA, true);
    if (Stack().IsLayerAttached(ExtraDialog::kName)) return;
    LayerMain& dialog = Stack().AddOrRaiseLayer(
        ResourceManager::LoadUITemplate(std::string(ResourceDef::GENERAL_DIALOG) + ExtraDialog::kName));
    dynamic_cast<ExtraDialog&>(dialog).OnDialogClose = {this, &CrosswordMain::OnGuideClosed};
}

// Takes the word by value because the routine outlives the call that started it, and a reference
// could dangle after the first wait.
Routine CrosswordMain::BeginExtraLight(std::string word) {
    if (!mExtraWordGuideShown) isExtraAniming = true;
    Object& lightStar = Child("lightStar");
    lightStar.SetActive(true);
    std::vector<Ref<Object>> letterEffectList;
    for (const char letter : word) {
        letterEffectList.emplace_back(SendExtraLetter(letter));
        co_await Seconds(kLetterInterval);
    }
    // Lets the last letter finish its flight before all of them are removed together.
    co_await engine::RealSeconds(kLetterFlight);

    // These letters must be gone before the children are counted below, or the light would count
    // this word's own letters and stay on.
    for (const auto& letter : letterEffectList) letter->DestroyNow();
    ShakeExtraWordsButton();
    // The letters of a later word may still be on their way.
    lightStar.SetActive(lightStar.ChildCount() > 0);
    isExtraAniming = false;
}

Object& CrosswordMain::SendExtraLetter(char letter) {
    Object& flier = Instantiate(m_letterEffect, Child("lightStar"));
    flier.Get<LetterKey>().SetLetter(letter, m_LettersSprites);
    const Vec2 jar = mExtraWords->ToWorld(mExtraWords->LocalRect().Center());
    // On landing, a letter only swaps its background for the particles. BeginExtraLight removes
    // the object later, so it must not be destroyed here.
    FlyTo(flier, jar, kLetterFlight).endListener.Add(&flier, [&flier](UIAnimation&) {
        flier.Find("bg").SetActive(false);
        flier.Find("unlockparticle1 (2)").SetActive(true);
    });
    return flier;
}

void CrosswordMain::ShakeExtraWordsButton() {
    mExtraWords->SetActive(true);
    const auto shake = UIAnimationManager::StartAnimation("shake", *mExtraWords);
    if (mExtraWordGuideShown) return;
    // The guide waits for the end of the shake, and the flag is set only then, so later shakes
    // return before adding this listener.
    shake->endListener.Add(this, [this](UIAnimation&) {
        mExtraWordGuideShown = true;
        ShowGuideExtraWords();
    });
}

// The two lists run in parallel, one entry per letter. Coins are paid once per level, and the flag
// is saved even when the word carries none.
void CrosswordMain::OnSpecialWord(const std::vector<Vec2>& positions, const std::vector<bool>& hasCoin, bool lastWord) {
    int coinsLeft = mSpecialWordCoinCollected ? 0 : static_cast<int>(std::ranges::count(hasCoin, true));
    mSpecialWordCoinCollected = true;
    GameData::GetInstance().SetBoolInArray(KeyDef::GD_LEVEL_SPECIAL_WORD_COIN_COLLECTED, mCurrentLevelId, true);
    if (coinsLeft == 0) {
        // Without a coin in the air nothing would finish the level later, so it has to happen
        // here.
        if (lastWord) OnPuzzleCompleted();
        return;
    }

    // Set before any coin leaves: OnAwingCoinReach finishes the level when the last one lands, so
    // the player sees the payment first.
    mShouldCallOnPuzzleCompleted = lastWord;
    bool first = true;
    for (int i = 0; i < std::ssize(positions); ++i) {
        if (!hasCoin[i]) continue;
        // With coins on letters 0 and 2, the first goes at rate 30 marked as first and the second
        // at rate 50 marked as last. The last coin also has the longest flight.
        SendCoin(positions[i] + kCoinLift, kFirstCoinRate + kCoinRateStep * i, std::exchange(first, false),
                 --coinsLeft == 0);
    }
}

void CrosswordMain::PlayAwingCoinAnim(Vec2 terminus) {
    // The position given is where the coin starts. It is not marked as last, so a hint's coin is
    // not the one that finishes a level waiting for the special word's coins.
    SendCoin(terminus, kHintCoinRate, true, false);
}

void CrosswordMain::SendCoin(Vec2 from, int samplingRate, bool first, bool last) {
    CoinUtil::SendCoin(from, *m_CoinIcon, m_AwingCoin, samplingRate, first, last,
                       {this, &CrosswordMain::OnAwingCoinReach}, AwingCoinController::AWING_COIN_LAYER_CROSSWORDMAIN,
                       1);
}

// The coin has paid itself as it landed.
void CrosswordMain::OnAwingCoinReach(bool playSound, int entrance, bool lastCoin) {
    if (entrance != AwingCoinController::AWING_COIN_LAYER_CROSSWORDMAIN) return;
    CoinUtil::ShowLanded(playSound, m_CoinText);
    UpdateCoins();
    // The exchange clears the request as it is read, so one request can finish the level only
    // once.
    if (lastCoin && std::exchange(mShouldCallOnPuzzleCompleted, false)) OnPuzzleCompleted();
}

}  // namespace lexivo
