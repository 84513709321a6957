/*
 * Reads and writes whole files through standard streams, and makes the two texts that stand for a
 * file's content: a cheap stamp and a SHA-256 digest.
 */
#include "bake/files.h"

#include <array>
#include <fstream>

#include <fmt/format.h>
#include <openssl/sha.h>
#include <unistd.h>

namespace bake {

std::string ReadFile(const fs::path& path) {
    std::string bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    // Lies beside the target, so the rename stays within one file system and replaces the old file
    // in one step. The thread id keeps two writers of the same path apart.
    const fs::path temporary = fmt::format("{}.{}.tmp", path.string(), gettid());
    std::ofstream file(temporary, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes, so a full disk is noticed by the test below, before the old file is
    // replaced.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
    fs::rename(temporary, path);
}

std::string Stamp(const fs::path& path) {
    return fmt::format("{}@{}", fs::file_size(path), fs::last_write_time(path).time_since_epoch().count());
}

std::string Digest(std::string_view bytes) {
    std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
    SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
    // Two digits for each byte, 64 in all: 10 is written as 0a.
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

}  // namespace bake
