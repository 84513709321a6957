// Looks English words up in the WordNet database files. An inflected word is traced to its base form through
// WordNet's exception lists and suffix rules. The files are mapped and searched in place, so opening them costs
// nothing and any number of threads may look words up at once.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class PartOfSpeech { Noun, Verb, Adjective, Adverb };

// "noun", "verb", "adjective" or "adverb".
std::string_view NameOf(PartOfSpeech partOfSpeech);

class WordNet {
public:
    static constexpr std::string_view kDefaultFolder = "/usr/share/wordnet";

    // One way to read a word: "saw" is the noun "saw", the verb "saw" and the verb "see".
    struct Entry {
        std::string baseForm;
        PartOfSpeech partOfSpeech = PartOfSpeech::Noun;
        // In sense order, the commonest first, without their example sentences; never empty.
        std::vector<std::string> glosses;
        // How many senses were met in WordNet's sample of real text: 0 marks a rare reading.
        int attestedSenses = 0;
    };

    explicit WordNet(const std::filesystem::path& folder = kDefaultFolder);
    ~WordNet();

    // False when the folder lacks the database; no word is defined then.
    bool IsAvailable() const;

    // The readings of a lower-case word, the best attested first; none for an unknown word. Senses that are proper
    // names, abbreviations in capitals, slurs or obscenities are left out.
    std::vector<Entry> Define(std::string_view word) const;

private:
    struct Lexicon;

    Entry ReadEntry(const Lexicon& lexicon, std::string_view baseForm) const;
    bool IsOffensive(const std::vector<std::string_view>& synsetFields) const;

    // Indexed by part of speech.
    std::vector<Lexicon> m_Lexicons;
};

}  // namespace host
