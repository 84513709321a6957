// The window in the piggy bank's side, behind which a heap of coins rises along with a progress bar.
#pragma once

#include "core/ui/mask_progress_bar.h"

namespace lexivo {

class PiggyBelly : public Component {
public:
    void Bind(Fields& fields) override {
        fields("m_ProgressBar", m_ProgressBar);
        fields("m_Heap", m_Heap);
        fields("m_EmptyY", m_EmptyY);
        fields("m_FullY", m_FullY);
    }

protected:
    void OnLateUpdate() override {
        const float share = engine::Clamp01(static_cast<float>(m_ProgressBar->m_Progress) / 100);
        m_Heap->SetActive(share > 0);
        m_Heap->SetAnchoredPosition({0, engine::Lerp(m_EmptyY, m_FullY, share)});
    }

private:
    Ref<MaskProgressBar> m_ProgressBar;
    Ref<Object> m_Heap;
    // Where the heap stands at the two ends of the bar.
    float m_EmptyY = 0;
    float m_FullY = 0;
};

}  // namespace lexivo
