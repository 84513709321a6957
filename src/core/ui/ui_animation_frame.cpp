/*
 * Finds where a time falls among the keys, folding it into the loop if there is one, and blends
 * the two neighbouring values through the curve.
 */
#include "core/ui/ui_animation_frame.h"

namespace lexivo {

void UIAnimationFrame::Init(int keySize, std::vector<float> keys, InterpolatorPtr curve) {
    component = keySize;
    frames = std::move(keys);
    interpolator = std::move(curve);
    wrapFrame = lastFrame = 0;
    for (size_t key = 0; key < KeyCount(); ++key) {
        wrapFrame = TimeOf(key);
        lastFrame = std::max(lastFrame, wrapFrame);
    }
}

float UIAnimationFrame::PositionAt(float time) const {
    const float t = std::max(time, 0.0f);
    const bool loops = wrapFrame >= 0 && wrapFrame < lastFrame;
    // Frames before the loop's start play once, because fmod keeps the sign: with key times 0, 10,
    // 20, 5, time 3 gives 5 + fmod(-2, 15) = 3, and time 27 gives 5 + 7 = 12.
    return loops ? wrapFrame + std::fmod(t - wrapFrame, lastFrame - wrapFrame) : std::min(t, lastFrame);
}

std::optional<engine::Vec2> UIAnimationFrame::Interpolate(float time) const {
    if (!HasKeys()) return std::nullopt;
    const float position = PositionAt(time);
    const size_t last = KeyCount() - 1;
    size_t to = std::min<size_t>(1, last);
    while (to < last && TimeOf(to) <= position) ++to;
    const size_t from = to > 0 ? to - 1 : 0;

    const float span = TimeOf(to) - TimeOf(from);
    // With a single key, `from` equals `to` and the span is 0, so the division is skipped.
    const float fraction = span > 0 ? engine::Clamp01((position - TimeOf(from)) / span) : 0;
    return engine::Lerp(ValueOf(from), ValueOf(to), interpolator ? interpolator->Interpolate(fraction) : fraction);
}

}  // namespace lexivo
