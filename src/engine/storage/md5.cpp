#include "engine/storage/md5.h"

#include <array>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include "engine/storage/files.h"

namespace engine {

std::string Md5Hex(std::string_view bytes) {
    std::array<unsigned char, MD5_DIGEST_LENGTH> digest{};
    if (!EVP_Digest(bytes.data(), bytes.size(), digest.data(), nullptr, EVP_md5(), nullptr)) {
        throw std::runtime_error("This system's OpenSSL does not offer MD5");
    }
    return fmt::format("{:02x}", fmt::join(digest, ""));
}

std::optional<std::string> Md5OfFile(const std::filesystem::path& path) {
    const std::optional<std::string> bytes = ReadFile(path);
    if (!bytes) return std::nullopt;
    return Md5Hex(*bytes);
}

}  // namespace engine
