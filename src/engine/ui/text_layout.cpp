/*
 * Breaks a text into lines and gives every character its place. Measure first makes one entry for
 * each code point, applying tags, sizes and kerning. FillLine then sets the x of the characters of
 * one line and finds its end, and Make calls it until the text is used up, stacking the lines
 * downwards from 0. Entries keep the index they have in the input, so those of tags stay in the
 * list.
 */
#include "engine/ui/text_layout.h"

#include "engine/assets/resources.h"
#include "engine/assets/theme.h"
#include "engine/base/strings.h"
#include "engine/render/font.h"
#include "engine/services.h"

namespace engine {
namespace {

// A line is one em high, with the capitals in the middle of it.
constexpr float kAscent = (1 + Font::kCapHeight) / 2;

// The colours and sizes that rich-text tags have set so far.
class TagState {
public:
    explicit TagState(float fontSize) : m_Sizes{fontSize} {}

    float FontSize() const { return m_Sizes.back(); }
    std::optional<Color> GetColor() const { return m_Colors.back(); }

    // Obeys the tag at the start of `text` and gives its length; 0 when there is none.
    size_t Read(std::u32string_view text) {
        const size_t close = text.starts_with('<') ? text.find('>') : std::u32string_view::npos;
        // For "<b>" the bracket is at 2, so the tag is "b" and the length 3. A tag that Obey
        // refuses gives 0 and is shown as ordinary text.
        return close != std::u32string_view::npos && Obey(EncodeUtf8(text.substr(1, close - 1))) ? close + 1 : 0;
    }

private:
    bool Obey(const std::string& tag) {
        // Without an equals sign, npos + 1 wraps round to 0 and the value is the whole tag, which
        // those branches do not use.
        const std::string value = tag.substr(tag.find('=') + 1);
        if (tag.starts_with("color=")) {
            m_Colors.push_back(GetResources().GetTheme().FindColor(value));
        } else if (tag.starts_with("size=")) {
            // The size replaces the current one and does not scale it. A number that cannot be
            // read, or one below 1, counts as 1.
            m_Sizes.push_back(static_cast<float>(std::max(ParseInt(value).value_or(1), 1)));
        } else if (tag == "/color") {
            if (m_Colors.size() > 1) m_Colors.pop_back();
        } else if (tag == "/size") {
            if (m_Sizes.size() > 1) m_Sizes.pop_back();
        } else {
            // These have no effect here, but accepting them keeps them from being shown as text.
            return tag == "b" || tag == "/b" || tag == "i" || tag == "/i" || tag.starts_with("material=") ||
                   tag == "/material";
        }
        return true;
    }

    // The lowest entry of each stack is the style's own and is never popped, so back() always has
    // a value and a stray closing tag does nothing.
    std::vector<float> m_Sizes;
    std::vector<std::optional<Color>> m_Colors{std::nullopt};
};

std::vector<TextLayout::Character> Measure(Font& font, std::u32string_view text, const TextStyle& style, float zoom) {
    std::vector<TextLayout::Character> characters(text.size());
    TagState tags(style.fontSize);
    TextLayout::Character* previous = nullptr;
    for (size_t i = 0; i < text.size();) {
        if (const size_t tagLength = style.rich ? tags.Read(text.substr(i)) : 0) {
            i += tagLength;
            continue;
        }
        TextLayout::Character& character = characters[i];
        character.code = text[i++];
        // Control characters, the line break among them, keep only their code and are not looked
        // up in the font.
        if (character.code < ' ') continue;
        const Glyph& glyph = font.Find(character.code);
        character.drawn = character.code != ' ';
        character.glyph = glyph.id;
        character.fontSize = tags.FontSize() * zoom;
        character.color = tags.GetColor();
        character.advance = glyph.advance * character.fontSize;
        // Kerning needs both neighbours, so the gap is written into the earlier character once the
        // next is known. Tags in between do not interrupt the pair.
        if (previous)
            previous->gap = (font.Kerning(previous->code, character.code) + style.letterSpacing) * previous->fontSize;
        previous = &character;
    }
    return characters;
}

// Places the characters of the line that starts at `first`. A blank or line break at which it ends belongs to it.
TextLayout::Line FillLine(TextLayout& layout, size_t first, float width) {
    constexpr float kTolerance = 0.01f;
    TextLayout::Line line{.first = first, .end = first};
    std::optional<TextLayout::Line> atLastBlank;
    for (float x = 0; line.end < layout.characters.size();) {
        TextLayout::Character& character = layout.characters[line.end];
        // Blanks never start a new line. A line without anything drawn takes the character even if
        // it is too wide, so each line uses up at least one and Make comes to an end.
        if (character.drawn && line.width > 0 && x + character.advance > width + kTolerance) {
            layout.brokeWord = layout.brokeWord || !atLastBlank;
            // Goes back to the last blank. Characters after it already have an x, which the next
            // line overwrites.
            return atLastBlank.value_or(line);
        }
        ++line.end;
        character.x = x;
        if (character.code == '\n') break;
        // Copied after the end has moved on but without adding to the width. With characters 10
        // wide and a limit of 35, "ab cd" breaks at c, and the first line keeps the blank yet is
        // 20 wide.
        if (character.code == ' ' && line.width > 0) atLastBlank = line;
        if (character.drawn) line.width = x + character.advance;
        x += character.advance + character.gap;
    }
    return line;
}

}  // namespace

TextLayout TextLayout::Make(Font& font, std::u32string_view text, const TextStyle& style, float width, float zoom) {
    TextLayout layout{.characters = Measure(font, text, style, zoom)};
    float top = 0;
    for (size_t next = 0; next < text.size();) {
        Line line = FillLine(layout, next, width);
        float em = 0;
        // The largest character sets the height of the line. A line with no measured characters,
        // such as a lone line break, takes the style's size.
        for (size_t i = line.first; i < line.end; ++i) em = std::max(em, layout.characters[i].fontSize);
        if (em == 0) em = style.fontSize * zoom;
        line.baseline = top + em * kAscent;
        // The height ends at the bottom of this line, so the spacing after the last line is not
        // counted.
        layout.size = {std::max(layout.size.x, line.width), top + em};
        const bool endsParagraph = layout.characters[line.end - 1].code == '\n';
        // At an em of 20, a line height of 1.2 and a paragraph spacing of 0.5, the next line
        // starts 24 lower, or 34 after a line break.
        top += em * (style.lineHeight + (endsParagraph ? style.paragraphSpacing : 0));
        layout.lines.push_back(line);
        next = line.end;
    }
    return layout;
}

}  // namespace engine
