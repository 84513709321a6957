// Colours with straight (not premultiplied) alpha: Color for arithmetic, Color32 for meshes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

struct Color32 {
    uint8_t r = 255, g = 255, b = 255, a = 255;

    bool operator==(const Color32&) const = default;
};

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
    // Dividing by 255 maps a full byte to exactly 1, and ToBytes gives the same bytes back.
    static constexpr Color From(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }
    // "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> Parse(std::string_view hex);

    Color32 ToBytes() const { return {Byte(r), Byte(g), Byte(b), Byte(a)}; }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // The operators treat alpha like the other channels and do not clamp, so scaling by 0.5 also
    // halves the opacity, and sums may pass 1 until ToBytes limits them.
    constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    constexpr Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    bool operator==(const Color&) const = default;

private:
    // Adding a half before the cast rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128. NaN
    // fails the first comparison and becomes 0.
    static uint8_t Byte(float value) {
        return value > 0 ? static_cast<uint8_t>(value < 1 ? value * 255 + 0.5f : 255) : 0;
    }
};

}  // namespace engine
