// Reads an SVG source and fills in its {{placeholders}}. A source whose <metadata> lists variants is a family: it
// yields one picture for each variant and none of its own. assets/UIRes/README.md describes the format.
#pragma once

#include <map>
#include <vector>

#include <pugixml.hpp>

#include "bake/files.h"

namespace bake {

// The text that stands for each placeholder name.
using Values = std::map<std::string, std::string, std::less<>>;

struct Picture {
    fs::path source;
    std::string name;
    std::string svg;
};

Values ReadThemeColours(const fs::path& themeFile);

// Errors name the file.
std::vector<Picture> ReadPictures(const fs::path& source, const Values& colours);

// Throws with the line and the reason when the text is not well-formed.
pugi::xml_document ParseXml(std::string_view text);
std::string ToText(pugi::xml_node node);

}  // namespace bake
