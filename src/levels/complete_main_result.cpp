// What the level-complete screen shows and pays: the chapter's progress, the score and the level's coins.
#include "core/app_facade.h"
#include "core/prelude.h"
#include "core/ui/mask_progress_bar.h"
#include "crossword/crossword_main.h"
#include "levels/complete_main.h"
#include "levels/level_manager.h"
#include "levels/level_progress.h"
#include "store/ad_manager.h"
#include "store/awing_coin_controller.h"

namespace lexivo {
namespace {

constexpr int kCountSteps = 40;
constexpr float kCountStepTime = 0.01f;
constexpr float kChestHeight = 100;
constexpr float kPayDelay = 0.5f;
constexpr float kLeaveDelay = 0.5f;

int SavedScore() {
    return GameData::GetInstance().GetInt(KeyDef::GD_SCORE);
}

}  // namespace

void CompleteMain::ShowResult() {
    const LevelConfig& level = *LevelManager::Instance()->mAllLevelConfigs.at(levelId);
    const MiddleLevelConfig& chapter = *level.parent;
    levelCoin = level.coin;
    progress = LevelProgress::CompletedCount(chapter);
    levelCount = chapter.LevelCount();

    SceneUtil::SetImage(Child("backdrop"), LandmarkData::Instance()->GetLandmark(chapter.parentIndex));
    SceneUtil::SetImage(Child("seal"), LandmarkData::Instance()->GetSeal(chapter.parentIndex));
    SceneUtil::SetText(Child("subtitle"), fmt::format("{} · Chapter {}", chapter.parent->name, chapter.index + 1));
    for (const char* name : {"next", "collect", "get_coin"}) Child(name).SetActive(false);
    if (APPFacade::Instance().IsFortelloOpen()) AddChest(chapter);
    GameMain::PlayOtherSound(ResourceDef::MUSIC_GAME_SETTLEMENT);
    StartRoutine(UpdateScoreText());
}

// Marks the levels after which the prize slot is offered.
void CompleteMain::AddChest(const MiddleLevelConfig& chapter) {
    Object& bar = Child("progress_bar");
    size_t used = 0;
    for (const LevelConfig& level : chapter.levels) {
        if (!level.fortello) continue;
        if (used == m_Chests.size()) m_Chests.emplace_back(Instantiate(m_ChestTemplate, bar));
        const float along = static_cast<float>(level.index + 1) / static_cast<float>(levelCount);
        m_Chests[used++]->SetAnchoredPosition({bar.Size().x * along, kChestHeight});
    }
    for (size_t i = 0; i < m_Chests.size(); ++i) m_Chests[i]->SetActive(i < used);
}

// The car is the bar's thumb, and so rides along.
Routine CompleteMain::UpdateScoreText() {
    auto& bar = Child<MaskProgressBar>("progress_bar");
    const int addScore = CrosswordMain::Shared().addScore;
    if (addScore == 0) {
        bar.SetShare(progress, levelCount);
        co_return UpdateComplete();
    }

    const int startPercent = (progress - 1) * MaskProgressBar::kFull / levelCount;
    const float levelPercent = static_cast<float>(MaskProgressBar::kFull) / static_cast<float>(levelCount);
    ShowProgressText(progress - 1);
    for (int step = 1; step <= kCountSteps; ++step) {
        bar.SetFloatProgress(static_cast<float>(startPercent) + levelPercent * static_cast<float>(step) / kCountSteps);
        m_ScoreText->SetText(std::to_string(SavedScore() - addScore + addScore * step / kCountSteps));
        co_await Seconds(kCountStepTime);
    }
    UpdateComplete();
}

void CompleteMain::UpdateComplete() {
    m_ScoreText->SetText(std::to_string(SavedScore()));
    ShowProgressText(progress);
    ShowBtn();
}

void CompleteMain::ShowProgressText(int completed) {
    Child<Text>("progress_text").SetText(fmt::format("{}/{}", completed, levelCount));
}

void CompleteMain::ShowBtn() {
    if (levelCoin > 0) {
        for (const char* label : {"get_coin", "get_coin2"}) Child<Text>(label).SetText(std::to_string(levelCoin));
        m_Blast->Play();
        CallLater(kPayDelay, [this] { ShowAddCoinAnim(); });
    }
    const bool pays = levelCoin > 0 && !IsCoinRewardPaid();
    Child("get_coin").SetActive(pays);
    Child("collect").SetActive(pays);
    Child("btn_collect").SetActive(true);
    Child("next").SetActive(!pays);
}

bool CompleteMain::IsCoinRewardPaid() const {
    return GameData::GetInstance().GetInt(KeyDef::GD_LAST_GOT_CHAPTER_COIN_LEVEL) >= levelId;
}

int CompleteMain::TakeUnpaidChapterCoins() {
    GameData& data = GameData::GetInstance();
    const int lastFinished = data.GetInt(KeyDef::GD_UNLOCKED_LEVEL_ID) - 1;
    const LevelConfig* level = LevelManager::Instance()->FindLevel(lastFinished);
    if (!level || level->coin <= 0 || data.GetInt(KeyDef::GD_LAST_GOT_CHAPTER_COIN_LEVEL) >= lastFinished) return 0;
    data.SetInt(KeyDef::GD_LAST_GOT_CHAPTER_COIN_LEVEL, lastFinished);
    return level->coin;
}

void CompleteMain::ShowAddCoinAnim() {
    // A video that ended first has paid them with its bonus.
    if (!IsCoinRewardPaid()) addCollectCoin(Child("destination"), levelCoin);
}

void CompleteMain::addCollectCoin(const Object& from, int amount, Callback<> onPaid) {
    CoinUtil::PayReward(amount, from,
                        {m_CoinIcon, m_CoinText, m_AwingCoin, AwingCoinController::AWING_COIN_LAYER_COMPLETEMAIN},
                        std::move(onPaid));
    GameData::GetInstance().SetInt(KeyDef::GD_LAST_GOT_CHAPTER_COIN_LEVEL, levelId);
}

void CompleteMain::collectPlayNextLevel() {
    // The player may have gone on while the coins flew.
    if (IsVisible()) m_GameMain->PlayNextLevel(true);
}

void CompleteMain::UpdateCoins() {
    CoinUtil::UpdateCoins(GetObject());
}

void CompleteMain::OnADUpdate(int rewardVideoState, int /*bannerState*/, int /*bannerSize*/) {
    // A video doubles the coins once a show; the offer goes as it pays.
    if (AdManager::IsVideoFinished(rewardVideoState, AdManager::VIDEO_ENTRANCE_CROSSWARD_COMPLETE_BONUS) &&
        !std::exchange(isAfterVideo, true)) {
        // The level's own coins, if they are still to come, are paid with the bonus: marked paid while they were yet
        // to be paid, they would be lost to a game that ended meanwhile.
        const int owed = IsCoinRewardPaid() ? 0 : levelCoin;
        addCollectCoin(Child("collect"), owed + levelCoin,
                       {this, [this] { CallLater(kLeaveDelay, [this] { collectPlayNextLevel(); }); }});
        Child("btn_collect").SetActive(false);
    }
    if (rewardVideoState == AdManager::REWARD_VIDEO_STATE_FINISH) UpdateCoins();
}

void CompleteMain::OnPurchaseUpdate(bool /*removeAd*/, int addCoin, int /*skuIndex*/, bool userBuy) {
    if (addCoin > 0 && userBuy) UpdateCoins();
}

}  // namespace lexivo
