/*
 * Rebuilds the list of top levels on every show, one card each with its chapters inside, and
 * scrolls to a newly downloaded or the first unfinished one. Building also has effects: it unlocks
 * the first chapter, records which top levels are cleared, plays unlock animations and asks the
 * host for rewards that are due. The host's answer comes back through HandleAppMessage, which
 * records it and starts a routine that shows the reward dialog.
 */
#include "levels/top_levels_main.h"

#include "core/app_facade.h"
#include "core/prelude.h"
#include "core/time_util.h"
#include "core/ui/mask_progress_bar.h"
#include "engine/ui/scroll_view.h"
#include "levels/level_manager.h"
#include "levels/level_progress.h"
#include "levels/level_reward_dialog.h"
#include "store/awing_coin_controller.h"

namespace lexivo {
namespace {

// The last one when all are finished.
int FirstUnfinished(const std::deque<TopLevelConfig>& topLevels) {
    for (const TopLevelConfig& topLevel : topLevels) {
        if (!LevelProgress::IsCompleted(topLevel)) return topLevel.index;
    }
    // Needs a list that is not empty; InitLevels returns early on an empty one.
    return topLevels.back().index;
}

void PlayUnlockAnim(Animator* lastClearAnimator, Animator& chapterAnimator) {
    chapterAnimator.SetTrigger("showUnlockAnim");
    if (!lastClearAnimator) return;
    lastClearAnimator->SetEnabled(true);
    lastClearAnimator->SetTrigger("showClear");
}

}  // namespace

TopLevelsMain::TopLevelsMain() : LevelListMain(AwingCoinController::AWING_COIN_LAYER_TOPLEVELSMAIN) {}

void TopLevelsMain::Bind(Fields& fields) {
    LevelListMain::Bind(fields);
    fields("m_TopLevelsContainer", m_TopLevelsContainer);
    fields("m_ScrollRect", m_ScrollRect);
    fields("m_TopLevelTemplate", m_TopLevelTemplate);
    fields("m_UnlockedChapterTemplate", m_UnlockedChapterTemplate);
    fields("m_LockedChapterTemplate", m_LockedChapterTemplate);
    fields("m_NewMarkTemplate", m_NewMarkTemplate);
}

void TopLevelsMain::Expose(Methods& methods) {
    methods.Add("HandleAppMessage", this, &TopLevelsMain::HandleAppMessage);
}

void TopLevelsMain::OnShow() {
    LevelListMain::OnShow();
    InitLevels(LevelManager::Instance()->mTopLevelConfigs);
    // The list has just been built from the current catalogue, so a pending change needs no
    // further work.
    sourceDataChanged = false;
    GameMain::PlayBgm(ResourceDef::MUSIC_HOME_BGM);
}

void TopLevelsMain::PlayMiddleLevel(const Object& button) {
    // Sends the chapter's index as arg1 and the TopLevelRef attached in AddChapter, which
    // MiddleLevelMain::HandleMessage unpacks in that form.
    Stack().PushLayer(LayerDef::LAYER_MIDDLE_LEVEL,
                      Message::Obtain(MsgCode::MSG_START_MIDDLE_LEVEL, SceneUtil::GetTagData(button), 0,
                                      SceneUtil::GetTagObject(button)));
}

void TopLevelsMain::InitLevels(const std::deque<TopLevelConfig>& topLevelConfigs) {
    if (topLevelConfigs.empty()) return;
    SceneUtil::DestroyChildrenByTag(*m_TopLevelsContainer, TagDef::TAG_DYNAMIC_ATTACH);
    // The very first chapter is open to everyone. It must be unlocked before the cards are built,
    // because AddChapter picks its template by this flag.
    LevelProgress::Unlock(topLevelConfigs.front().middleLevels.front());
    for (const TopLevelConfig& topLevel : topLevelConfigs) AddTopLevel(topLevel);
    // SetScrollPosition measures the cards, so their layout has to be settled first.
    m_TopLevelsContainer->RebuildLayout();

    // Reading the target also resets it to -1, so the mark and the jump happen for one show only.
    const int downloaded = std::exchange(LevelManager::Instance()->targetTopLevel, -1);
    if (downloaded >= 0 && downloaded < std::ssize(topLevelConfigs)) {
        // Cards are found by child position here and in the methods below, so the container must
        // hold them in catalogue order, starting at child 0.
        Instantiate(m_NewMarkTemplate, m_TopLevelsContainer->Child(downloaded).Find("wrapped_head/head"));
        SetScrollPosition(downloaded);
    } else {
        SetScrollPosition(FirstUnfinished(topLevelConfigs));
    }
    // One save after the loop covers the unlocking above and every cleared flag set by
    // AddTopLevel.
    LevelProgress::Save();
}

void TopLevelsMain::AddTopLevel(const TopLevelConfig& topLevel) {
    Object& card = AddItem(m_TopLevelTemplate, *m_TopLevelsContainer, topLevel.name, topLevel.name);
    SceneUtil::SetText(card.Descendant("landmark"), topLevel.landmark);
    SceneUtil::SetImage(card.Descendant("poster"), LandmarkData::Instance()->GetLandmark(topLevel.index));
    SceneUtil::SetImage(card.Descendant("seal"), LandmarkData::Instance()->GetSeal(topLevel.index));

    const bool cleared = LevelProgress::IsCompleted(topLevel);
    LevelProgress::SetCleared(topLevel, cleared);
    card.Descendant("clear").SetActive(cleared);
    for (const MiddleLevelConfig& chapter : topLevel.middleLevels) AddChapter(chapter, card);
}

void TopLevelsMain::AddChapter(const MiddleLevelConfig& chapter, Object& card) {
    const bool unlocked = LevelProgress::IsUnlocked(chapter);
    const bool completed = LevelProgress::IsCompleted(chapter);
    const int progress = LevelProgress::CompletedCount(chapter);
    const std::string name = fmt::format("Chapter {}", chapter.index + 1);

    Object& item = AddItem(unlocked ? m_UnlockedChapterTemplate : m_LockedChapterTemplate, card, name, name);
    SceneUtil::SetText(item.Descendant("level_progress"), fmt::format("{}/{}", progress, chapter.LevelCount()));
    // The cash mark shows only while the chapter's last level has a reward still to be earned.
    item.Descendant("cash").SetActive(chapter.levels.back().cashId > 0 && !completed);
    // What follows is for unlocked chapters only: the bar, the buttons, the unlock animation and
    // the reward.
    if (!unlocked) return;

    auto& bar = item.Descendant("progress_bar").Get<MaskProgressBar>();
    // A completed chapter fills the bar whatever its stored count is.
    bar.SetShare(completed ? chapter.LevelCount() : progress, chapter.LevelCount());
    WirePlayButtons(item, chapter.index, TopLevelRef(chapter.parent), !completed);
    if (progress == 0) RevealIfNew(chapter, item);
    if (completed) ClaimRewardIfDue(chapter.levels.back());
}

void TopLevelsMain::RevealIfNew(const MiddleLevelConfig& chapter, Object& item) {
    GameData& data = GameData::GetInstance();
    const int topLevel = chapter.parentIndex;
    // With top level 2 and chapter 3 stored, chapter 3 of top level 2 is skipped, chapter 4 plays,
    // and so does chapter 0 of top level 3.
    if (data.GetInt(KeyDef::GD_UNLOCK_ANIM_TOP_LEVEL_PLAYED) >= topLevel &&
        data.GetInt(KeyDef::GD_UNLOCK_ANIM_MID_LEVEL_PLAYED) >= chapter.index) {
        return;
    }
    // Stored before the animation starts, so the next show does not play it again for this
    // chapter.
    data.SetInt(KeyDef::GD_UNLOCK_ANIM_TOP_LEVEL_PLAYED, topLevel);
    data.SetInt(KeyDef::GD_UNLOCK_ANIM_MID_LEVEL_PLAYED, chapter.index);

    Animator* lastClearAnimator = nullptr;
    if (topLevel > 0) {
        // The previous card already exists, as InitLevels adds the cards in order.
        Object& head = m_TopLevelsContainer->Child(topLevel - 1).Find("wrapped_head");
        head.Descendant("clear").SetActive(true);
        // For top level 1 the pointer stays null, so the card before it gets its clear mark
        // without the animation.
        if (topLevel > 1) lastClearAnimator = &head.Get<Animator>();
    }
    PlayUnlockAnim(lastClearAnimator, item.Get<Animator>());
}

// Brings that card to the top of the view, or as near as the end of the list allows.
void TopLevelsMain::SetScrollPosition(int topLevel) {
    const Object& cards = *m_TopLevelsContainer;
    const float range = cards.Size().y - m_ScrollRect->GetObject().Size().y;
    const float distance = cards.Child(0).OffsetMax().y - cards.Child(topLevel).OffsetMax().y;
    // Position 1 is the top and 0 the end. With 2000 of cards in a view of 800 the range is 1200:
    // a card 300 down gives 0.75, and one 1500 down is held at 0. When all cards fit, 1 also
    // avoids dividing by zero or less.
    m_ScrollRect->SetVerticalNormalizedPosition(range > 0 ? std::max(1 - distance / range, 0.0f) : 1);
}

// Asked again on every show until the host has answered.
void TopLevelsMain::ClaimRewardIfDue(const LevelConfig& lastLevel) {
    // Only the latest answered id is kept, so this relies on level ids rising through the
    // catalogue: an answer for 40 also settles 20.
    const bool answered = GameData::GetInstance().GetInt(KeyDef::GD_GOT_REWARD_LEVEL_ID) >= lastLevel.id;
    if (!answered && APPFacade::Instance().IsFortelloOpen()) CheckLevelReward(lastLevel.cashId, lastLevel.id);
}

void TopLevelsMain::CheckLevelReward(int cashRewardId, int levelId) {
    GameData& data = GameData::GetInstance();
    // Compares dates as text, which holds only if TodayText sorts in date order. The count is
    // reset before the limit is tested, so yesterday's rewards do not use up today's.
    if (data.GetString(KeyDef::GD_LAST_GOT_LEVEL_REWARD_TIME) < TimeUtil::TodayText())
        data.SetInt(KeyDef::GD_TODAY_GOT_LEVEL_REWARD_COUNT, 0);
    const bool atLimit = data.GetInt(KeyDef::GD_TODAY_GOT_LEVEL_REWARD_COUNT) >= LevelManager::LEVEL_REWARD_LIMIT_DAY;
    // At the limit the request still goes out, with a reward id of 0, so the host can answer and
    // the chapter need not stay due.
    AppUtils::SendHostMessage(MsgCode::MSG_REQUEST_LEVEL_REWARD, atLimit ? 0 : cashRewardId, levelId);
}

void TopLevelsMain::HandleAppMessage(const std::string& msgString) {
    const std::optional<Message> msg = Message::Obtain(msgString);
    // Text that gives no message, or one of another kind, is ignored.
    if (!msg || msg->what != MsgCode::MSG_RESULT_LEVEL_REWARD) return;
    GameData& data = GameData::GetInstance();
    data.AddInt(KeyDef::GD_TODAY_GOT_LEVEL_REWARD_COUNT, 1);
    data.SetString(KeyDef::GD_LAST_GOT_LEVEL_REWARD_TIME, TimeUtil::TodayText());
    // This is the id that ClaimRewardIfDue compares, so the chapter is not asked about again.
    data.SetInt(KeyDef::GD_GOT_REWARD_LEVEL_ID, msg->arg2);
    // The answer may come after the player has left this screen, which would end a routine of its own.
    m_GameMain->StartRoutine(ShowReward(*msg));
}

// Several chapters can be answered at once, but a dialog can be open only once.
Routine TopLevelsMain::ShowReward(Message result) {
    // The message is taken by value because the routine may wait for many frames, long after the
    // local in HandleAppMessage is gone.
    const char* name = result.arg1 != 0 ? "LevelRewardDialog1" : "LevelRewardDialog2";
    while (Stack().IsLayerAttached(name)) co_await NextFrame();
    // Reached once no dialog of that name is attached, so a second answer of the same kind waits
    // for the first to be closed.
    LevelManager::Instance()->ShowLevelDialog(name).GetObject().Get<LevelRewardDialog>().SetRewardMessage(result);
}

}  // namespace lexivo
