// The words of the daily board: a large list of all that count, and a small one of common words, which are planted in
// a new board and preferred as hints. A list has one word to a line, in any case.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "modes/daily/trie_tree.h"

namespace lexivo {

class WordLists {
public:
    static constexpr int MIN_WORD_LENGTH = 3;
    static constexpr int MAX_WORD_LENGTH = 8;

    WordLists() = default;
    // Lines of other lengths are skipped. Throws for a word with anything but letters in it.
    WordLists(std::string_view smallList, std::string_view largeList);

    const TrieTree& All() const { return mLargeTrieTree; }
    // Only those common words that also count.
    const TrieTree& Common() const { return mTrieTree; }
    // Every common word, in the order of its list.
    const std::vector<std::string>& LayoutWords() const { return mInitLayoutWords; }

private:
    enum class List { Small, Large };

    TrieTree LoadTrieTree(std::string_view text, List list);

    TrieTree mLargeTrieTree;
    TrieTree mTrieTree;
    std::vector<std::string> mInitLayoutWords;
};

}  // namespace lexivo
