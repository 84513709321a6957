// Breaks a text into lines and places its characters.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace engine {

class Font;

struct TextStyle {
    float fontSize = 40;
    // These three are in ems. A paragraph ends at a line feed.
    float lineHeight = 1.25f;
    float paragraphSpacing = 0;
    float letterSpacing = 0;
    // Obeys <color=...> and <size=...>, and hides <b>, <i> and <material=...>, for which there is only one face.
    bool rich = false;
};

struct TextLayout {
    struct Character {
        char32_t code = 0;
        // False for blanks, line breaks and the characters of tags.
        bool drawn = false;
        uint32_t glyph = 0;
        float fontSize = 0;
        std::optional<Color> color;
        // From the start of its line.
        float x = 0;
        float advance = 0;
        // Towards the next character: kerning and letter spacing.
        float gap = 0;
    };
    struct Line {
        size_t first = 0, end = 0;
        float width = 0;
        // Below the top of the text.
        float baseline = 0;
    };

    // One for each character of the text, in order.
    std::vector<Character> characters;
    std::vector<Line> lines;
    Vec2 size{0};
    // A word was too long for a line of its own.
    bool brokeWord = false;

    // `zoom` multiplies every font size. Lines wrap at `width`, which may be infinite.
    static TextLayout Make(Font& font, std::u32string_view text, const TextStyle& style, float width, float zoom = 1);
};

}  // namespace engine
