// A percentage bar: a mask grows from the left over a background and reveals the filled artwork, and an optional
// thumb rides on its edge. UIRes/Common/ProgressBar is a ready-made one.
#pragma once

#include "core/common.h"

namespace lexivo {

class MaskProgressBar : public Component {
public:
    // Its width is 100 %.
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

    void Bind(Fields& fields) override;

protected:
    void OnCreate() override;
    void OnRectChanged() override { SetFloatProgress(m_ShownPercent); }

private:
    float m_ShownPercent = 0;
};

}  // namespace lexivo
