// An XML element as plain data that remembers where it was written, so that every complaint about a template can
// name its file and line.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads "file:line: what is wrong".
struct MarkupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Markup {
    struct Attribute {
        std::string name;
        std::string value;
    };

    std::string name;
    std::vector<Attribute> attributes;
    std::string text;
    std::vector<Markup> children;
    std::string file;
    int line = 0;

    // The root element of a document.
    static Markup Parse(std::string_view xml, const std::string& file);

    const std::string* Find(std::string_view attribute) const;
    const std::string& Require(std::string_view attribute) const;
    void Set(std::string_view attribute, std::string value);
    void Remove(std::string_view attribute);

    [[noreturn]] void Fail(std::string_view reason) const;

    // Runs the action and lays any exception from it at this element's door.
    template <class Action>
    void Blame(Action&& action) const {
        try {
            action();
        } catch (const MarkupError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }
};

}  // namespace engine
