/*
 * Checks the dictionary lookup that the host offers: which entries and glosses Define gives for a
 * word, and what happens when the dictionary's folder is missing. Readings turns the entries into
 * one line of text, so that a table of words can be compared with plain strings.
 */
#include "host/dictionary/word_net.h"

#include <gmock/gmock.h>

namespace host {
namespace {

using testing::HasSubstr;
using testing::Not;

// The entries keep the order in which Define gives them, so "saw" must yield its verb see before
// its verb saw. No entries give an empty text.
std::string Readings(const WordNet& wordNet, std::string_view word) {
    std::string text;
    for (const WordNet::Entry& entry : wordNet.Define(word)) {
        text.append(text.empty() ? "" : ", ").append(NameOf(entry.partOfSpeech)).append(" " + entry.baseForm);
    }
    return text;
}

TEST(WordNet, TracesAWordToItsBaseForms) {
    const WordNet wordNet;
    // Ends the test here when the files are missing, before every word in the table fails too.
    ASSERT_TRUE(wordNet.IsAvailable());
    const std::pair<const char*, const char*> cases[] = {
        {"geese", "noun goose"},
        {"cities", "noun city"},
        {"hoped", "verb hope"},
        {"happier", "adjective happy"},
        {"bees", "noun bee"},
        {"bed", "noun bed, verb bed"},
        {"ate", "verb eat"},
        {"saw", "verb see, verb saw, noun saw"},
        {"zyrian", ""},  // The last line of its index, and a proper name.
        {"zymurgy", "noun zymurgy"},
        {"the", ""},
        {"", ""},
        {" 1\n", ""},
    };
    for (const auto& [word, readings] : cases) EXPECT_EQ(Readings(wordNet, word), readings) << word;
}

TEST(WordNet, GivesGlossesInSenseOrderWithoutExamplesOrSlurs) {
    const WordNet wordNet;
    const auto glosses = wordNet.Define("eat").at(0).glosses;
    EXPECT_EQ(glosses.at(0), "take in solid food");
    EXPECT_EQ(glosses.at(1), "eat a meal; take a meal");
    for (const WordNet::Entry& entry : wordNet.Define("spade")) {
        EXPECT_THAT(entry.glosses, testing::Each(Not(HasSubstr("offensive"))));
    }
}

TEST(WordNet, DefinesNothingWithoutItsFiles) {
    const WordNet wordNet("no-such-folder");
    EXPECT_FALSE(wordNet.IsAvailable());
    EXPECT_TRUE(wordNet.Define("cat").empty());
}

}  // namespace
}  // namespace host
