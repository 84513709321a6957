#include "host/dictionary/word_net.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <span>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

namespace host {
namespace {

struct SuffixRule {
    std::string_view suffix;
    std::string_view replacement;
};

// Tried in order; the first that gives a known word wins, so that "hoped" is "hope" and not "hop".
constexpr SuffixRule kNounRules[] = {{"s", ""},      {"ses", "s"},   {"xes", "x"},   {"zes", "z"},
                                     {"ches", "ch"}, {"shes", "sh"}, {"men", "man"}, {"ies", "y"}};
constexpr SuffixRule kVerbRules[] = {{"s", ""},    {"ies", "y"},   {"ses", "s"},   {"xes", "x"},
                                     {"zes", "z"}, {"ches", "ch"}, {"shes", "sh"}, {"oes", "o"},
                                     {"ed", "e"},  {"ed", ""},     {"ing", "e"},   {"ing", ""}};
constexpr SuffixRule kAdjectiveRules[] = {{"er", "e"}, {"er", ""}, {"est", "e"}, {"est", ""}};

constexpr std::string_view kUsagePointer = ";u";
constexpr std::string_view kOffensiveUsages[] = {"disparagement", "ethnic_slur", "obscenity"};

// An index line: word, part of speech, sense count, pointers..., attested senses, one data offset for each sense.
constexpr size_t kSenseCountField = 2;
// A data line: offset, topic, type, word count in hex, pairs of word and id, pointers..., " | ", gloss.
constexpr size_t kWordCountField = 3;
constexpr size_t kFirstWordField = 4;
constexpr std::string_view kGlossMark = " | ";

size_t ToNumber(std::string_view text, int base = 10) {
    size_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number, base);
    return number;
}

std::vector<std::string_view> SplitFields(std::string_view line) {
    std::vector<std::string_view> fields;
    while (!line.empty()) {
        const std::string_view field = line.substr(0, line.find(' '));
        if (!field.empty()) fields.push_back(field);
        line.remove_prefix(std::min(field.size() + 1, line.size()));
    }
    return fields;
}

// A text file mapped into memory. One that cannot be read is empty.
class MappedLines {
public:
    explicit MappedLines(const std::filesystem::path& path) {
        const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (file < 0) return;
        const auto size = static_cast<size_t>(lseek(file, 0, SEEK_END));
        void* bytes = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0);
        close(file);
        if (bytes == MAP_FAILED) return;
        m_Mapping.reset(bytes, [size](void* mapping) { munmap(mapping, size); });
        m_Text = {static_cast<const char*>(bytes), size};
    }

    bool IsEmpty() const { return m_Text.empty(); }

    std::string_view LineAt(size_t offset) const {
        const std::string_view rest = m_Text.substr(std::min(offset, m_Text.size()));
        return rest.substr(0, rest.find('\n'));
    }

    // The fields of the line whose first field is the key, in a file sorted by that field; none when there is none.
    std::vector<std::string_view> Find(std::string_view key) const {
        size_t low = 0;
        size_t high = m_Text.size();
        while (low < high) {
            size_t start = low + (high - low) / 2;
            while (start > low && m_Text[start - 1] != '\n') --start;
            const std::string_view line = LineAt(start);
            const auto order = line.substr(0, line.find(' ')) <=> key;
            if (order == 0) return SplitFields(line);
            if (order < 0) {
                low = start + line.size() + 1;
            } else {
                high = start;
            }
        }
        return {};
    }

private:
    std::shared_ptr<void> m_Mapping;
    std::string_view m_Text;
};

// The index is in lower case; only the synset shows whether "ate" is really the goddess "Ate".
bool HoldsInLowerCase(const std::vector<std::string_view>& synsetFields, std::string_view word) {
    if (synsetFields.size() <= kWordCountField) return false;
    const size_t end = std::min(synsetFields.size(), kFirstWordField + 2 * ToNumber(synsetFields[kWordCountField], 16));
    for (size_t i = kFirstWordField; i < end; i += 2) {
        // An adjective may carry a mark such as "(p)".
        if (synsetFields[i].substr(0, synsetFields[i].find('(')) == word) return true;
    }
    return false;
}

std::string WithoutExamples(std::string_view gloss) {
    gloss = gloss.substr(0, std::min(gloss.find("; \""), gloss.find(": \"")));
    return std::string(gloss.substr(0, gloss.find_last_not_of("; ") + 1));
}

}  // namespace

