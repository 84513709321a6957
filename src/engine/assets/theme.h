// The named colours and styles of theme.xml. A style is a set of attributes that an element takes where it has
// none of its own; it may build on an earlier style.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/assets/markup.h"
#include "engine/base/color.h"

namespace engine {

class Theme {
public:
    Theme() = default;
    explicit Theme(const Markup& root);

    // A name or hex digits, optionally followed by an opacity: "gold", "#FFC23D", "ink/0.6".
    std::optional<Color> FindColor(std::string_view text) const;
    // Replaces the element's "style" attribute by what it stands for.
    void ApplyStyle(Markup& element) const;

private:
    std::map<std::string, Color, std::less<>> m_Colors;
    std::map<std::string, Markup, std::less<>> m_Styles;
};

}  // namespace engine
