// When the play screen shows each of its guides, and how they wait for each other: those that unlock a prop come last.
#include "core/prelude.h"
#include "core/ui/tween_animation.h"
#include "crossword/crossword_main.h"
#include "crossword/crossword_panel.h"
#include "crossword/keyboard.h"
#include "levels/guide_new_player.h"
#include "levels/player_guide.h"

namespace lexivo {
namespace {

constexpr char kSuperHintIntroduction[] = "GuideSuperPropUnlock1";
constexpr char kConfirmGuide[] = "GuideSpecialHint3";

constexpr Vec2 kSpecialWordMargin{20, 20};
constexpr float kHandY = 379;
constexpr float kHandYOverBanner = 429;

// In seconds.
constexpr float kGuideDelay = 0.5f;
constexpr float kPickDelay = 1;
constexpr float kHandDelay = 0.3f;
constexpr float kHandStep = 0.8f;

// From key to key, then a rest, and so on without end.
void TraceKeys(Object& hand, const std::vector<Object*>& keys) {
    if (keys.size() < 2) return;
    const auto place = [&](size_t i) { return hand.Parent()->FromWorld(keys[i]->WorldPosition()); };
    std::vector<std::shared_ptr<TweenAnimation>> steps;
    for (size_t i = 1; i < keys.size(); ++i)
        steps.push_back(std::make_shared<TranslateAnimation>(place(i - 1), place(i)));
    steps.push_back(std::make_shared<TweenAnimation>());
    for (const auto& step : steps) step->duration = kHandStep;
    steps.front()->startDelay = kHandDelay;
    steps.push_back(steps.front());

    TweenAnimation::Sequence(steps);
    hand.SetLocalPosition(place(0));
    steps.front()->Start(hand);
}

}  // namespace

void CrosswordMain::ShowGuide() {
    using namespace PlayerGuide;
    const GameData& data = GameData::GetInstance();
    const int level = mCurrentLevelId + 1;
    const auto schedule = [this](void (CrosswordMain::*show)()) {
        CallLater(kGuideDelay, [this, show] {
            if (CanShowGuide()) (this->*show)();
        });
    };
    const std::pair<bool, void (CrosswordMain::*)()> guides[] = {
        {level == GUIDE_NEW_PLAYER_LEVEL && !HasNewPlayerGuideShown(), &CrosswordMain::ShowGuideNewPlayer},
        {level == GUIDE_PROPS_LEVEL && !HasPropsGuideShown(), &CrosswordMain::ShowGuideProps},
        {data.GetBool(KeyDef::GD_NEED_SHOW_EXTRA), &CrosswordMain::CheckExtraWord},
        {level == GUIDE_SPECIAL_WORD_LEVEL && !HasSpecialWordGuideShown(), &CrosswordMain::ShowGuideSpecialWord},
        {IsSpecialHintGuideDue(), &CrosswordMain::ShowGuideSpecialPropUnlock1},
    };

    showGuideCount = 0;
    for (const auto& [due, show] : guides) {
        if (!due) continue;
        ++showGuideCount;
        schedule(show);
    }
    schedule(&CrosswordMain::ShowGuideSuperPropUnlock);
}

void CrosswordMain::OnGuideClosed() {
    --showGuideCount;
    if (!CanShowGuide()) return;
    ShowGuideSpecialPropUnlock1();
    ShowGuideSuperPropUnlock();
}

void CrosswordMain::ShowGuideNewPlayer() {
    if (Stack().IsLayerAttached(GuideNewPlayer::kName)) {
        PushLayer(GuideNewPlayer::kName);
    } else {
        PlayerGuide::ShowNewPlayerGuideDialog(*m_GameMain, {this, &CrosswordMain::OnGuideClosed});
    }
}

Dialog* CrosswordMain::ShowSimpleGuide(const char* name, const char* seenKey) {
    if (Stack().IsLayerAttached(name)) {
        PushLayer(name);
        return nullptr;
    }
    Dialog* guide = PlayerGuide::ShowGuideDialog(name, *m_GameMain);
    if (!guide) return nullptr;
    guide->listener = {this, [this, seenKey](Dialog& dialog, Object& button) {
                           if (button.Name() != GeneralDialog::BUTTON_NEGATIVE) return;
                           GameData::GetInstance().SetBool(seenKey, true);
                           dialog.Dissmiss();
                           OnGuideClosed();
                       }};
    return guide;
}

void CrosswordMain::ShowGuideProps() {
    ShowSimpleGuide("GuideProps", KeyDef::GD_GUIDE_PROPS);
}

void CrosswordMain::ShowGuideSpecialWord() {
    if (Dialog* guide = ShowSimpleGuide("GuideSpecialWord", KeyDef::GD_GUIDE_SPECIAL_WORD))
        SetGuideSpecialWordLayout(*guide);
}

void CrosswordMain::SetGuideSpecialWordLayout(Dialog& dialog) {
    const std::vector<LetterCell*> cells = m_Panel->GetWordCells(m_Panel->GetSpecialWord());
    if (cells.empty()) return;
    for (const MaskType side : {MaskType::Top, MaskType::Left, MaskType::Right, MaskType::Bottom})
        dialog.AddMask((side == MaskType::Right ? cells.back() : cells.front())->GetObject(), kSpecialWordMargin, side);
}

void CrosswordMain::ShowGuideExtraWords() {
    if (PlayerGuide::HasExtraWordsGuideShown() || !CanShowGuide()) return;
    ShowSimpleGuide("GuideExtraWords", KeyDef::GD_GUIDE_EXTRA_WORDS);
}

// Such a guide ends only when the prop is pressed through it, so no other dialog may lie between the two.
Routine CrosswordMain::PointAtProp(const char* guide, Ref<Dialog>& opened) {
    // The mask of a special hint covers the props, and the guide would cover that hint's own buttons.
    while (Stack().GetCurrentLayer() != this || !CanClick() || Child("hint_mask").IsActiveSelf()) co_await NextFrame();
    if (opened || !CanShowGuide()) co_return;
    opened = GeneralDialog::ShowGeneralDialog(guide, Stack());
    Object& hand = opened->Child("hand");
    hand.SetAnchoredPosition({hand.AnchoredPosition().x, (mBannerRise > 0 ? kHandYOverBanner : kHandY) + mBannerLift});
}

// The guide ends only when a cell is picked, so it needs one that is hidden.
bool CrosswordMain::IsSpecialHintGuideDue() const {
    return mCurrentLevelId >= KeyDef::GD_SPECIAL_PROP_MIN_LEVEL &&
           !GameData::GetInstance().GetBool(KeyDef::GD_GUIDE_SPECIAL_PROP) &&
           m_Panel->CountCells(LetterState::Invisible) > 0;
}

void CrosswordMain::ShowGuideSpecialPropUnlock1() {
    if (showGuideCount > 1 || m_GuideSpecialHintDialog || !IsSpecialHintGuideDue()) return;
    StartRoutine(PointAtProp("GuideSpecialHint1", m_GuideSpecialHintDialog));
}

void CrosswordMain::ShowGuideSpecialHintDialog2() {
    canSpecialHintClick = false;
    CallLater(kPickDelay, [this] { SpecialHintCanClick(); });
    ReplaceSpecialHintGuide("GuideSpecialHint2");
}

void CrosswordMain::ShowGuideSpecialHintDialog3() {
    if (!m_GuideSpecialHintDialog) return Child("select").SetActive(false);
    if (m_GuideSpecialHintDialog->Name() == kConfirmGuide) return;
    ReplaceSpecialHintGuide(kConfirmGuide);
    Child("btn_confirm").SetActive(true);
}

void CrosswordMain::ReplaceSpecialHintGuide(std::string_view name) {
    m_GuideSpecialHintDialog->Dissmiss();
    m_GuideSpecialHintDialog = GeneralDialog::ShowGeneralDialog(name, Stack());
}

void CrosswordMain::FinishSpecialHintGuide() {
    std::exchange(m_GuideSpecialHintDialog, nullptr)->Dissmiss();
    GameData::GetInstance().SetBool(KeyDef::GD_GUIDE_SPECIAL_PROP, true);
    OnGuideClosed();
}

void CrosswordMain::ShowGuideSuperPropUnlock() {
    GameData& data = GameData::GetInstance();
    if (m_IsOnWeekendEvent || showGuideCount > 0 || m_GuideSpecialHintDialog || m_GuideSuperHintDialog) return;
    if (!data.GetBool(KeyDef::GD_SUPER_PROP_UNLOCK) || data.GetBool(KeyDef::GD_SUPER_PROP_UNLOCK_2)) return;
    data.SetBool(KeyDef::GD_SHOW_SUBS_AFTER_DISCO_UNLOCK, true);
    ShowSuperHintIntroduction(false);
}

// While the prop is locked the dialog says how to get it. Otherwise it leads on to a free try.
void CrosswordMain::ShowSuperHintIntroduction(bool locked) {
    if (Stack().IsLayerAttached(kSuperHintIntroduction)) return;
    const auto onClick = [this, locked](Dialog& dialog, Object& button) {
        const bool accepted = button.Name() == "btn_try";
        if (!accepted && button.Name() != "btn_close") return;
        dialog.Dissmiss();
        if (!locked) StartRoutine(PointAtProp("GuideSuperPropUnlock2", m_GuideSuperHintDialog));
        if (!locked || accepted) AppUtils::Upload101WithTab(StatCode::WORD_APROPS_GOTIT, 0);
    };
    Dialog& dialog = *GeneralDialog::ShowGeneralDialog(kSuperHintIntroduction, Stack(), {this, onClick});
    dialog.Child("unLockTxt").SetActive(locked);
}

void CrosswordMain::ShowWeekendEventGuide1() {
    GameData::GetInstance().SetBool(KeyDef::GD_HAS_SHOW_WEEKEND_EVENT_GUIDE, true);
    m_IsGuideWeekendEvent = true;
    Dialog& guide = ShowEventDialog("GuideWeekendEvent1");
    guide.listener = {this, [this](Dialog&, Object&) { HideGuideWeekendEventDialog1(); }};
    m_GuideWeekendEventDialog = guide;
    Child("guide_mask").SetActive(true);
    TraceKeys(guide.Child("hand"), m_Keyboard->GetLettersRect(m_Panel->ShowLetterHighlight()));
}

void CrosswordMain::HideGuideWeekendEventDialog1() {
    if (!m_GuideWeekendEventDialog || Stack().GetCurrentLayer() != m_GuideWeekendEventDialog.Get()) return;
    Child("guide_mask").SetActive(false);
    m_Panel->HideLetterHighLight();
    std::exchange(m_GuideWeekendEventDialog, nullptr)->Dissmiss();
    ShowWeekendEventGuide2(kNextGiftGuide);
}

void CrosswordMain::ShowWeekendEventGuide2(int index) {
    const std::string name = fmt::format("GuideWeekendEvent{}", index);
    if (!m_IsGuideWeekendEvent || !CanShowGuide() || Stack().IsLayerAttached(name)) return;
    Child("guide_mask2").SetActive(true);
    if (index == kNextGiftGuide) m_Panel->ShowLetterHighlight();
    ShowEventDialog(name).listener = {this, [this](Dialog& guide, Object&) {
                                          guide.Dissmiss();
                                          Child("guide_mask2").SetActive(false);
                                          m_Panel->HideLetterHighLight();
                                      }};
}

}  // namespace lexivo
