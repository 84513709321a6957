// A prefix tree over the letters a to z. Its nodes lie in one block and name each other by index, so that a list of
// fifty thousand words loads without an allocation for each.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace lexivo {

struct TrieNode {
    static constexpr int SIZE = 26;

    // 0, which is the root's index, stands for none.
    std::array<uint32_t, SIZE> mChildren{};
    bool mIsEnd = false;
};

class TrieTree {
public:
    explicit TrieTree(size_t expectedNodes = 1);

    // Both throw std::invalid_argument on reaching a character outside a to z.
    void Insert(std::string_view word);
    bool Query(std::string_view word) const;

    // For searches that walk the tree themselves. A node lasts until the next insertion.
    const TrieNode& GetRoot() const { return mNodes.front(); }
    // Null when no word goes on with that letter, which must be one of a to z.
    const TrieNode* GetChild(const TrieNode& node, char letter) const {
        const uint32_t index = node.mChildren[letter - 'a'];
        return index == 0 ? nullptr : &mNodes[index];
    }

    int nodeCount() const { return static_cast<int>(mNodes.size()); }

private:
    std::vector<TrieNode> mNodes;
};

}  // namespace lexivo
