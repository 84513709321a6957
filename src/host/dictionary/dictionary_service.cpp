/*
 * Answers requests for a word's definitions, for the address of its sound and for the sound
 * itself. Answer checks the path and chooses; Define reads WordNet, which is opened at the first
 * need, and Pronounce has the speaker make an MP3. The sound's address leads back to this same
 * service.
 */
#include "host/dictionary/dictionary_service.h"

#include <algorithm>
#include <ranges>

#include <nlohmann/json.hpp>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace host {
namespace {

constexpr char kAttribution[] = "From WordNet 3.0, © 2006 Princeton University";
constexpr char kSoundName[] = "sound.mp3";
constexpr size_t kLongestWord = 32;
// A common word has dozens of senses; the first few of each reading are what a player wants.
constexpr size_t kSensesOfAReading = 3;

// Capitals fail here, so Answer lowers the path first: "Cat" passes as "cat", while "don't" is
// turned down.
bool IsWord(std::string_view text) {
    return !text.empty() && text.size() <= kLongestWord &&
           std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

}  // namespace

Reply DictionaryService::Answer(std::string_view path, const std::string& serverAddress) {
    // The path must begin with kPath, as substr throws for a shorter one. What follows has to be
    // two parts, such as "cat/definitions"; anything else gets the default Reply.
    const std::vector<std::string> parts = engine::Split(engine::ToLower(path.substr(kPath.size())), '/');
    if (parts.size() != 2 || !IsWord(parts[0])) return {};
    const std::string& word = parts[0];
    if (parts[1] == "definitions") return Define(word);
    if (parts[1] == kSoundName) return Pronounce(word);
    if (parts[1] != "audio") return {};
    // No speech is made yet. That happens when the game fetches this address, so a missing voice
    // shows only then, as kUnavailable.
    const nlohmann::json sound{{"fileUrl", fmt::format("{}{}{}/{}", serverAddress, kPath, word, kSoundName)}};
    return Reply::Json(nlohmann::json::array({sound}).dump());
}

Reply DictionaryService::Define(const std::string& word) {
    if (!GetWordNet().IsAvailable()) return {Reply::kUnavailable};
    auto definitions = nlohmann::json::array();
    // A word that WordNet lacks gives an empty array, unlike a missing WordNet, which gives
    // kUnavailable. For an inflected word the base form leads the text: "mice" found under "mouse"
    // starts with " mouse: ".
    for (const WordNet::Entry& entry : GetWordNet().Define(word)) {
        // The game sets the text right after the part of speech, hence the blank.
        const std::string lead = entry.baseForm == word ? " " : fmt::format(" {}: ", entry.baseForm);
        // The limit holds for each entry, so a word with two entries can give six definitions.
        for (const std::string& gloss : entry.glosses | std::views::take(kSensesOfAReading)) {
            definitions.push_back({{"partOfSpeech", NameOf(entry.partOfSpeech)},
                                   {"text", lead + gloss},
                                   {"attributionText", kAttribution}});
        }
    }
    return Reply::Json(definitions.dump());
}

Reply DictionaryService::Pronounce(const std::string& word) {
    std::optional<std::string> mp3 = m_Speaker.SayAsMp3(word);
    return mp3 ? Reply{Reply::kOk, "audio/mpeg", std::move(*mp3)} : Reply{Reply::kUnavailable};
}

const WordNet& DictionaryService::GetWordNet() {
    // Requests that arrive together wait here while one of them opens the folder. A failed opening
    // is warned of once and not tried again in this run.
    std::call_once(m_Opened, [this] {
        if (m_WordNet.emplace(m_WordNetFolder).IsAvailable()) return;
        engine::log::Warning("The dictionary has no definitions: there is no WordNet in {} (package wordnet-base)",
                             m_WordNetFolder.string());
    });
    return *m_WordNet;
}

}  // namespace host
