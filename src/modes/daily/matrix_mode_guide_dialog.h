// One step of the first daily game's guide. It dims all but the tiles to drag, over which a hand shows the stroke.
#pragma once

#include "core/general_dialog.h"

namespace lexivo {

class LetterMatrix;
class MatrixModeMain;

class MatrixModeGuideDialog : public GeneralDialog {
public:
    static constexpr int kLastStep = 5;

    // Also restricts the board to the step's word. Null for a state outside 1 to 5.
    static MatrixModeGuideDialog* ShowGuideDialog(int state, MatrixModeMain& matrixModeMain, LetterMatrix& letterMatrix,
                                                  OnDialogClickDelegate onClick);

    void OnBackPressed() override;

protected:
    void OnLateUpdate() override;

private:
    void FollowBoard();
    void MaskAroundWord();
    void ShowStroke();

    Ref<MatrixModeMain> mMatrixModeMain;
    Ref<LetterMatrix> m_Board;
    int m_Step = 0;
    // Where the board was when the masks were laid.
    Rect m_BoardRect;
};

}  // namespace lexivo
