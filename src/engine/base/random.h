// A seeded random generator (PCG32) that gives the same values on every platform, which the standard
// distributions do not promise. Daily boards and generated levels depend on the exact sequence.
#pragma once

#include <cstdint>
#include <iterator>
#include <utility>

namespace engine {

class Random {
public:
    explicit Random(int64_t seed = 0) { Seed(seed); }

    void Seed(int64_t seed) {
        m_State = 0;
        Next();
        m_State += static_cast<uint64_t>(seed);
        Next();
    }

    uint32_t Next() {
        const uint64_t old = m_State;
        m_State = old * kMultiplier + kIncrement;
        const auto mixed = static_cast<uint32_t>(((old >> 18) ^ old) >> 27);
        const auto turn = static_cast<uint32_t>(old >> 59);
        return (mixed >> turn) | (mixed << (-turn & 31));
    }

    // Uniform in [0, 1).
    float Value() { return static_cast<float>(Next() >> 8) / (1 << 24); }

    // Uniform in [min, max); min when the range is empty.
    int Range(int min, int max) {
        if (max <= min) return min;
        const auto span = static_cast<uint64_t>(int64_t{max} - min);
        return static_cast<int>(min + static_cast<int64_t>((Next() * span) >> 32));
    }

    float Range(float min, float max) { return min + (max - min) * Value(); }

    template <class Items>
    void Shuffle(Items& items) {
        for (int i = static_cast<int>(std::size(items)) - 1; i > 0; --i) std::swap(items[i], items[Range(0, i + 1)]);
    }

private:
    static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
    static constexpr uint64_t kIncrement = 1442695040888963407ULL;

    uint64_t m_State = 0;
};

}  // namespace engine
