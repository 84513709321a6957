// The curves that shape motion in animator tracks and path tweens.
#pragma once

#include <array>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    In,      // cubic, starts slowly
    Out,     // cubic, ends slowly
    Smooth,  // sine, slow at both ends
    Back,    // overshoots a little, then settles
    Bounce,
    Step,  // holds the first value until the end
};

constexpr auto EnumNames(Ease) {
    return std::to_array<std::string_view>({"linear", "in", "out", "smooth", "back", "bounce", "step"});
}

// Maps progress in [0, 1] to shaped progress, 0 to 0 and 1 to 1.
float ApplyEase(Ease ease, float t);

}  // namespace engine
