// Seeded choices.
#pragma once

#include <initializer_list>

#include "engine/base/random.h"

namespace soak {

class Dice : public engine::Random {
public:
    using Random::Random;

    // Range leaves out its upper end: OneIn(2) draws 0 or 1 and is true for 0.
    bool OneIn(int times) { return Range(0, times) == 0; }

    // Returns a copy; there must be at least one item.
    template <class Items>
    auto Pick(const Items& items) {
        return *std::next(std::begin(items), Range(0, static_cast<int>(std::size(items))));
    }
    // A braced list has no type from which Items could be deduced, hence this overload.
    template <class T>
    T Pick(std::initializer_list<T> items) {
        return Pick<std::initializer_list<T>>(items);
    }
};

}  // namespace soak
