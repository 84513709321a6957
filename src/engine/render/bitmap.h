// Pixels in memory, top row first, with premultiplied alpha so that filtering leaves no dark fringes.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

struct Bitmap {
    static constexpr size_t kPngHeaderSize = 24;
    static constexpr int kLargestSide = 4096;

    Vec2i size{0};
    std::vector<Color32> pixels;

    Bitmap() = default;
    explicit Bitmap(Vec2i dimensions, Color32 fill = {0, 0, 0, 0})
        : size(dimensions), pixels(static_cast<size_t>(dimensions.x) * dimensions.y, fill) {}

    // Both give none for what is not a PNG or is larger than kLargestSide.
    static std::optional<Vec2i> SizeOfPng(std::string_view header);
    static std::optional<Bitmap> FromPng(std::string_view bytes);
    bool SavePng(const std::string& file) const;

    Color32& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
    const Color32& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

    Bitmap Halved() const;
    // With its outermost pixels repeated once all round.
    Bitmap Extruded() const;
    void Desaturate();
    bool IsOpaque() const;
};

}  // namespace engine
