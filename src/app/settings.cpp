/*
 * Turns the text of a settings file into a Settings value. Load reads the file and hands its text
 * to Parse, which walks the parsed tables and writes each value through the pointers that Bind has
 * collected, so a key that the file leaves out keeps its member's default. Redeem codes must be
 * entered before Bind runs, since their keys exist only once the file has named them. The first
 * entry that cannot be accepted ends the reading with an error that tells where it stands.
 */
#include "app/settings.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>
#include <toml++/toml.h>

#include "engine/base/log.h"
#include "engine/storage/files.h"

namespace lexivo {

// The pointers lead into this very object, so the map may be used only while the object lives and
// stays in its place.
Settings::Keys Settings::Bind() {
    Keys keys{
        {"services.time", &services.time},
        {"services.version", &services.version},
        {"services.version_channel", &services.versionChannel},
        {"services.version_product_id", &services.versionProductId},
        {"services.content", &services.content},
        {"services.dictionary", &services.dictionary},
        {"services.dictionary_key", &services.dictionaryKey},
        {"services.privacy_policy", &services.privacyPolicy},
        {"services.terms_of_service", &services.termsOfService},
        {"services.social_page", &services.socialPage},
        {"services.subscription_terms", &services.subscriptionTerms},
        {"services.subscription_help", &services.subscriptionHelp},
        {"services.ad_choices", &services.adChoices},
        {"host.wordnet_folder", &host.wordNetFolder},
        {"host.store_page", &host.storePage},
        {"web_server.connections", &host.webServer.connections},
        {"web_server.idle_seconds", &host.webServer.idleSeconds},
        {"web_server.requests_per_connection", &host.webServer.requestsPerConnection},
        {"web_server.connection_seconds", &host.webServer.connectionSeconds},
        {"adverts.banner", &host.banner},
        {"adverts.full_screen", &host.fullScreenAdverts},
        {"switches.consent_required", &host.consentRequired},
        {"switches.paid_channel", &host.paidChannel},
        {"switches.news_feed", &host.newsFeed},
        {"switches.prize_slot", &host.prizeSlot},
        {"switches.developer_panel", &host.developerPanel},
        {"switches.newer_version", &host.newerVersion},
        {"ab.news_offer", &host.ab.newsOffer},
        {"ab.prize_slot_offer", &host.ab.prizeSlotOffer},
        {"ab.subscription_every_time", &host.ab.subscriptionEveryTime},
        {"ab.chapters_first", &host.ab.chaptersFirst},
        {"ab.new_subscription_style", &host.ab.newSubscriptionStyle},
    };
    // A code named SPRING adds redeem.SPRING.coins, redeem.SPRING.last_day and
    // redeem.SPRING.sold_out.
    for (auto& [code, terms] : host.redeemCodes) {
        keys["redeem." + code + ".coins"] = &terms.coins;
        keys["redeem." + code + ".last_day"] = &terms.lastDay;
        keys["redeem." + code + ".sold_out"] = &terms.soldOut;
    }
    return keys;
}

namespace {

// A double, so that dividing a size by it keeps the fraction.
constexpr double kMebibyte = 1 << 20;

// Settings of earlier versions, which a file may still name.
constexpr std::string_view kRetiredKeys[] = {"web_server.game_connections"};

// Messages never quote a value, which may be a secret.
std::string Where(const toml::source_region& where) {
    // The path is null when the text was parsed without a file name. Otherwise the result reads
    // like settings.toml:12.
    return fmt::format("{}:{}", where.path ? *where.path : "", where.begin.line);
}

[[noreturn]] void Fail(const toml::source_region& where, std::string_view problem) {
    throw std::runtime_error(fmt::format("{}: {}", Where(where), problem));
}

// The general case serves std::string. A new type in Settings::Keys needs its own wording here, or
// its errors would ask for text.
template <class T>
constexpr std::string_view kExpected = "text in quotes";
template <>
constexpr std::string_view kExpected<bool> = "true or false";
template <>
constexpr std::string_view kExpected<int> = "a whole number";
template <>
constexpr std::string_view kExpected<double> = "a number";

// The member changes only after the checks, and a number that does not fit into an int is refused
// too.
template <class T>
void ReadValue(const toml::node& node, const std::string& key, T& member) {
    const std::optional<T> value = node.value<T>();
    // value() also converts between booleans and whole numbers, so the node's own type is compared
    // as well: otherwise true would pass for the number 1, and 1 for true. A whole number still
    // serves for a double.
    if (!value || node.is_boolean() != std::is_same_v<T, bool>)
        Fail(node.source(), fmt::format("\"{}\" must be {}", key, kExpected<T>));
    member = *value;
}

// Chosen over the template for dates, being an exact match that is no template. A date with a time
// of day is another TOML type and is refused.
void ReadValue(const toml::node& node, const std::string& key, std::optional<engine::DateTime>& member) {
    const std::optional<toml::date> date = node.value<toml::date>();
    if (!date || !engine::DateTime::IsValid(date->year, date->month, date->day))
        Fail(node.source(), fmt::format("\"{}\" must be a date without quotes, such as 2027-12-31", key));
    member = engine::DateTime(date->year, date->month, date->day);
}

// Calls itself for each inner table with a longer prefix. For connections under [web_server], the
// first pass finds no key "web_server" but keys that begin with "web_server.", and the second
// finds "web_server.connections".
void ReadTable(const toml::table& table, const std::string& prefix, const Settings::Keys& keys) {
    for (const auto& [name, node] : table) {
        const std::string key = prefix + std::string(name.str());
        // The keys inside a table follow each other in the map, from the first at or after its prefix.
        const auto first = keys.lower_bound(key + ".");
        // lower_bound alone is not enough, as it stops at the next key whatever that is: "sound."
        // would land on "switches.consent_required".
        const bool isTable = first != keys.end() && first->first.starts_with(key + ".");
        if (const auto known = keys.find(key); known != keys.end()) {
            std::visit([&key, &value = node](auto* member) { ReadValue(value, key, *member); }, known->second);
        } else if (std::ranges::find(kRetiredKeys, key) != std::end(kRetiredKeys)) {
            // Only a warning, so that an older file still starts the game.
            engine::log::Warning("{}: \"{}\" no longer applies, and is left out", Where(name.source()), key);
        } else if (!isTable) {
            Fail(name.source(), fmt::format("there is no setting \"{}\"", key));
        } else if (const toml::table* inner = node.as_table()) {
            ReadTable(*inner, key + ".", keys);
        } else {
            // Reached when a table's name is given a plain value, as in web_server = 5.
            Fail(name.source(), fmt::format("\"{0}\" must be a table, written [{0}]", key));
        }
    }
}

// In tenths of a MiB, or in bytes where those would read as the limit.
std::string SizeOverTheLimit(std::uintmax_t bytes) {
    const auto tenths = [](double size) { return fmt::format("{:.1f} MiB", size / kMebibyte); };
    // The limit reads as "1.0 MiB", and so would a file of 1048577 bytes, which is therefore given
    // in bytes. One of 2097152 bytes is given as "2.0 MiB".
    return tenths(bytes) == tenths(Settings::kLargestFile) ? fmt::format("{} bytes", bytes) : tenths(bytes);
}

// Called after a failed read, to find out which of the two reasons applies.
std::string WhyUnread(const std::filesystem::path& file) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // The error is tested as well because a failed file_size returns the largest number there is,
    // which would pass for a huge file.
    if (error || size <= Settings::kLargestFile)
        return fmt::format("{}: the settings file cannot be read", file.string());
    return fmt::format("{} is {}, more than the {:g} MiB that a settings file may have", file.string(),
                       SizeOverTheLimit(size), Settings::kLargestFile / kMebibyte);
}

}  // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = engine::ReadFile(file, kLargestFile);
    // An empty result does not say why the read failed, so WhyUnread looks at the file again.
    if (!text) throw std::runtime_error(WhyUnread(file));
    return Parse(*text, file.string());
}

Settings Settings::Parse(std::string_view toml, const std::string& fileName) {
    Settings settings;
    try {
        const toml::table table = toml::parse(toml, fileName);
        // The file itself names the redeem codes, and each brings its own keys.
        if (const toml::table* codes = table["redeem"].as_table()) {
            // Even a code whose value is no table is entered. Its keys then exist, and ReadTable
            // can answer that it must be a table.
            for (const auto& [code, terms] : *codes) settings.host.redeemCodes[std::string(code.str())] = {};
        }
        ReadTable(table, "", settings.Bind());
    } catch (const toml::parse_error& error) {
        // The parser's own message lacks the file and the line. Errors thrown by ReadTable are of
        // another type and pass by this handler.
        Fail(error.source(), error.description());
    }
    return settings;
}

}  // namespace lexivo
