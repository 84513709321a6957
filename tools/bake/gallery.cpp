/*
 * Turns a picture into an SVG that stands on its own, by replacing each reference to another
 * picture with a copy of it. Compose parses the picture and walks its elements, Inline puts in the
 * copy that Add has stored, and the walk goes on inside that copy. One running count numbers the
 * copies, which keeps their ids apart and tells Compose whether the text has changed. Pictures
 * must be added before another that refers to them is composed.
 */
#include "bake/gallery.h"

#include <algorithm>
#include <iterator>
#include <sstream>

#include <fmt/format.h>

namespace bake {
namespace {

// References at depths 0 to 7 are followed and one at depth 8 throws. That ends a picture that
// draws itself, directly or through others.
constexpr int kMaxDepth = 8;

struct Size {
    double width;
    double height;
};

// Empty when the text holds anything but numbers.
template <class Number>
std::vector<Number> ParseNumbers(const char* text) {
    std::istringstream stream(text);
    std::vector<Number> numbers{std::istream_iterator<Number>(stream), {}};
    // Reading stops at the end or at the first thing that is not a number. "1 2" reaches the end
    // and gives both, while "1,2" stops at the comma and gives none, as does "1.5" read as whole
    // numbers.
    return stream.eof() ? numbers : std::vector<Number>{};
}

Size SizeOf(pugi::xml_node root) {
    // A missing attribute reads as 0, which leads to the viewBox: "0 0 64 32" gives 64 by 32.
    const Size size{root.attribute("width").as_double(), root.attribute("height").as_double()};
    if (size.width > 0 && size.height > 0) return size;
    const auto box = ParseNumbers<double>(root.attribute("viewBox").value());
    if (box.size() != 4) throw std::runtime_error("<svg> needs a width and a height, or a viewBox");
    return {box[2], box[3]};
}

std::array<int, 4> ParseBorder(const char* text, Size size) {
    auto sides = ParseNumbers<int>(text);
    if (sides.size() == 1) sides.resize(4, sides.front());
    // The count is tested first because the minimum of an empty list is undefined.
    if (sides.size() != 4 || std::ranges::min(sides) < 0) {
        throw std::runtime_error(fmt::format("data-border=\"{}\" must be one or four whole numbers", text));
    }
    // The first and third sides share the width, the second and fourth the height. A single 8
    // stands for 8 8 8 8 and needs a picture of at least 16 by 16.
    if (sides[0] + sides[2] > size.width || sides[1] + sides[3] > size.height) {
        throw std::runtime_error(fmt::format("data-border=\"{}\" is larger than the picture", text));
    }
    return {sides[0], sides[1], sides[2], sides[3]};
}

// Keeps the ids of an inlined picture apart from those of its host.
std::string PrefixIds(std::string svg, std::string_view prefix) {
    // Definitions and references get the same prefix, so they still match: id="a" becomes
    // id="p1-a" and url(#a) becomes url(#p1-a). The space before id leaves names such as data-id
    // alone.
    for (const std::string_view lead : {" id=\"", "href=\"#", "url(#"}) {
        for (size_t at = svg.find(lead); at != std::string::npos; at = svg.find(lead, at + lead.size())) {
            svg.insert(at + lead.size(), prefix);
        }
    }
    return svg;
}

void SetAttribute(pugi::xml_node node, const char* name, const char* value) {
    // Removing it first avoids a second attribute of the same name, which XML forbids.
    node.remove_attribute(name);
    node.append_attribute(name) = value;
}

}  // namespace

void Gallery::Add(const std::string& resourcePath, const Picture& picture) {
    m_Svgs[resourcePath] = picture.svg;
}

Drawing Gallery::Compose(const Picture& picture) const {
    try {
        const pugi::xml_document document = ParseXml(picture.svg);
        const pugi::xml_node root = document.document_element();
        int count = 0;
        InlinePictures(root, 0, count);
        const Size size = SizeOf(root);
        // If nothing was inlined, the source text is passed on as it is and not written out again.
        Drawing drawing{count > 0 ? ToText(root) : picture.svg, std::max(size.width, size.height)};
        if (const auto border = root.attribute("data-border")) drawing.border = ParseBorder(border.value(), size);
        return drawing;
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}: {}", picture.source.string(), picture.name, error.what()));
    }
}

void Gallery::InlinePictures(pugi::xml_node parent, int depth, int& count) const {
    for (const pugi::xml_node child : parent.children()) {
        if (std::string_view(child.name()) == "picture") {
            // Changes only this child and what is below it, so the loop over its siblings stays
            // valid.
            Inline(child, depth, count);
        } else {
            InlinePictures(child, depth, count);
        }
    }
}

// The reference becomes a group, which keeps its transform, opacity and filter, around a nested <svg>.
void Gallery::Inline(pugi::xml_node reference, int depth, int& count) const {
    const std::string path = reference.attribute("src").value();
    const auto found = m_Svgs.find(path);
    if (found == m_Svgs.end()) throw std::runtime_error(fmt::format("unknown picture \"{}\"", path));
    if (depth == kMaxDepth) throw std::runtime_error(fmt::format("picture \"{}\" draws itself", path));

    // The stored text is as it was added, with its own references still in it; the last line of
    // this method resolves them.
    const pugi::xml_document document = ParseXml(PrefixIds(found->second, fmt::format("p{}-", ++count)));
    pugi::xml_node nested = reference.append_copy(document.document_element());
    // Has to come before the loop below, which may overwrite the width and height. A 64 by 32
    // picture without a viewBox, placed at 128 by 64, gets "0 0 64 32" and is therefore scaled up
    // to fill the space.
    const Size size = SizeOf(nested);
    if (!nested.attribute("viewBox")) {
        SetAttribute(nested, "viewBox", fmt::format("0 0 {} {}", size.width, size.height).c_str());
    }
    for (const char* name : {"x", "y", "width", "height", "color", "preserveAspectRatio"}) {
        if (const auto attribute = reference.attribute(name)) SetAttribute(nested, name, attribute.value());
    }
    reference.set_name("g");
    InlinePictures(nested, depth + 1, count);
}

}  // namespace bake
