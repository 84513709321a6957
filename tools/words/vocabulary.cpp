/*
 * Builds the vocabulary from the SCOWL lists and picks the words common enough for boards.
 * LoadVocabulary merges the lists with the added words and leaves out the barred ones. Words that
 * the board spellings have at a small enough size are looked up in WordNet; Describe turns the
 * entries into flags, which IsStruck then reads, so it must run first. The rest keep just their
 * text and size.
 */
#include "words/vocabulary.h"

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <stdexcept>

#include <fmt/format.h>

#include "host/dictionary/word_net.h"
#include "words/text_file.h"

namespace tools {
namespace {

using host::PartOfSpeech;
using Entry = host::WordNet::Entry;
using WordSet = std::set<std::string>;

constexpr std::string_view kScowlFolder = "/usr/share/dict/scowl";
constexpr int kLargestSize = 70;
// The order matters: ReadScowl keeps the size at which it first meets a word, so the sizes must
// rise for that to be the smallest.
constexpr int kAcceptedSizes[] = {kBasicSize, kEverydaySize, kCommonSize, 40, 50, 55, 60, kLargestSize};

// Boards keep to one spelling, so that nobody has to guess which is meant; the others count as extra words.
constexpr std::string_view kBoardSpellings[] = {"english", "american"};
constexpr std::string_view kAcceptedSpellings[] = {"english",   "american",  "british",           "british_z",
                                                   "variant_1", "variant_2", "british_variant_1", "british_variant_2"};

bool IsPlain(const std::string& text) {
    return std::ssize(text) >= kShortestWord && std::ssize(text) <= kLongestWord &&
           std::ranges::all_of(text, [](char letter) { return letter >= 'a' && letter <= 'z'; });
}

// Each plain word of the given spellings with its size.
std::map<std::string, int> ReadScowl(std::span<const std::string_view> spellings) {
    std::map<std::string, int> sizes;
    for (const int size : kAcceptedSizes) {
        for (const std::string_view spelling : spellings) {
            const std::string path = fmt::format("{}/{}-words.{}", kScowlFolder, spelling, size);
            // Not every spelling has a list at every size. Only when no list yields a word is the
            // package taken to be missing.
            if (!std::filesystem::exists(path)) continue;
            for (const std::string& text : ReadWords(path)) {
                if (IsPlain(text)) sizes.emplace(text, size);
            }
        }
    }
    if (sizes.empty()) throw std::runtime_error("the package scowl is not installed");
    return sizes;
}

WordSet ReadSet(const std::filesystem::path& path) {
    const std::vector<std::string> words = ReadWords(path);
    return {words.begin(), words.end()};
}

// One fitting entry is enough to set a flag. "cats" from "cat" counts as plural, and so does the
// verb form "runs" from "run"; "was" from "be" does not, because the first letters differ.
void Describe(Word& word, const std::vector<Entry>& entries) {
    for (const Entry& entry : entries) {
        word.baseForms.push_back(entry.baseForm);
        word.attested |= entry.attestedSenses > 0;
        if (entry.baseForm == word.text) continue;
        word.plural |= word.text.ends_with('s') && entry.baseForm.front() == word.text.front();
        word.participle |=
            std::ssize(word.text) > kShortestWord && (word.text.ends_with("ed") || word.text.ends_with("ing"));
    }
}

// SCOWL inflects every word that it can ("hared", "treed", "abler"); few would think of the rarer results.
bool IsNaturalReading(const Word& word, const Entry& entry) {
    if (entry.baseForm == word.text || word.size <= kEverydaySize) return true;
    // Inflected verbs need an attested sense, and inflected nouns pass. Other inflected forms,
    // such as "abler", fail.
    if (entry.partOfSpeech == PartOfSpeech::Verb) return entry.attestedSenses > 0;
    return entry.partOfSpeech == PartOfSpeech::Noun;
}

// Striking a word strikes its regular forms too.
bool IsStruck(const Word& word, const WordSet& struck) {
    if (struck.contains(word.text)) return true;
    // With "cat" struck, "cats" goes too. "geese" would outlast "goose", since its ending sets
    // neither flag.
    return (word.plural || word.participle) &&
           std::ranges::any_of(word.baseForms, [&](const std::string& base) { return struck.contains(base); });
}

}  // namespace

std::vector<Word> LoadVocabulary(const std::filesystem::path& root) {
    const host::WordNet wordNet;
    if (!wordNet.IsAvailable()) throw std::runtime_error("the package wordnet-base is not installed");
    const WordSet barred = ReadSet(root / "tools/words/barred.txt");
    const WordSet struck = ReadSet(root / "tools/words/struck.txt");
    const auto boardSizes = ReadScowl(kBoardSpellings);

    auto acceptedSizes = ReadScowl(kAcceptedSpellings);
    // A word that the lists already have keeps its size; a new one counts as the rarest.
    for (const std::string& text : ReadWords(root / "tools/words/added.txt")) acceptedSizes.emplace(text, kLargestSize);

    std::vector<Word> words;
    for (const auto& [text, size] : acceptedSizes) {
        // Barred words vanish altogether, whereas struck ones are still accepted and merely not
        // common.
        if (barred.contains(text)) continue;
        Word& word = words.emplace_back(Word{.text = text, .size = size});
        const auto boardSize = boardSizes.find(text);
        if (boardSize == boardSizes.end() || boardSize->second > kCommonSize) continue;

        // The accepted size may come from another spelling. IsNaturalReading judges by the size on
        // the boards, so it is set before that call.
        word.size = boardSize->second;
        const std::vector<Entry> entries = wordNet.Define(text);
        Describe(word, entries);
        // A word that WordNet does not know has no entries and so is never common.
        word.common = !IsStruck(word, struck) &&
                      std::ranges::any_of(entries, [&](const Entry& entry) { return IsNaturalReading(word, entry); });
    }
    return words;
}

}  // namespace tools
