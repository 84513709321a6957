#include "engine/storage/files.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <fstream>
#include <system_error>

#include <fcntl.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"
#include "engine/storage/file_descriptor.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

std::error_code LastError() {
    return {errno, std::generic_category()};
}

std::error_code WriteAndSync(const FileDescriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = write(file.Get(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) bytes.remove_prefix(static_cast<size_t>(written));
    }
    return fsync(file.Get()) == 0 ? std::error_code() : LastError();
}

// Makes a rename outlast a power cut. Not every file system can, and the file is whole either way.
void SyncFolder(const fs::path& folder) {
    const FileDescriptor directory(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen()) fsync(directory.Get());
}

std::error_code Replace(const fs::path& path, std::string_view bytes) {
    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error;

    // A name of its own, so that two writers of one file cannot mix their bytes.
    std::string temporary = folder / ".part-XXXXXX";
    const FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (!file.IsOpen()) return LastError();

    error = WriteAndSync(file, bytes);
    if (!error) fs::rename(temporary, path, error);
    if (error) {
        unlink(temporary.c_str());
    } else {
        SyncFolder(folder);
    }
    return error;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path, size_t maxBytes) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) return std::nullopt;

    // The size is that of the file that was opened, even if it is being replaced just now.
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    const std::streamoff size = file.tellg();
    if (size < 0 || static_cast<size_t>(size) > maxBytes) return std::nullopt;
    std::string bytes(static_cast<size_t>(size), '\0');
    if (!file.seekg(0).read(bytes.data(), size)) return std::nullopt;
    return bytes;
}

bool WriteFileAtomically(const fs::path& path, std::string_view bytes) {
    const std::error_code error = Replace(path, bytes);
    if (error) log::Warning("Cannot write {}: {}", path.string(), error.message());
    return !error;
}

bool IsPlainFileName(std::string_view name) {
    const auto isForbidden = [](unsigned char c) { return c == '/' || c == '\\' || c < ' ' || c == '\x7F'; };
    return !name.empty() && name.size() <= NAME_MAX && name != "." && name != ".." &&
           std::ranges::none_of(name, isForbidden);
}

bool IsSafeRelativePath(std::string_view path) {
    return std::ranges::all_of(Split(path, '/'), IsPlainFileName);
}

}  // namespace engine
