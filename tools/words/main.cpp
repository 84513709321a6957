// Writes the game's two word lists. Run it in the root of the repository.
#include <exception>

#include <fmt/format.h>

#include "words/text_file.h"
#include "words/vocabulary.h"

int main() try {
    std::string accepted;
    std::string common;
    for (const tools::Word& word : tools::LoadVocabulary(".")) {
        accepted += word.text + '\n';
        if (word.common) common += word.text + '\n';
    }
    tools::WriteText("assets/Words/all.txt", accepted);
    tools::WriteText("assets/Words/common.txt", common);
} catch (const std::exception& error) {
    fmt::print(stderr, "make_words: {}\n", error.what());
    return 1;
}
