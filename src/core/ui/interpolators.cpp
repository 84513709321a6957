/*
 * Computes the easing curves and builds one from its name and parameter.
 */
#include "core/ui/interpolators.h"

#include <cmath>
#include <numbers>

#include "engine/base/strings.h"

namespace lexivo {

float EaseInInterpolator::Interpolate(float t) const {
    return std::pow(t, mPower);
}

float EaseOutInterpolator::Interpolate(float t) const {
    // The ease-in curve turned half round: fast at first, slow at the end for powers above 1.
    return 1 - std::pow(1 - t, mPower);
}

float EaseInOutInterpolator::Interpolate(float t) const {
    const float u = 2 * t;
    // Two half-size curves that meet at 0.5. With power 2, t = 0.25 gives 0.5 * 0.25 = 0.125, and
    // t = 0.75 gives 0.5 * (2 - 0.25) = 0.875.
    return 0.5f * (u <= 1 ? std::pow(u, mPower) : 2 - std::pow(2 - u, mPower));
}

float SinInterpolator::Interpolate(float t) const {
    constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;
    // Over whole periods it ends at 0, where it began, so it swings instead of progressing.
    return std::sin(t * kFullTurn * mPeriods);
}

InterpolatorPtr InterpolatorFactory::Get(std::string_view text) {
    const std::vector<std::string> words = engine::Split(text, SPLIT_CHARS);
    const std::string& kind = words.front();
    const float parameter = words.size() > 1 ? engine::ParseFloat(words[1]).value_or(0) : 0;
    if (kind == SIN) return std::make_shared<SinInterpolator>(parameter);
    if (kind == EASE_IN) return std::make_shared<EaseInInterpolator>(parameter);
    if (kind == EASE_OUT) return std::make_shared<EaseOutInterpolator>(parameter);
    if (kind == EASE_IN_OUT) return std::make_shared<EaseInOutInterpolator>(parameter);
    return nullptr;
}

}  // namespace lexivo
