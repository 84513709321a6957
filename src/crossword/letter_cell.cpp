/*
 * Keeps a cell's images and animators in step with its state and marks. SetState leads: it records
 * the state, picks the background, drops the coin and triggers the animation, which depends on
 * whether CrosswordMain is setting the puzzle. A delay goes to HoldPose, which freezes the
 * animator once its trigger is set, so the state counts at once and the motion follows.
 */
#include "crossword/letter_cell.h"

#include "crossword/crossword_main.h"
#include "crossword/effects.h"

namespace lexivo {
namespace {

// The letter's scale in a cell of the template's size.
constexpr float kLetterScale = 110;
constexpr int kRaisedOrder = 10;

bool IsLoading() {
    return CrosswordMain::Shared().sSettingPuzzle;
}

}  // namespace

void LetterCell::Bind(Fields& fields) {
    LetterView::Bind(fields);
    fields("mBgImage1", mBgImage1);
    fields("mBgImage2", mBgImage2);
    fields("mBgImageSpecial", mBgImageSpecial);
    fields("m_LetterWrapper", m_LetterWrapper);
    fields("m_Background", m_Background);
    fields("m_CoinImage", m_CoinImage);
}

void LetterCell::SetState(LetterState state, float delay) {
    const LetterState before = std::exchange(mLetterState, state);
    // The gift changes only the state; letter, background and animator stay as they were.
    if (state == LetterState::HAS_GIFT) return;
    m_LetterWrapper->SetActive(!IsHidden());
    m_Background->SetOverrideSprite(state == LetterState::Visible ? mBgImage2 : mBgImage1);
    if (IsHidden()) return;

    // This leaves the background chosen above as it is, since SetCoin changes it only when a coin
    // is put on.
    SetCoin(false);
    if (state == LetterState::Hint) {
        m_Animator->SetTrigger(IsLoading() ? "PanelHintCycle" : "PanelHint");
    } else if (!IsLoading()) {
        m_Animator->SetBool("WasShown", before == LetterState::Visible);
        m_Animator->SetTrigger("PanelShow");
    }
    HoldPose(*m_Animator, delay);
}

void LetterCell::SetCoin(bool coin) {
    mCoin = coin;
    m_CoinImage->GetObject().SetActive(coin);
    if (coin) m_Background->SetOverrideSprite(mBgImageSpecial);
}

void LetterCell::SetHighlight(bool highlight, bool pickable) {
    Object& mark = GetObject().Descendant("bg_special");
    mark.SetActive(highlight);
    mark.Get<engine::Button>().SetEnabled(pickable);
}

void LetterCell::SetSelected(bool selected) {
    GetObject().Descendant("selected").SetActive(selected);
}

void LetterCell::SetRaised(bool raised) {
    auto& canvas = GetObject().Get<engine::Canvas>();
    // Ten above the parent: order 5 there gives 15 here.
    canvas.SetSortingOrder(engine::Canvas::OrderOf(*GetObject().Parent()) + kRaisedOrder);
    canvas.SetOverridesSorting(raised);
}

void LetterCell::SetPositionAndSize(Vec2 position, Vec2 size) {
    GetObject().SetAnchoredPosition(position);
    GetObject().SetSize(size);
    // A cell as wide as m_Size gets 110, one half as wide 55.
    m_LetterWrapper->SetScale(size.x * kLetterScale / m_Size);
}

void LetterCell::Appear(float delay) {
    auto& entrance = GetObject().Find("body").Get<Animator>();
    entrance.Play("appear");
    HoldPose(entrance, delay);
}

void LetterCell::ShowExist() {
    if (mLetterState == LetterState::Visible && !IsLoading()) m_Animator->SetTrigger("PanelExist");
}

void LetterCell::Shake() {
    m_Background->GetObject().Get<Animator>().SetTrigger("shake");
}

}  // namespace lexivo
