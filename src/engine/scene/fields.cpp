/*
 * Turns the text of template attributes into typed values and resolves the object paths among
 * them. Fields::Set finds an entry by name and calls its parser, which leads to the ParseField
 * overload for the field's type. Text that does not fit ends in an exception, whereas an unknown
 * field name only makes Set return false. Fields::CopyFrom goes through the same entries to carry
 * values from one component to another.
 */
#include "engine/scene/fields.h"

#include "engine/assets/resources.h"
#include "engine/assets/theme.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view wanted) {
    throw std::runtime_error(fmt::format("\"{}\" is not {}", text, wanted));
}

// A missing asset is an error only if a path was given, so an empty text can leave the field null.
template <class Asset>
Asset Require(Asset asset, std::string_view path, std::string_view kind) {
    if (!asset && !path.empty()) Refuse(path, kind);
    return asset;
}

// Adds the item, or all items that the run in its braces stands for.
void ExpandRun(std::string_view item, std::vector<std::string>& items) {
    constexpr int kLongestList = 1000;
    // Each search starts where the last one stopped, and a failed one makes those after it fail
    // too, so testing `close` covers all three. In "key_{0..2}.png" they are 4, 6 and 9, which
    // gives key_0.png, key_1.png and key_2.png.
    const size_t open = item.find('{');
    const size_t dots = item.find("..", open);
    const size_t close = item.find('}', dots);
    if (close == std::string_view::npos) {
        items.emplace_back(item);
        return;
    }
    const std::string_view from = item.substr(open + 1, dots - open - 1);
    const std::string_view to = item.substr(dots + 2, close - dots - 2);
    // Numbers are tried first, so {8..10} counts 8, 9, 10. Otherwise both ends must be single
    // characters, and the run follows their character codes.
    const bool numeric = ParseInt(from) && ParseInt(to);
    if (!numeric && (from.size() != 1 || to.size() != 1)) Refuse(item, "a run of numbers or letters");
    const int64_t first = numeric ? *ParseInt(from) : from[0];
    const int64_t last = numeric ? *ParseInt(to) : to[0];
    // Checked before anything is added, and counts the items already in the list: into an empty
    // one {0..999} fits and {0..1000} does not. A run that goes backwards, such as {3..1}, adds
    // nothing.
    if (std::ssize(items) + last - first >= kLongestList) Refuse(item, "a run of sensible length");
    for (int64_t i = first; i <= last; ++i) {
        const std::string step = numeric ? std::to_string(i) : std::string(1, static_cast<char>(i));
        items.push_back(fmt::format("{}{}{}", item.substr(0, open), step, item.substr(close + 1)));
    }
}

}  // namespace

Object& BindContext::Resolve(std::string_view path) const {
    if (path.starts_with('/')) return root.Find(path);
    if (!path.starts_with('#')) return object.Find(path);
    // For "#lid/hinge" this is 4: the name is "lid", and "/hinge" is looked up from the object
    // found. Without a slash, the minimum turns npos into the length and the rest is empty.
    const size_t nameEnd = std::min(path.find('/'), path.size());
    for (Object* scope = &object; scope; scope = scope->Parent()) {
        if (Object* found = scope->TryDescendant(path.substr(1, nameEnd - 1))) return found->Find(path.substr(nameEnd));
    }
    Refuse(path, "an object of this template");
}

std::vector<float> ParseNumbers(std::string_view text) {
    std::vector<float> numbers;
    for (const std::string_view word : SplitWords(text)) {
        const auto number = ParseFloat(word);
        if (!number || !std::isfinite(*number)) Refuse(word, "a number");
        numbers.push_back(*number);
    }
    return numbers;
}

std::vector<std::string> ParseList(std::string_view text) {
    std::vector<std::string> items;
    if (Trim(text).empty()) return items;
    for (const std::string& item : Split(text, ',')) ExpandRun(Trim(item), items);
    return items;
}

// The result is the position in `names`. Enumeration fields cast it straight to their type, so
// their names must follow the values, counted from 0.
size_t ParseChoice(std::string_view text, std::span<const std::string_view> names) {
    const auto found = std::ranges::find(names, text);
    if (found == names.end()) Refuse(text, fmt::format("one of {}", fmt::join(names, ", ")));
    return found - names.begin();
}

void ParseField(bool& field, std::string_view text, const BindContext&) {
    field = ParseChoice(text, std::to_array<std::string_view>({"false", "true"})) == 1;
}

void ParseField(int& field, std::string_view text, const BindContext&) {
    const auto number = ParseInt(text);
    if (!number) Refuse(text, "a whole number");
    field = *number;
}

void ParseField(float& field, std::string_view text, const BindContext&) {
    // Spelled out, so that no arithmetic accident in a template passes for "not set" or "all of it".
    if (text == "unset" || text == "infinite") {
        field = text == "unset" ? NAN : INFINITY;
        return;
    }
    const auto numbers = ParseNumbers(text);
    if (numbers.size() != 1) Refuse(text, "a number");
    field = numbers[0];
}

void ParseField(std::string& field, std::string_view text, const BindContext&) {
    field = text;
}

void ParseField(Vec2& field, std::string_view text, const BindContext&) {
    const auto numbers = ParseNumbers(text);
    if (numbers.empty() || numbers.size() > 2) Refuse(text, "one or two numbers");
    // A single number is both front and back: "4" gives (4, 4).
    field = {numbers.front(), numbers.back()};
}

void ParseField(Insets& field, std::string_view text, const BindContext&) {
    const auto numbers = ParseNumbers(text);
    const size_t count = numbers.size();
    if (count != 1 && count != 2 && count != 4) Refuse(text, "one, two or four numbers");
    // The remainder repeats a short list: "5" gives 5, 5, 5, 5 and "1 2" gives 1, 2, 1, 2.
    field = {numbers[0], numbers[1 % count], numbers[2 % count], numbers[3 % count]};
}

void ParseField(Color& field, std::string_view text, const BindContext& context) {
    const auto color = context.resources.GetTheme().FindColor(text);
    if (!color) Refuse(text, "a colour");
    field = *color;
}

void ParseField(Color32& field, std::string_view text, const BindContext& context) {
    Color color;
    ParseField(color, text, context);
    field = color.ToBytes();
}

void ParseField(SpritePtr& field, std::string_view text, const BindContext& context) {
    field = Require(context.resources.FindSprite(text), text, "a sprite");
}

void ParseField(TemplatePtr& field, std::string_view text, const BindContext& context) {
    field = Require(context.resources.FindTemplate(text), text, "a template");
}

void ParseField(TextAssetPtr& field, std::string_view text, const BindContext& context) {
    field = Require(context.resources.FindText(text), text, "a text resource");
}

bool Fields::Set(std::string_view name, std::string_view text, const BindContext& context) const {
    const auto entry = std::ranges::find(m_Entries, name, &Entry::name);
    // Entries made by Copied have an empty name and no parser, so an empty name can find one of
    // them; it counts as unknown.
    if (entry == m_Entries.end() || !entry->parse) return false;
    entry->parse(entry->field, text, context);
    return true;
}

void Fields::CopyFrom(const Fields& source, const CopyMap& copies) const {
    // Entries are paired by position and their types are not checked, so Bind has to list the same
    // fields in the same order for both components. Were it to skip a field in some states, the
    // copy would read one type as another.
    for (size_t i = 0; i < m_Entries.size(); ++i)
        m_Entries[i].copy(m_Entries[i].field, source.m_Entries[i].field, copies);
}

}  // namespace engine
