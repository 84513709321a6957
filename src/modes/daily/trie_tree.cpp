/*
 * Builds and searches a tree of lowercase words whose nodes refer to their children by index.
 * Insert adds nodes where a word leaves the known paths and marks its last one, by which Query
 * tells a word from a mere beginning.
 */
#include "modes/daily/trie_tree.h"

#include <stdexcept>
#include <string>

namespace lexivo {
namespace {

void CheckLetter(char letter, std::string_view word) {
    if (letter < 'a' || letter > 'z')
        throw std::invalid_argument("Invalid word: " + std::string(word) + ", not all lowercase.");
}

}  // namespace

TrieTree::TrieTree(size_t expectedNodes) {
    mNodes.reserve(expectedNodes);
    mNodes.emplace_back();
}

void TrieTree::Insert(std::string_view word) {
    uint32_t node = 0;
    for (const char letter : word) {
        CheckLetter(letter, word);
        uint32_t child = mNodes[node].mChildren[letter - 'a'];
        if (child == 0) {
            // The link is written before the vector grows. Growth may move the nodes, but their
            // indices stay valid.
            child = mNodes[node].mChildren[letter - 'a'] = static_cast<uint32_t>(mNodes.size());
            mNodes.emplace_back();
        }
        node = child;
    }
    mNodes[node].mIsEnd = !word.empty();
}

bool TrieTree::Query(std::string_view word) const {
    const TrieNode* node = &GetRoot();
    for (const char letter : word) {
        CheckLetter(letter, word);
        node = GetChild(*node, letter);
        if (!node) return false;
    }
    return node->mIsEnd;
}

}  // namespace lexivo
