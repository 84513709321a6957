// One channel of a key-frame animation: a flat list of keys, each a time in frames followed by its values. After keys
// in rising order, one more key with an earlier time makes the channel loop back to that time.
#pragma once

#include <optional>
#include <vector>

#include "core/ui/interpolators.h"
#include "engine/base/geometry.h"

namespace lexivo {

class UIAnimationFrame {
public:
    // `keySize` counts the time too, so it is 2 or 3. The curve shapes each stretch between two keys.
    void Init(int keySize, std::vector<float> keys, InterpolatorPtr curve);

    // A channel with one value to a key gives it as both x and y. None when there are no keys.
    std::optional<engine::Vec2> Interpolate(float time) const;
    bool HasKeys() const { return KeyCount() > 0; }

private:
    size_t KeyCount() const { return component >= 2 ? frames.size() / component : 0; }
    float TimeOf(size_t key) const { return frames[key * component]; }
    engine::Vec2 ValueOf(size_t key) const { return {frames[key * component + 1], frames[(key + 1) * component - 1]}; }
    float PositionAt(float time) const;

    size_t component = 0;
    std::vector<float> frames;
    // The time of the last key, and the latest time of any.
    float wrapFrame = 0;
    float lastFrame = 0;
    InterpolatorPtr interpolator;
};

}  // namespace lexivo
