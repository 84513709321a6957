// The pictures under assets/, by resource path. Any picture may draw one of them with
// <picture src="UIRes/Items/coin" x="0" y="0" width="64" height="64"/>; the gallery puts the drawing itself in
// that element's place, so it stays sharp at any size.
#pragma once

#include <array>
#include <optional>

#include "bake/svg_family.h"

namespace bake {

// A picture that needs no other file.
struct Drawing {
    std::string svg;
    double longestSide = 0;                    // in pixels
    std::optional<std::array<int, 4>> border;  // nine-slice: left, top, right, bottom
};

class Gallery {
public:
    void Add(const std::string& resourcePath, const Picture& picture);

    // Errors name the picture's file.
    Drawing Compose(const Picture& picture) const;

private:
    void InlinePictures(pugi::xml_node parent, int depth, int& count) const;
    void Inline(pugi::xml_node reference, int depth, int& count) const;

    std::map<std::string, std::string, std::less<>> m_Svgs;
};

}  // namespace bake