// The files and rules of one part of speech.
struct WordNet::Lexicon {
    Lexicon(PartOfSpeech part, const std::filesystem::path& folder, const std::string& name,
            std::span<const SuffixRule> suffixRules)
        : partOfSpeech(part),
          rules(suffixRules),
          index(folder / ("index." + name)),
          data(folder / ("data." + name)),
          exceptions(folder / (name + ".exc")) {}

    // The word itself and whatever it may be an inflection of.
    std::vector<std::string> BaseForms(std::string_view word) const {
        std::vector<std::string> forms{std::string(word)};
        // The exception lists also name words that only look inflected: "bed" is no form of "be".
        if (const auto irregular = exceptions.Find(word); !irregular.empty()) {
            for (const std::string_view form : irregular) {
                if (form != word) forms.emplace_back(form);
            }
            return forms;
        }
        if (word.ends_with("ss")) return forms;
        for (const auto& [suffix, replacement] : rules) {
            if (word.size() < suffix.size() + 2 || !word.ends_with(suffix)) continue;
            const std::string form = std::string(word.substr(0, word.size() - suffix.size())).append(replacement);
            if (index.Find(form).empty()) continue;
            forms.push_back(form);
            break;
        }
        return forms;
    }

    PartOfSpeech partOfSpeech;
    std::span<const SuffixRule> rules;
    MappedLines index;
    MappedLines data;
    MappedLines exceptions;
};

std::string_view NameOf(PartOfSpeech partOfSpeech) {
    constexpr std::string_view kNames[] = {"noun", "verb", "adjective", "adverb"};
    return kNames[static_cast<size_t>(partOfSpeech)];
}

WordNet::WordNet(const std::filesystem::path& folder)
    : m_Lexicons{{PartOfSpeech::Noun, folder, "noun", kNounRules},
                 {PartOfSpeech::Verb, folder, "verb", kVerbRules},
                 {PartOfSpeech::Adjective, folder, "adj", kAdjectiveRules},
                 {PartOfSpeech::Adverb, folder, "adv", {}}} {}

WordNet::~WordNet() = default;

bool WordNet::IsAvailable() const {
    return std::ranges::none_of(
        m_Lexicons, [](const Lexicon& lexicon) { return lexicon.index.IsEmpty() || lexicon.data.IsEmpty(); });
}

std::vector<WordNet::Entry> WordNet::Define(std::string_view word) const {
    std::vector<Entry> entries;
    // The licence lines at the top of each file have an empty first field.
    if (word.empty()) return entries;
    for (const Lexicon& lexicon : m_Lexicons) {
        for (const std::string& baseForm : lexicon.BaseForms(word)) {
            Entry entry = ReadEntry(lexicon, baseForm);
            if (!entry.glosses.empty()) entries.push_back(std::move(entry));
        }
    }
    std::ranges::stable_sort(entries, std::greater{}, &Entry::attestedSenses);
    return entries;
}

WordNet::Entry WordNet::ReadEntry(const Lexicon& lexicon, std::string_view baseForm) const {
    Entry entry{.baseForm = std::string(baseForm), .partOfSpeech = lexicon.partOfSpeech};
    const auto fields = lexicon.index.Find(baseForm);
    if (fields.size() <= kSenseCountField) return entry;
    const size_t senseCount = ToNumber(fields[kSenseCountField]);
    if (senseCount >= fields.size()) return entry;

    entry.attestedSenses = static_cast<int>(ToNumber(fields[fields.size() - senseCount - 1]));
    for (const std::string_view offset : std::span(fields).last(senseCount)) {
        const std::string_view line = lexicon.data.LineAt(ToNumber(offset));
        const size_t mark = line.find(kGlossMark);
        if (mark == std::string_view::npos) continue;
        const auto synsetFields = SplitFields(line.substr(0, mark));
        if (!HoldsInLowerCase(synsetFields, baseForm) || IsOffensive(synsetFields)) continue;
        entry.glosses.push_back(WithoutExamples(line.substr(mark + kGlossMark.size())));
    }
    return entry;
}

bool WordNet::IsOffensive(const std::vector<std::string_view>& synsetFields) const {
    const MappedLines& nouns = m_Lexicons[static_cast<size_t>(PartOfSpeech::Noun)].data;
    for (size_t i = 0; i + 1 < synsetFields.size(); ++i) {
        if (synsetFields[i] != kUsagePointer) continue;
        const auto usage = SplitFields(nouns.LineAt(ToNumber(synsetFields[i + 1])));
        const auto names = [&](std::string_view name) { return HoldsInLowerCase(usage, name); };
        if (std::ranges::any_of(kOffensiveUsages, names)) return true;
    }
    return false;
}

}  // namespace host
