/*
 * Expands a template into a single tree with its parameters, conditions, repeats, slots and
 * includes worked out. ExpandFile gives each file a Scope made from the include that asks for it,
 * and Expand walks the file's elements, calling ExpandFile again for nested includes. What the
 * include has left over is then laid on the file's root. The source markup is only read; the
 * results are copies. One Expander serves a whole expansion, so its depth, step and byte counts
 * run on through all nested files.
 */
#include "engine/assets/markup_expander.h"

#include "engine/assets/resources.h"
#include "engine/assets/theme.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

// Templates also come from downloaded bundles, which must not be able to exhaust the stack or the memory.
constexpr int kDeepestNesting = 128;
// Both are totals for one call of ExpandTemplate, nested files included, and not limits for each
// file.
constexpr int kMostSteps = 500'000;
constexpr size_t kMostBytes = 32 << 20;

// What one file is expanded with. The unnamed slot has the empty name.
struct Scope {
    std::map<std::string, std::string, std::less<>> parameters;
    std::map<std::string, std::vector<Markup>> fills;
};

void Append(std::vector<Markup>& to, std::vector<Markup> from) {
    std::ranges::move(from, std::back_inserter(to));
}

class Expander {
public:
    explicit Expander(Resources& resources) : m_Resources(resources) {}

    // `include` has its own attributes and children worked out already.
    Markup ExpandFile(std::string_view path, Markup include) {
        const Markup* file = m_Resources.FindMarkup(path);
        if (!file) include.Fail(fmt::format("there is no template \"{}\"", path));

        Scope scope;
        // Parameters are taken out of the include first, so the attributes that remain are those
        // meant for the root.
        TakeParameters(*file, include, scope);
        std::vector<Markup> components = TakeFills(include, scope);
        std::vector<Markup> roots;
        Expand(*file, scope, roots);
        // A condition on the root can leave none, and a repeat can leave several.
        if (roots.size() != 1) file->Fail("a template has exactly one root");

        Markup& root = roots.front();
        // Expand has already styled the root. Whatever attributes the include has after its own
        // styling take precedence in the loop below.
        m_Resources.GetTheme().ApplyStyle(include);
        // A faulty attribute of the root may now have been written in either place.
        if (!include.attributes.empty()) root.file = fmt::format("{}:{}: {}", include.file, include.line, root.file);
        // The name grows with each level, as in "a.xml:3: b.xml", so its length counts towards the
        // limit.
        Spend(root, root.file.size());
        for (Markup::Attribute& attribute : include.attributes) root.Set(attribute.name, std::move(attribute.value));
        if (!include.text.empty()) root.text = include.text;
        Append(root.children, std::move(components));
        // Slots have taken their fills out by now. Unnamed content that found no slot becomes
        // children of the root, while a named fill left here is an error in the include.
        for (auto& [slot, content] : scope.fills) {
            if (!slot.empty()) include.Fail(fmt::format("\"{}\" has no slot \"{}\"", path, slot));
            Append(root.children, std::move(content));
        }
        // Measured only now, when the fills are in place. An outer include walks this tree again,
        // and each walk costs steps.
        LimitDepth(root, 0);
        // The root is a reference into the list, so without the move the whole tree would be
        // copied.
        return std::move(root);
    }

private:
    static void TakeParameters(const Markup& file, Markup& include, Scope& scope) {
        for (const Markup& child : file.children) {
            if (child.name != "param") continue;
            const std::string& name = child.Require("name");
            // The include's value goes before the default. Either is taken as it stands, with no
            // parameters replaced in it.
            const std::string* value = include.Find(name) ? include.Find(name) : child.Find("default");
            if (!value) include.Fail(fmt::format("{} needs \"{}\"", file.file, name));
            scope.parameters[name] = *value;
            // Comes after the copy above, because the value may point into this very attribute.
            include.Remove(name);
        }
    }

    // Sorts the include's children into slots, and returns the components, which go to the included root.
    static std::vector<Markup> TakeFills(Markup& include, Scope& scope) {
        std::vector<Markup> components;
        for (Markup& child : include.children) {
            if (child.name == "fill") {
                // Several fills for one slot are joined in the order in which they are written.
                Append(scope.fills[child.Require("slot")], std::move(child.children));
            } else {
                (IsComponentElement(child) ? components : scope.fills[""]).push_back(std::move(child));
            }
        }
        return components;
    }

    std::string Substitute(const Markup& where, std::string_view text, const Scope& scope) {
        std::string result;
        // With i as 3, "item_${i}.png" adds "item_" and "3" and goes on with ".png". Inserted
        // values are not searched again, so a value cannot bring in further parameters.
        for (size_t open; (open = text.find("${")) != std::string_view::npos;) {
            const size_t close = text.find('}', open);
            // Without a closing brace this merely looks up the rest of the text; the check below
            // fails in either case.
            const auto parameter = scope.parameters.find(text.substr(open + 2, close - open - 2));
            if (close == std::string_view::npos || parameter == scope.parameters.end()) {
                where.Fail(fmt::format("unknown parameter in \"{}\"", text));
            }
            // Paid before appending, so the limit stops the growth before the memory is used.
            Spend(where, parameter->second.size());
            result.append(text.substr(0, open)).append(parameter->second);
            text.remove_prefix(close + 1);
        }
        Spend(where, text.size());
        return result.append(text);
    }

