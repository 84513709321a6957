#include "app/settings.h"

#include <stdexcept>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/storage/files.h"

namespace lexivo {

Settings::Keys Settings::Bind() {
    return {
        {"services.time", &services.time},
        {"services.version", &services.version},
        {"services.content", &services.content},
        {"services.dictionary", &services.dictionary},
        {"services.dictionary_key", &services.dictionaryKey},
        {"services.privacy_policy", &services.privacyPolicy},
        {"services.terms_of_service", &services.termsOfService},
        {"services.social_page", &services.socialPage},
        {"services.ad_choices", &services.adChoices},
    };
}

namespace {

constexpr size_t kLargestFile = size_t{1} << 20;

// Messages never quote a value, which may be a secret.
[[noreturn]] void Fail(const toml::source_region& where, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}:{}: {}", where.path ? *where.path : "", where.begin.line, problem));
}

template <class T>
constexpr std::string_view kExpected = "text in quotes";
template <>
constexpr std::string_view kExpected<bool> = "true or false";
template <>
constexpr std::string_view kExpected<int> = "a whole number";
template <>
constexpr std::string_view kExpected<double> = "a number";

template <class T>
void ReadValue(const toml::node& node, const std::string& key, T& member) {
    const std::optional<T> value = node.value<T>();
    if (!value || node.is_boolean() != std::is_same_v<T, bool>)
        Fail(node.source(), fmt::format("\"{}\" must be {}", key, kExpected<T>));
    member = *value;
}

void ReadTable(const toml::table& table, const std::string& prefix, const Settings::Keys& keys) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        const auto isInside = [&key](const auto& known) { return known.first.starts_with(key + "."); };
        if (const auto known = keys.find(key); known != keys.end()) {
            std::visit([&key, &value = node](auto* member) { ReadValue(value, key, *member); }, known->second);
        } else if (std::ranges::none_of(keys, isInside)) {
            Fail(name.source(), fmt::format("there is no setting \"{}\"", key));
        } else if (const toml::table* inner = node.as_table()) {
            ReadTable(*inner, key + ".", keys);
        } else {
            Fail(name.source(), fmt::format("\"{0}\" must be a table, written [{0}]", key));
        }
    }
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file, kLargestFile);
    if (!text) throw std::runtime_error(fmt::format("{}: the settings file cannot be read", file.string()));
    return Parse(*text, file.string());
}

Settings Settings::Parse(std::string_view toml, const std::string& fileName) {
    Settings settings;
    try {
        ReadTable(toml::parse(toml, fileName), "", settings.Bind());
    } catch (const toml::parse_error& error) {
        Fail(error.source(), error.description());
    }
    return settings;
}

}  // namespace lexivo
