/*
 * Turns an SVG source into finished pictures. ReadPictures parses the file, separates <metadata>
 * from the drawing and turns the rest back into text; FillIn then replaces the placeholders in
 * that text, once for each variant or once in all. The colours from ReadThemeColours are the base
 * values, which VariantValues copies and extends for each variant. Errors from parsing and filling
 * in pass through NamingTheFile, which puts the path in front.
 */
#include "bake/svg_family.h"

#include <algorithm>

#include <fmt/format.h>

namespace bake {
namespace {

constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";
constexpr int kMaxReplacements = 100'000;  // only a value that names itself gets this far

// Numeric references such as &#38; for an ampersand suit both element text and the double-quoted
// attributes that ToText writes. Braces stay as they are, so a value can still hold placeholders.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool special = c == '&' || c == '<' || c == '"';
        escaped += special ? fmt::format("&#{};", int{c}) : std::string(1, c);
    }
    return escaped;
}

// Works from the inside out and reads its own results, so that a value may hold placeholders and {{{{hue}}_dark}}
// gives a shade of the colour that `hue` names.
std::string FillIn(std::string text, const Values& values) {
    int replacements = 0;
    // The first closing mark is paired with the nearest opening mark before it, which makes an
    // innermost pair. If `hue` is "red", {{{{hue}}_dark}} becomes {{red_dark}}, and the next turn
    // looks up `red_dark`.
    for (size_t close = text.find(kClose); close != std::string::npos;) {
        const size_t open = text.rfind(kOpen, close);
        if (open == std::string::npos) {
            // A closing mark without an opening one is ordinary text and stays.
            close = text.find(kClose, close + 1);
            continue;
        }
        const std::string name = text.substr(open + kOpen.size(), close - open - kOpen.size());
        const auto value = values.find(name);
        if (value == values.end()) throw std::runtime_error("unknown placeholder {{" + name + "}}");
        if (++replacements > kMaxReplacements) throw std::runtime_error("placeholder {{" + name + "}} names itself");
        text.replace(open, close + kClose.size() - open, value->second);
        // Continues at the start of the inserted value, not after it; otherwise placeholders
        // inside the value would be left unfilled.
        close = text.find(kClose, open);
    }
    return text;
}

// A variant's own attributes win over those of <metadata>, and those over the theme's colours.
Values VariantValues(pugi::xml_node variant, Values values) {
    for (const pugi::xml_node node : {variant.parent(), variant}) {
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // The parser has already decoded the attribute, so its special characters must be
            // escaped again before they go back into SVG text.
            values[attribute.name()] = Escape(attribute.value());
        }
    }
    std::string& content = values["content"];
    // The children are markup and go in unescaped. They are appended, so an attribute or colour
    // called `content` comes before them.
    for (const pugi::xml_node child : variant.children()) content += ToText(child);
    return values;
}

std::vector<Picture> Expand(const fs::path& source, const Values& colours) {
    const pugi::xml_document document = ParseXml(ReadFile(source));
    pugi::xml_node root = document.child("svg");
    if (!root) throw std::runtime_error("the root element is not <svg>");

    // Without the list of variants in its text, a picture stays cached while its siblings are edited.
    pugi::xml_document family;
    // The copy must be taken before the original is removed, since removal destroys the node.
    // Without <metadata> the copy is a null node, which has no variants, and the source counts as
    // a single picture.
    const pugi::xml_node metadata = family.append_copy(root.child("metadata"));
    root.remove_child("metadata");
    const std::string text = ToText(root);
    // A single picture takes the file's stem as its name and is filled from the theme's colours
    // alone; attributes of its <metadata> are not used.
    if (!metadata.child("variant")) return {{source, source.stem().string(), FillIn(text, colours)}};

    std::vector<Picture> pictures;
    for (const pugi::xml_node variant : metadata.children("variant")) {
        const std::string name = variant.attribute("name").value();
        if (name.empty() || name.find('/') != std::string::npos) {
            throw std::runtime_error(fmt::format("a variant's name must be a file name, not \"{}\"", name));
        }
        pictures.push_back({source, name, FillIn(text, VariantValues(variant, colours))});
    }
    return pictures;
}

template <class Read>
auto NamingTheFile(const fs::path& file, Read read) {
    try {
        return read();
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

}  // namespace

Values ReadThemeColours(const fs::path& themeFile) {
    const pugi::xml_document theme = NamingTheFile(themeFile, [&] { return ParseXml(ReadFile(themeFile)); });
    Values colours;
    for (const pugi::xml_node colour : theme.child("theme").children("color")) {
        colours[colour.attribute("name").value()] = colour.attribute("value").value();
    }
    return colours;
}

std::vector<Picture> ReadPictures(const fs::path& source, const Values& colours) {
    return NamingTheFile(source, [&] { return Expand(source, colours); });
}

pugi::xml_document ParseXml(std::string_view text) {
    pugi::xml_document document;
    if (const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size()); !result) {
        const auto line = 1 + std::ranges::count(text.substr(0, result.offset), '\n');
        throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
    }
    return document;
}

std::string ToText(pugi::xml_node node) {
    struct Writer : pugi::xml_writer {
        // pugixml may deliver the text in several pieces, so each one is appended.
        void write(const void* data, size_t size) override { text.append(static_cast<const char*>(data), size); }
        std::string text;
    } writer;
    node.print(writer, "", pugi::format_raw);
    // A member of a local object is not moved on return by itself, hence the explicit move.
    return std::move(writer.text);
}

}  // namespace bake
