/*
 * Evaluates one closed formula per curve and keeps no state, so equal input gives equal output.
 */
#include "engine/base/easing.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

// A fall followed by three ever smaller hops.
float Bounce(float t) {
    // A parabola in x = 2.75t with its lowest point, 1 - height, at middle. At t = 0.5, x = 1.375
    // and hop(1.5, 1/4) gives about 0.766.
    const auto hop = [x = t * 2.75f](float middle, float height) { return (x - middle) * (x - middle) + 1 - height; };
    if (t < 1 / 2.75f) return hop(0, 1);
    if (t < 2 / 2.75f) return hop(1.5f, 1 / 4.0f);
    if (t < 2.5f / 2.75f) return hop(2.25f, 1 / 16.0f);
    return hop(2.625f, 1 / 64.0f);
}

}  // namespace

float ApplyEase(Ease ease, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::In: return t * t * t;
        case Ease::Out: return 1 - left * left * left;
        case Ease::Smooth: return 0.5f - 0.5f * std::cos(t * std::numbers::pi_v<float>);
        // Peaks near 1.1 at about t = 0.58.
        case Ease::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Ease::Bounce: return Bounce(t);
        case Ease::Step: return t < 1 ? 0 : 1;
    }
    return t;
}

}  // namespace engine
