/*
 * Cuts a list into trimmed, lowercase lines and loads those of a fitting length into a trie. The
 * small list's trie takes only words that the large one holds, while its layout words are kept
 * without that test.
 */
#include "modes/daily/word_lists.h"

#include <algorithm>

#include "engine/base/strings.h"

namespace lexivo {
namespace {

// English words share so many beginnings that a list needs fewer nodes than this allows for.
constexpr size_t kBytesPerNode = 3;

std::string_view TakeLine(std::string_view& text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The last line may lack a newline: for a final "cat", 4 would be too many, so 3 are removed.
    text.remove_prefix(std::min(line.size() + 1, text.size()));
    return line;
}

}  // namespace

WordLists::WordLists(std::string_view smallList, std::string_view largeList) {
    // Comes first, because loading the small list queries this tree.
    mLargeTrieTree = LoadTrieTree(largeList, List::Large);
    mTrieTree = LoadTrieTree(smallList, List::Small);
}

TrieTree WordLists::LoadTrieTree(std::string_view text, List list) {
    TrieTree tree(text.size() / kBytesPerNode);
    while (!text.empty()) {
        std::string word = engine::ToLower(engine::Trim(TakeLine(text)));
        if (word.size() < MIN_WORD_LENGTH || word.size() > MAX_WORD_LENGTH) continue;
        if (list == List::Large || mLargeTrieTree.Query(word)) tree.Insert(word);
        if (list == List::Small) mInitLayoutWords.push_back(std::move(word));
    }
    return tree;
}

}  // namespace lexivo
