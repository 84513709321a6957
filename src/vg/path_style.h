// How a path graphic is stroked.
#pragma once

#include <array>
#include <string_view>

namespace VG {

enum class StrokeJoin { Miter, Round, Bevel };
enum class StrokeCap { Butt, Round, Square };
enum class PaintMode { Fill, Stroke, FillAndStroke };

constexpr auto EnumNames(StrokeJoin) {
    return std::to_array<std::string_view>({"Miter", "Round", "Bevel"});
}

constexpr auto EnumNames(StrokeCap) {
    return std::to_array<std::string_view>({"Butt", "Round", "Square"});
}

constexpr auto EnumNames(PaintMode) {
    return std::to_array<std::string_view>({"Fill", "Stroke", "FillAndStroke"});
}

struct PathStyle {
    StrokeJoin m_StrokeJoin = StrokeJoin::Round;
    StrokeCap m_StrokeCap = StrokeCap::Round;
    PaintMode m_PaintMode = PaintMode::Stroke;  // Has no effect: a path is always stroked and never filled.
    float m_StrokeWidth = 8;
    float m_StrokeMiter = 4;  // A miter longer than this many widths becomes a bevel.
};

}  // namespace VG
