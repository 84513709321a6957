/*
 * Reads a theme's entries in order and answers lookups of colours and styles. An entry can build
 * on those above it, and a repeated name replaces the earlier entry.
 */
#include "engine/assets/theme.h"

#include "engine/base/strings.h"

namespace engine {

Theme::Theme(const Markup& root) {
    // Each entry is copied, since a style is changed below before it is stored.
    for (Markup entry : root.children) {
        const std::string name = entry.Require("name");
        if (entry.name == "color") {
            const auto color = FindColor(entry.Require("value"));
            if (!color) entry.Fail("\"" + entry.Require("value") + "\" is not a colour");
            m_Colors[name] = *color;
        } else if (entry.name == "style") {
            // Without this, elements lacking a name would take the style's. ApplyStyle then merges
            // in the base style, so stored styles are already flat and one lookup is enough later.
            entry.Remove("name");
            ApplyStyle(entry);
            m_Styles[name] = std::move(entry);
        } else {
            entry.Fail("a theme holds only <color> and <style>");
        }
    }
}

std::optional<Color> Theme::FindColor(std::string_view text) const {
    if (const size_t slash = text.find('/'); slash != std::string_view::npos) {
        const auto color = FindColor(text.substr(0, slash));
        const auto opacity = ParseFloat(text.substr(slash + 1));
        return color && opacity ? std::optional(color->WithAlpha(*opacity)) : std::nullopt;
    }
    // A named colour comes before hex digits.
    const auto named = m_Colors.find(text);
    return named == m_Colors.end() ? Color::Parse(text) : named->second;
}

void Theme::ApplyStyle(Markup& element) const {
    const std::string* name = element.Find("style");
    if (!name) return;
    const auto style = m_Styles.find(*name);
    if (style == m_Styles.end()) element.Fail("the theme has no style \"" + *name + "\"");
    // The name points into the element's attributes, so it must not be used after this line.
    element.Remove("style");
    for (const Markup::Attribute& attribute : style->second.attributes) {
        if (!element.Find(attribute.name)) element.attributes.push_back(attribute);
    }
}

}  // namespace engine
