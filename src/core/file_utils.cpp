/*
 * Cuts and joins path text at "/" without touching the disk; only the digest reads a file.
 */
#include "core/file_utils.h"

#include "engine/storage/md5.h"

namespace lexivo::FileUtils {

std::string GetFileMD5(const std::filesystem::path& filePath) {
    return engine::Md5OfFile(filePath).value_or("");
}

std::string GetFileName(std::string_view path) {
    // Without a "/", rfind gives npos, and npos + 1 wraps to 0, which keeps the whole text.
    return std::string(path.substr(path.rfind('/') + 1));
}

std::string GetFileParent(std::string_view path) {
    return std::string(path.substr(0, path.rfind('/')));
}

std::string RemovePostfix(std::string_view path, std::string_view postfix) {
    if (path.ends_with(postfix)) path.remove_suffix(postfix.size());
    return std::string(path);
}

std::string CombinePath(std::string_view directory, std::string_view file) {
    // An empty directory still gets the "/": "" and "b" give "/b".
    return std::string(directory).append(directory.ends_with('/') ? "" : "/").append(file);
}

}  // namespace lexivo::FileUtils
