/*
 * Turns XML text into a tree of Markup elements and offers the lookups and edits that work on it.
 * Parse lets pugixml build its document, then Reader copies that into plain data and adds a line
 * number to each element. Errors go through Fail, which puts the file and line in front; where
 * there is no element yet, a temporary one carries the place.
 */
#include "engine/assets/markup.h"

#include <pugixml.hpp>

#include "engine/base/strings.h"

namespace engine {
namespace {

constexpr int kDeepestNesting = 64;
constexpr size_t kMostAttributes = 256;

class Reader {
public:
    Reader(std::string_view xml, const std::string& file) : m_Xml(xml), m_File(file) {}

    // Offsets are asked for in rising order, so the text is counted through only once.
    int LineAt(ptrdiff_t offset) {
        // An offset that is negative or lies before the counted part gives the line reached so
        // far, since the count cannot go back.
        const size_t end = std::clamp<size_t>(std::max<ptrdiff_t>(offset, 0), m_Counted, m_Xml.size());
        m_Line += static_cast<int>(std::count(m_Xml.begin() + m_Counted, m_Xml.begin() + end, '\n'));
        m_Counted = end;
        return m_Line;
    }

    Markup Read(pugi::xml_node node, int depth) {
        // The line is taken before the children are read, which keeps the offsets rising as LineAt
        // needs.
        Markup element{.name = node.name(), .file = m_File, .line = LineAt(node.offset_debug())};
        if (depth > kDeepestNesting) element.Fail("elements are nested too deeply");
        for (const pugi::xml_attribute attribute : node.attributes()) {
            // Checked before adding, so 256 attributes pass and the next one fails. This also
            // bounds the search for duplicates below, which goes through all earlier attributes.
            if (element.attributes.size() == kMostAttributes) element.Fail("there are too many attributes");
            if (element.Find(attribute.name())) element.Fail(fmt::format("\"{}\" is set twice", attribute.name()));
            element.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node child : node.children()) {
            if (child.type() == pugi::node_element) {
                element.children.push_back(Read(child, depth + 1));
            } else {
                // With the default parse options comments and processing instructions are dropped,
                // so this is text or CDATA. Pieces on both sides of a child element end up in one
                // string.
                element.text += child.value();
            }
        }
        // Text may be folded and indented like the markup around it.
        element.text = fmt::format("{}", fmt::join(SplitWords(element.text), " "));
        return element;
    }

private:
    std::string_view m_Xml;
    const std::string& m_File;
    size_t m_Counted = 0;
    int m_Line = 1;
};

}  // namespace

Markup Markup::Parse(std::string_view xml, const std::string& file) {
    Reader reader(xml, file);
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) Markup{.file = file, .line = reader.LineAt(result.offset)}.Fail(result.description());
    Markup root = reader.Read(document.document_element(), 0);
    // Asked only after the whole root has been read, so this offset is again beyond those before
    // it.
    if (const pugi::xml_node second = document.document_element().next_sibling())
        Markup{.file = file, .line = reader.LineAt(second.offset_debug())}.Fail("a file has exactly one root");
    return root;
}

// The pointer leads into the attribute list and does not outlast a Set or Remove.
const std::string* Markup::Find(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? nullptr : &found->value;
}

const std::string& Markup::Require(std::string_view attribute) const {
    if (const std::string* value = Find(attribute)) return *value;
    Fail(fmt::format("<{}> needs \"{}\"", name, attribute));
}

void Markup::Set(std::string_view attribute, std::string value) {
    // Removing first keeps names unique, and a replaced attribute moves to the end of the list.
    // The name must not be a view into this element's own attributes, as it is used again after
    // the removal.
    Remove(attribute);
    attributes.push_back({std::string(attribute), std::move(value)});
}

void Markup::Remove(std::string_view attribute) {
    std::erase_if(attributes, [attribute](const Attribute& entry) { return entry.name == attribute; });
}

void Markup::Fail(std::string_view reason) const {
    throw MarkupError(fmt::format("{}:{}: {}", file, line, reason));
}

}  // namespace engine
