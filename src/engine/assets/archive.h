// A zip file, unpacked into memory. Archives are downloaded and so are not trusted: every entry is read and verified
// at once, their number and sizes are bounded, and no name can leave the archive's root.
#pragma once

#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class ArchiveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Archive {
public:
    static constexpr size_t kMaxEntries = 10'000;
    static constexpr size_t kMaxUnpackedBytes = size_t{128} << 20;

    // Both throw ArchiveError.
    static Archive Open(const std::filesystem::path& path);
    static Archive FromBytes(std::string_view bytes);

    // The bytes of the file with this path, such as "levels/12.json", or null. They last as long as the archive.
    const std::string* Find(std::string_view name) const;
    // The paths of all files, sorted. Folders are not listed.
    std::vector<std::string> Names() const;

private:
    std::map<std::string, std::string, std::less<>> m_Entries;
};

// The zip file of these files by path. The same entries always give the same bytes. Throws ArchiveError.
std::string PackArchive(const std::map<std::string, std::string>& entries);

}  // namespace engine
