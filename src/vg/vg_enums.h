// The constants of path data and stroking, with the names and values that the OpenVG 1.1 standard gives them.
#pragma once

#include <cstdint>

namespace VG {
// Being inline, it lets code use the constants straight from VG, while a using-directive on
// VG::VGEnums alone brings in just them.
inline namespace VGEnums {

enum VGPathDatatype { VG_PATH_DATATYPE_S_8, VG_PATH_DATATYPE_S_16, VG_PATH_DATATYPE_S_32, VG_PATH_DATATYPE_F };

// Bit 0 of a command byte.
enum VGPathAbsRel : uint8_t { VG_ABSOLUTE = 0, VG_RELATIVE = 1 };

// Bits 1 to 4 of a command byte. The arcs are small or large, counter-clockwise or clockwise.
enum VGPathSegment : uint8_t {
    // The values go up in steps of two, which leaves bit 0 free for VGPathAbsRel.
    VG_CLOSE_PATH = 0,
    VG_MOVE_TO = 2,
    VG_LINE_TO = 4,
    VG_HLINE_TO = 6,
    VG_VLINE_TO = 8,
    VG_QUAD_TO = 10,
    VG_CUBIC_TO = 12,
    VG_SQUAD_TO = 14,
    VG_SCUBIC_TO = 16,
    VG_SCCWARC_TO = 18,
    VG_SCWARC_TO = 20,
    VG_LCCWARC_TO = 22,
    VG_LCWARC_TO = 24,
};

// A segment and its VGPathAbsRel bit in one byte. Each _REL name takes the value after the _ABS
// name before it, so the pairs must stay together: VG_CUBIC_TO_REL is 13, where 13 & 1 gives
// VG_RELATIVE and 13 & ~1 gives VG_CUBIC_TO.
enum VGPathCommand : uint8_t {
    VG_MOVE_TO_ABS = VG_MOVE_TO,
    VG_MOVE_TO_REL,
    VG_LINE_TO_ABS = VG_LINE_TO,
    VG_LINE_TO_REL,
    VG_HLINE_TO_ABS = VG_HLINE_TO,
    VG_HLINE_TO_REL,
    VG_VLINE_TO_ABS = VG_VLINE_TO,
    VG_VLINE_TO_REL,
    VG_QUAD_TO_ABS = VG_QUAD_TO,
    VG_QUAD_TO_REL,
    VG_CUBIC_TO_ABS = VG_CUBIC_TO,
    VG_CUBIC_TO_REL,
    VG_SQUAD_TO_ABS = VG_SQUAD_TO,
    VG_SQUAD_TO_REL,
    VG_SCUBIC_TO_ABS = VG_SCUBIC_TO,
    VG_SCUBIC_TO_REL,
    VG_SCCWARC_TO_ABS = VG_SCCWARC_TO,
    VG_SCCWARC_TO_REL,
    VG_SCWARC_TO_ABS = VG_SCWARC_TO,
    VG_SCWARC_TO_REL,
    VG_LCCWARC_TO_ABS = VG_LCCWARC_TO,
    VG_LCCWARC_TO_REL,
    VG_LCWARC_TO_ABS = VG_LCWARC_TO,
    VG_LCWARC_TO_REL,
};

enum VGPathCapabilities {
    VG_PATH_CAPABILITY_APPEND_FROM = 1 << 0,
    VG_PATH_CAPABILITY_APPEND_TO = 1 << 1,
    VG_PATH_CAPABILITY_MODIFY = 1 << 2,
    VG_PATH_CAPABILITY_TRANSFORM_FROM = 1 << 3,
    VG_PATH_CAPABILITY_TRANSFORM_TO = 1 << 4,
    VG_PATH_CAPABILITY_INTERPOLATE_FROM = 1 << 5,
    VG_PATH_CAPABILITY_INTERPOLATE_TO = 1 << 6,
    VG_PATH_CAPABILITY_PATH_LENGTH = 1 << 7,
    VG_PATH_CAPABILITY_POINT_ALONG_PATH = 1 << 8,
    VG_PATH_CAPABILITY_TANGENT_ALONG_PATH = 1 << 9,
    VG_PATH_CAPABILITY_PATH_BOUNDS = 1 << 10,
    VG_PATH_CAPABILITY_PATH_TRANSFORMED_BOUNDS = 1 << 11,
    // The twelve bits from 0 to 11, or 4095. A new capability bit would need a larger shift here.
    VG_PATH_CAPABILITY_ALL = (1 << 12) - 1,
};

enum VGPathParamType {
    // The names below count on from this value, so their order fixes their numbers, up to 0x1605
    // for VG_PATH_NUM_COORDS.
    VG_PATH_FORMAT = 0x1600,
    VG_PATH_DATATYPE,
    VG_PATH_SCALE,
    VG_PATH_BIAS,
    VG_PATH_NUM_SEGMENTS,
    VG_PATH_NUM_COORDS,
};

enum VGCapStyle { VG_CAP_BUTT = 0x1700, VG_CAP_ROUND, VG_CAP_SQUARE };
enum VGJoinStyle { VG_JOIN_MITER = 0x1800, VG_JOIN_ROUND, VG_JOIN_BEVEL };
enum VGFillRule { VG_EVEN_ODD = 0x1900, VG_NON_ZERO };
// These are bits, so both can be asked for at once as 3. Their OR is an int and needs a cast to
// become a VGPaintMode again.
enum VGPaintMode { VG_STROKE_PATH = 1, VG_FILL_PATH = 2 };

}  // namespace VGEnums
}  // namespace VG
