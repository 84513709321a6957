/*
 * Offers the files of a folder or of an unpacked archive through one interface. The folder is read
 * from disk at each call, whereas the archive's contents are already in memory. Both list file
 * paths in sorted order and give nothing for a name they do not have.
 */
#include "engine/assets/file_source.h"

#include <fstream>

#include "engine/assets/archive.h"
#include "engine/storage/files.h"

namespace engine {
namespace {

class FolderSource final : public FileSource {
public:
    explicit FolderSource(std::filesystem::path root) : m_Root(std::move(root)) {}

    std::optional<std::string> Read(const std::string& name, size_t count) const override {
        if (!IsSafeRelativePath(name)) return std::nullopt;
        std::error_code error;
        // The size is taken first, so a short read sets aside no more than it needs: 4 bytes of a
        // 10-byte file allocate 4.
        const size_t size = std::filesystem::file_size(m_Root / name, error);
        if (error) return std::nullopt;
        std::string bytes(std::min(size, count), '\0');
        // Has asks for zero bytes and is answered here, without opening the file.
        if (bytes.empty()) return bytes;
        std::ifstream file(m_Root / name, std::ios::binary);
        // A file that has shrunk since its size was taken counts as unreadable; no partial
        // contents are returned.
        return file.read(bytes.data(), std::ssize(bytes)) ? std::optional(std::move(bytes)) : std::nullopt;
    }

    std::vector<std::string> Names() const override {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(m_Root)) {
            // The generic form has forward slashes on every platform, like the names in an
            // archive.
            if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(m_Root).generic_string());
        }
        // A directory is walked in no particular order.
        std::ranges::sort(names);
        return names;
    }

private:
    std::filesystem::path m_Root;
};

class ArchiveSource final : public FileSource {
public:
    explicit ArchiveSource(Archive archive) : m_Archive(std::move(archive)) {}

    std::optional<std::string> Read(const std::string& name, size_t count) const override {
        const std::string* bytes = m_Archive.Find(name);
        return bytes ? std::optional(bytes->substr(0, count)) : std::nullopt;
    }

    std::vector<std::string> Names() const override { return m_Archive.Names(); }

private:
    Archive m_Archive;
};

}  // namespace

std::shared_ptr<const FileSource> FileSource::FromFolder(std::filesystem::path root) {
    return std::make_shared<FolderSource>(std::move(root));
}

std::shared_ptr<const FileSource> FileSource::FromArchive(Archive archive) {
    return std::make_shared<ArchiveSource>(std::move(archive));
}

}  // namespace engine
