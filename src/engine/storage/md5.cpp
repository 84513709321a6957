/*
 * Computes MD5 sums of bytes in memory. Add accepts pieces of any length, passes each full block
 * to Transform and keeps the rest; Finish pads through the same Add and then reads out the state.
 * Since the padding changes that state, an Md5 gives one sum, and Finish comes once, after the
 * last Add. A file is loaded whole first, so one above ReadFile's default limit has no sum.
 */
#include "engine/storage/md5.h"

#include <array>
#include <bit>
#include <cstdint>

#include <fmt/format.h>

#include "engine/storage/files.h"

namespace engine {
namespace {

constexpr size_t kBlockSize = 64;

// The sine-derived constants and per-round shifts of the algorithm.
constexpr std::array<uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
// Four shifts for each round of 16 steps: step 18 takes index 4 + 2 = 6, a shift of 14.
constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

class Md5 {
public:
    void Add(std::string_view bytes) {
        m_Length += bytes.size();
        // Tops up a block begun earlier: with 60 bytes held and 10 arriving, 4 complete it and 6
        // go on below.
        if (m_Filled > 0) {
            const size_t taken = std::min(bytes.size(), kBlockSize - m_Filled);
            std::copy_n(bytes.begin(), taken, m_Block.begin() + m_Filled);
            m_Filled += taken;
            bytes.remove_prefix(taken);
            if (m_Filled < kBlockSize) return;
            Transform(m_Block.data());
            m_Filled = 0;
        }
        for (; bytes.size() >= kBlockSize; bytes.remove_prefix(kBlockSize)) {
            Transform(reinterpret_cast<const unsigned char*>(bytes.data()));
        }
        // Fewer than 64 bytes remain and m_Block holds nothing pending, so they go to its start.
        // Between calls m_Filled thus stays below kBlockSize.
        std::copy(bytes.begin(), bytes.end(), m_Block.begin());
        m_Filled = bytes.size();
    }

    // The sum, in the order of its bytes.
    std::array<unsigned char, 16> Finish() {
        // Taken before the padding, which Add counts in m_Length as well.
        const uint64_t bits = m_Length * 8;
        Add(std::string_view("\x80", 1));
        static constexpr std::array<char, kBlockSize> kZeros{};
        const size_t lengthAt = kBlockSize - sizeof bits;
        // Zeros up to byte 56 of a block, so that the length fills its last 8 bytes. After "abc"
        // and the 0x80 byte m_Filled is 4, and (56 + 64 - 4) % 64 = 52 zeros follow. At 60 there
        // is no room left, and 60 zeros run on into another block.
        Add(std::string_view(kZeros.data(), (lengthAt + kBlockSize - m_Filled) % kBlockSize));
        std::array<char, sizeof bits> length{};
        for (size_t i = 0; i < length.size(); ++i) length[i] = static_cast<char>(bits >> (8 * i));
        Add(std::string_view(length.data(), length.size()));

        std::array<unsigned char, 16> digest{};
        for (size_t i = 0; i < digest.size(); ++i)
            digest[i] = static_cast<unsigned char>(m_State[i / 4] >> (8 * (i % 4)));
        return digest;
    }

private:
    void Transform(const unsigned char* block) {
        std::array<uint32_t, 16> words{};
        for (size_t i = 0; i < words.size(); ++i) {
            // Built by shifts, low byte first, so the sum does not depend on the machine's byte
            // order or on the alignment of the input.
            words[i] = uint32_t{block[4 * i]} | uint32_t{block[4 * i + 1]} << 8 | uint32_t{block[4 * i + 2]} << 16 |
                       uint32_t{block[4 * i + 3]} << 24;
        }
        auto [a, b, c, d] = m_State;
        for (int i = 0; i < 64; ++i) {
            uint32_t mixed = 0;
            int word = 0;
            switch (i / 16) {
                case 0:
                    mixed = (b & c) | (~b & d);
                    word = i;
                    break;
                case 1:
                    mixed = (d & b) | (~d & c);
                    // Every round reads all 16 words once, in its own order: step 17 reads word
                    // (85 + 1) % 16 = 6.
                    word = (5 * i + 1) % 16;
                    break;
                case 2:
                    mixed = b ^ c ^ d;
                    word = (3 * i + 5) % 16;
                    break;
                default:
                    mixed = c ^ (b | ~d);
                    word = (7 * i) % 16;
                    break;
            }
            const uint32_t rotated = std::rotl(a + mixed + kSines[i] + words[word], kShifts[i / 16 * 4 + i % 4]);
            a = d;
            d = c;
            c = b;
            b += rotated;
        }
        m_State[0] += a;
        m_State[1] += b;
        m_State[2] += c;
        m_State[3] += d;
    }

    std::array<uint32_t, 4> m_State = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
    std::array<unsigned char, kBlockSize> m_Block{};
    size_t m_Filled = 0;
    uint64_t m_Length = 0;
};

}  // namespace

std::string Md5Hex(std::string_view bytes) {
    Md5 sum;
    sum.Add(bytes);
    // Two digits per byte keep leading zeros, so the text is always 32 long.
    return fmt::format("{:02x}", fmt::join(sum.Finish(), ""));
}

std::optional<std::string> Md5OfFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return Md5Hex(*bytes);
}

}  // namespace engine
