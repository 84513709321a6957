/*
 * Takes an exclusive flock on a file named lock in the data folder and holds it through the open
 * descriptor in m_File. The file stays behind afterwards, so its mere presence means nothing; only
 * the flock counts.
 */
#include "engine/storage/data_lock.h"

#include <cerrno>
#include <stdexcept>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>

namespace engine {
namespace {

[[noreturn]] void ThrowUnusable(const std::filesystem::path& folder, int errorNumber) {
    throw std::runtime_error(fmt::format("The game cannot keep its data in {}: {}.", folder.string(),
                                         std::generic_category().message(errorNumber)));
}

int OpenLockFile(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) ThrowUnusable(folder, error.value());

    // Closed on exec, or a browser that the game opened would hold the lock after the game has ended.
    const int descriptor = open((folder / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (descriptor < 0) ThrowUnusable(folder, errno);
    return descriptor;
}

}  // namespace

DataLock::DataLock(const std::filesystem::path& folder) : m_File(OpenLockFile(folder)) {
    // LOCK_NB makes flock fail at once with EWOULDBLOCK when another copy holds the lock, instead
    // of waiting for it. A throw from here still closes the descriptor, as m_File is already
    // built.
    if (flock(m_File.Get(), LOCK_EX | LOCK_NB) == 0) return;
    if (errno != EWOULDBLOCK) ThrowUnusable(folder, errno);
    throw std::runtime_error(
        fmt::format("The game is already running with the data in {}. Close that copy first.", folder.string()));
}

}  // namespace engine