    void Spend(const Markup& where, size_t bytes) {
        m_Bytes += bytes;
        // Each call is a step even with no bytes, which also bounds work that produces no text.
        if (++m_Steps > kMostSteps || m_Bytes > kMostBytes) where.Fail("the template is too large");
    }

    // Slots can make a tree far deeper than any of its files.
    void LimitDepth(const Markup& element, int depth) {
        if (depth > kDeepestNesting) element.Fail("elements are nested too deeply");
        Spend(element, 0);
        for (const Markup& child : element.children) LimitDepth(child, depth + 1);
    }

    static bool TakeCondition(Markup& element) {
        // Any text except an empty one and "false" holds, so "0" does too.
        const auto holds = [](const std::string& value) { return !value.empty() && value != "false"; };
        const std::string* when = element.Find("if");
        const std::string* unless = element.Find("unless");
        const bool wanted = (!when || holds(*when)) && (!unless || !holds(*unless));
        // The conditions have done their work and must not reach the finished element.
        element.Remove("if");
        element.Remove("unless");
        return wanted;
    }

    void ExpandChildren(const Markup& source, Scope& scope, std::vector<Markup>& out) {
        for (const Markup& child : source.children) Expand(child, scope, out);
    }

    void Expand(const Markup& source, Scope& scope, std::vector<Markup>& out) {
        if (source.name == "param") return;
        Spend(source, source.name.size() + source.file.size());
        Markup element{.name = source.name, .file = source.file, .line = source.line};
        for (const auto& [name, value] : source.attributes) {
            // Not checked here, but the Spend within Substitute follows at once and sees the new
            // total.
            m_Bytes += name.size();
            element.attributes.push_back({name, Substitute(source, value, scope)});
        }
        element.text = Substitute(source, source.text, scope);
        // Conditions are judged after substitution, so they can depend on parameters. Returning
        // before the children and includes are expanded is what lets a template that includes
        // itself come to an end.
        if (!TakeCondition(element)) return;

        // The depth runs on through nested files, so a template that includes itself without end
        // is stopped here.
        if (++m_Depth > kDeepestNesting) source.Fail("includes are nested too deeply");
        if (element.name == "slot") {
            // Extracting uses a fill up: a second slot of the same name, or the same slot in a
            // later pass of a repeat, shows its own children instead.
            const auto fill = scope.fills.extract(element.Find("name") ? element.Require("name") : "");
            fill ? Append(out, std::move(fill.mapped())) : ExpandChildren(source, scope, out);
        } else if (element.name == "repeat") {
            Repeat(source, element, scope, out);
        } else if (element.name == "include") {
            // The children belong to the file that wrote the include, so they are expanded with
            // its parameters before the included file gets a scope of its own.
            ExpandChildren(source, scope, element.children);
            const std::string path = element.Require("src");
            // Otherwise the path would be laid on the included root as an attribute.
            element.Remove("src");
            out.push_back(ExpandFile(path, std::move(element)));
        } else {
            ExpandChildren(source, scope, element.children);
            m_Resources.GetTheme().ApplyStyle(element);
            out.push_back(std::move(element));
        }
        --m_Depth;
    }

    void Repeat(const Markup& source, const Markup& repeat, Scope& scope, std::vector<Markup>& out) {
        const auto from = ParseInt(repeat.Require("from"));
        const auto to = ParseInt(repeat.Require("to"));
        if (!from || !to) repeat.Fail("\"from\" and \"to\" are whole numbers");
        // Both ends are included: 1 to 3 gives three passes, 3 to 1 gives none.
        for (int64_t i = *from; i <= *to; ++i) {
            // Even an empty body costs a step, so a huge range runs into the limit.
            Spend(repeat, 0);
            // The variable replaces a parameter of the same name and keeps its last value after
            // the loop.
            scope.parameters[repeat.Require("var")] = std::to_string(i);
            // The children come from the unexpanded source, so the variable is filled in anew in
            // each pass.
            ExpandChildren(source, scope, out);
        }
    }

    Resources& m_Resources;
    int m_Depth = 0;
    int m_Steps = 0;
    size_t m_Bytes = 0;
};

}  // namespace

Markup ExpandTemplate(Resources& resources, std::string_view path) {
    // The outermost file is treated as if an include had asked for it. Having no attributes, it
    // cannot supply parameters, so those of this file need defaults.
    return Expander(resources).ExpandFile(path, {.name = "include", .file = std::string(path) + ".xml", .line = 1});
}

}  // namespace engine
