/*
 * The progress setters end in SetFloatProgress, which sizes the mask, bar and thumb from the
 * background. It remembers the percentage, so a changed rectangle can be laid out again.
 */
#include "core/ui/mask_progress_bar.h"

namespace lexivo {

void MaskProgressBar::Bind(Fields& fields) {
    fields("m_Bg", m_Bg);
    fields("m_Mask", m_Mask);
    fields("m_Bar", m_Bar);
    fields("m_Thumb", m_Thumb);
    fields("m_Progress", m_Progress);
    fields("m_RoundedEnd", m_RoundedEnd);
}

void MaskProgressBar::OnCreate() {
    // Done before the first progress, which sets sizes on both.
    m_Mask->SetAnchors(m_Mask->AnchorMin(), Vec2(0));
    m_Bar->SetAnchors(m_Bar->AnchorMin(), Vec2(0));
    SetProgress(m_Progress);
}

void MaskProgressBar::SetProgress(int percent) {
    m_Progress = percent;
    SetFloatProgress(static_cast<float>(percent));
}

void MaskProgressBar::SetShare(int part, int whole) {
    // Multiplying first keeps the share: 1 of 3 gives 100 / 3 = 33, where 1 / 3 would already be
    // 0.
    SetProgress(whole > 0 ? kFull * part / whole : 0);
}

void MaskProgressBar::SetFloatProgress(float percent) {
    m_ShownPercent = percent;
    const Vec2 full = m_Bg->Size();
    const float width = full.x * percent / kFull;
    m_Mask->SetSize({width, full.y});
    // At zero or below the mask is switched off altogether.
    m_Mask->SetActive(percent > 0);
    // Never narrower than its two caps, and never out of its track.
    if (m_RoundedEnd) m_Bar->SetSize({std::min(std::max(width, full.y), full.x), full.y});
    if (m_Thumb) m_Thumb->SetAnchoredPosition({width, 0});
}

}  // namespace lexivo
