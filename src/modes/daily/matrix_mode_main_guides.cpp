// The first date's guide to dragging words, and the second date's guide to the props.
#include "core/prelude.h"
#include "modes/daily/letter_matrix.h"
#include "modes/daily/matrix_mode_guide_dialog.h"
#include "modes/daily/matrix_mode_main.h"

namespace lexivo {
namespace {

constexpr char kPropsMaskColor[] = "0x7F000000";
// A player who has waved the shuffle's dialog away gets the prop after this many words.
constexpr int kWordsBeforeShuffle = 2;

}  // namespace

void MatrixModeMain::Close(Ref<Dialog>& dialog) {
    if (const Ref<Dialog> open = std::exchange(dialog, nullptr)) open->Dissmiss();
}

void MatrixModeMain::ShowNextGuide() {
    if (!mGuideOn) return;
    Close(mGuideDialog);
    mGuideDialog = MatrixModeGuideDialog::ShowGuideDialog(++mGuideState, *this, *m_LetterMatrix,
                                                          {this, &MatrixModeMain::OnGuideClick});
}

// A player who has closed a step is left on a board that takes one word only, and cannot pause.
void MatrixModeMain::RepeatGuideStep() {
    if (m_LetterMatrix->State() != LetterMatrix::GameState::Normal) return;
    --mGuideState;
    ShowNextGuide();
}

void MatrixModeMain::OnGuideClick(Dialog&, Object& button) {
    if (button.Name() == GeneralDialog::BUTTON_POSITIVE) FinishGuide();
}

void MatrixModeMain::FinishGuide() {
    Close(mGuideDialog);
    mGuideOn = false;
    m_LetterMatrix->guideShowing = false;
    GameData::GetInstance().SetBool(KeyDef::GD_DAILY_CHALLENGE_GUIDE_FINISH, true);
    ShowTargetDialog();
}

// Changes the normal props to those of tutorial `i`.
void MatrixModeMain::ShowGuideProp(int i) {
    GameData& data = GameData::GetInstance();
    if (i == 0) {
        Child("props").SetActive(false);
        ShowProp(m_PropHint, "icon_hint 1", true);
    } else if (!data.GetBool(KeyDef::GD_DAILY_CHALLENGE_PROP_GUIDE)) {
        data.SetBool(KeyDef::GD_DAILY_CHALLENGE_PROP_GUIDE, true);
        mShowGuideProps = mFreeShuffleProps = mFreeHintProps = true;
        ShowProp(m_PropTime, kTimeIcon, false);
        ShowProp(m_PropShuffle, "icon_shuffle_free", false);
        ShowProp(m_PropHint, "icon_hint_free", false);
        setPropShuffleState(PropState::Unavailable);
        setPropTimeState(PropState::Unavailable);
    }
}

void MatrixModeMain::ShowGuideProp1() {
    GuideProps1 = ShowPropsGuideDialog("MatrixModeGuideProps1", [this] {
        Close(GuideProps1);
        ShowGuideProp2();
    });
    ShowProp(m_PropTime, "icon_time_gray", false);
}

void MatrixModeMain::ShowGuideProp2() {
    if (GuideProps2) return;
    GuideProps2 = ShowPropsGuideDialog("MatrixModeGuideProps2", [this] {
        Close(GuideProps2);
        setPropShuffleState(IsShuffleHeldBack() ? PropState::Unavailable : PropState::Available);
    });
    if (mShowGuideProps) setPropShuffleState(PropState::PointedAt);
}

void MatrixModeMain::ShowGuideProp3() {
    GuideProps3 = ShowPropsGuideDialog("MatrixModeGuideProps3", [this] { Close(GuideProps3); },
                                       {"bg", "ok", GeneralDialog::BUTTON_POSITIVE});
    ShowProp(m_PropTime, kTimeIcon, true);
    setPropTimeState(PropState::PointedAt);
}

// The buttons named are done with it; others do nothing. The prop that it speaks of can be pressed through the hole
// at "gray".
Dialog& MatrixModeMain::ShowPropsGuideDialog(std::string_view name, std::function<void()> onDone,
                                             std::initializer_list<std::string_view> doneButtons) {
    const auto click = [onDone, done = std::vector(doneButtons)](Dialog&, Object& button) {
        if (std::ranges::find(done, button.Name()) != done.end()) onDone();
    };
    Dialog& dialog = *GeneralDialog::ShowGeneralDialog(name, *m_GameMain, {this, click});
    dialog.AddMaskAround(dialog.Child("gray"), Vec2(0), kPropsMaskColor);
    return dialog;
}

void MatrixModeMain::CountPropsGuideWord() {
    ++mPropGuideSuccessWord;
    if (mPropGuideSuccessWord == 1) ShowGuideProp2();
    if (mPropGuideSuccessWord == kWordsBeforeShuffle) setPropShuffleState(PropState::Available);
}

bool MatrixModeMain::IsShuffleHeldBack() const {
    return mShowGuideProps && !GuideProps2 && mPropGuideSuccessWord < kWordsBeforeShuffle;
}

}  // namespace lexivo
