// A percentage bar: a mask grows from the left over a background and reveals the filled artwork, and an optional
// thumb rides on its edge. UIRes/Common/ProgressBar is a ready-made one.
#pragma once

#include "core/common.h"

namespace lexivo {

class MaskProgressBar : public Component {
public:
    // The percentage of a full bar.
    static constexpr int kFull = 100;

    // Its width is kFull percent.
    Ref<Object> m_Bg;
    Ref<Object> m_Mask;
    Ref<Object> m_Bar;
    Ref<Object> m_Thumb;
    // In percent.
    int m_Progress = 0;
    // For a nine-sliced bar in a mask that does not clip: the bar is resized along with the mask and keeps its cap.
    bool m_RoundedEnd = false;

    // Neither clamps the value. The second leaves m_Progress as it is.
    void SetProgress(int percent);
    void SetFloatProgress(float percent);
    // Fills `part` of `whole`, in whole percent rounded down; empty when there is no whole.
    void SetShare(int part, int whole);

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnRectChanged() override { SetFloatProgress(m_ShownPercent); }

private:
    float m_ShownPercent = 0;
};

}  // namespace lexivo
