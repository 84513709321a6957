#include "host/web/private_socket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <fcntl.h>
#include <fmt/ranges.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace host {
namespace {

// "web-PID-RANDOM.socket": the process that made it, and a number that sets it apart from the others of that process.
constexpr std::string_view kPrefix = "web-";
constexpr std::string_view kSuffix = ".socket";
// The folders of their own among the temporary files, by which those of killed runs are found again.
constexpr std::string_view kTemporaryPrefix = "lexivo-web-";
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kSocketMode = 0600;
constexpr mode_t kEveryPermission = 0777;

std::filesystem::path NewName() {
    return fmt::format("{}{}-{:08x}{}", kPrefix, getpid(), std::random_device()(), kSuffix);
}

bool FitsAnAddress(const std::filesystem::path& path) {
    return path.native().size() < sizeof(sockaddr_un::sun_path);
}

sockaddr_un AddressOf(const std::filesystem::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    path.native().copy(address.sun_path, sizeof address.sun_path - 1);
    return address;
}

// Nothing when the folder is this user's alone, or has been made so; otherwise what is wrong with it.
std::optional<std::string> MakePrivate(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    // Whoever owns the folder that holds it could put another in its place. Root could anyway.
    struct stat status {};
    if (stat(folder.parent_path().c_str(), &status) == 0 && status.st_uid != geteuid() && status.st_uid != 0)
        return "it lies in another user's folder";
    if (mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) return std::strerror(errno);
    // Looked at through a descriptor, so that what is checked is what is changed. A symbolic link is refused: whoever
    // can change it chooses the folder.
    const engine::FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!opened.IsOpen())
        return lstat(folder.c_str(), &status) == 0 && S_ISLNK(status.st_mode) ? "it is a symbolic link"
                                                                              : "it is not a folder";
    if (fstat(opened.Get(), &status) != 0) return std::strerror(errno);
    if (status.st_uid != geteuid()) return "it belongs to another user";
    if ((status.st_mode & kEveryPermission) != kFolderMode && fchmod(opened.Get(), kFolderMode) != 0)
        return "others may open it";
    // Checked here rather than at binding, so that the next folder can be tried.
    if (faccessat(opened.Get(), ".", W_OK | X_OK, AT_EACCESS) != 0) return std::strerror(errno);
    return std::nullopt;
}

std::filesystem::path MakeTemporaryFolder() {
    std::error_code failed;
    std::string name = std::filesystem::temp_directory_path(failed) / fmt::format("{}XXXXXX", kTemporaryPrefix);
    // Made with mode 0700.
    if (failed || !mkdtemp(name.data())) return {};
    return name;
}

// A socket that refuses a connection has no server; one that takes it, or whose queue is full, has one, whichever
// process it may be in: a game in another PID namespace that shares the folder has a number that means nothing here.
bool IsLeftOver(const std::filesystem::path& path) {
    const sockaddr_un address = AddressOf(path);
    const engine::FileDescriptor probe(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    return probe.IsOpen() && connect(probe.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 &&
           errno == ECONNREFUSED;
}

// The sockets that runs which ended without removing them left in the folder. Tells how many were removed.
int RemoveLeftOvers(const std::filesystem::path& folder) {
    std::error_code ignored;
    int removed = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix) || !entry.is_socket(ignored)) continue;
        if (IsLeftOver(entry.path()) && std::filesystem::remove(entry.path(), ignored)) ++removed;
    }
    return removed;
}

// A game holds the lock of the folder while it removes left-overs there and makes its socket, and the system lets go
// of it when the game ends, however it ends. From binding until it listens, a socket refuses a connection as a
// left-over does, and another game that starts meanwhile must not judge it then.
engine::FileDescriptor OpenFolder(const std::filesystem::path& folder) {
    return engine::FileDescriptor(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
}

// The folders of this user's among the temporary files that held only the sockets of killed runs. One that has none
// is left alone, and so is one whose lock is held: either may be another game's, about to listen.
void RemoveLeftOverFolders(const std::filesystem::path& temporary) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(temporary, ignored)) {
        if (!entry.path().filename().string().starts_with(kTemporaryPrefix)) continue;
        const engine::FileDescriptor folder = OpenFolder(entry.path());
        struct stat status {};
        if (!folder.IsOpen() || fstat(folder.Get(), &status) != 0 || status.st_uid != geteuid() ||
            flock(folder.Get(), LOCK_EX | LOCK_NB) != 0)
            continue;
        // Only removed once it is empty.
        if (RemoveLeftOvers(entry.path()) > 0) std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace

std::vector<std::filesystem::path> PrivateSocket::FoldersFor(const std::filesystem::path& dataFolder) {
    std::vector<std::filesystem::path> folders;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') folders.push_back(std::filesystem::path(runtime) / "lexivo");
    folders.push_back(dataFolder / "run");
    return folders;
}

PrivateSocket::PrivateSocket(const std::vector<std::filesystem::path>& folders) {
    const std::filesystem::path name = NewName();
    std::filesystem::path chosen;
    std::vector<std::string> passedOver;
    for (const std::filesystem::path& folder : folders) {
        if (!FitsAnAddress(folder / name)) {
            passedOver.push_back(fmt::format("{} gives too long a path", folder.string()));
        } else if (const std::optional<std::string> fault = MakePrivate(folder)) {
            passedOver.push_back(fmt::format("{} cannot be used, as {}", folder.string(), *fault));
        } else {
            chosen = folder;
            break;
        }
    }
    if (chosen.empty()) {
        std::error_code failed;
        RemoveLeftOverFolders(std::filesystem::temp_directory_path(failed));
        chosen = m_TemporaryFolder = MakeTemporaryFolder();
    }
    if (chosen.empty() || !FitsAnAddress(chosen / name)) {
        engine::log::Warning("The web server's socket has no folder: {}, and the temporary files have no room for it",
                             fmt::join(passedOver, "; "));
        return;
    }
    if (!passedOver.empty())
        engine::log::Warning("The web server's socket is in {}: {}", chosen.string(), fmt::join(passedOver, "; "));
    // Held for as long as it takes, which is a moment, unless a game was stopped in it.
    const engine::FileDescriptor folder = OpenFolder(chosen);
    if (!folder.IsOpen() || flock(folder.Get(), LOCK_EX) != 0)
        engine::log::Warning("The web server's socket folder {} cannot be locked: {}", chosen.string(),
                             std::strerror(errno));
    RemoveLeftOvers(chosen);
    Listen(chosen / name);
}

PrivateSocket::~PrivateSocket() {
    std::error_code ignored;
    if (!m_Path.empty()) std::filesystem::remove(m_Path, ignored);
    if (!m_TemporaryFolder.empty()) std::filesystem::remove(m_TemporaryFolder, ignored);
}

void PrivateSocket::Listen(const std::filesystem::path& path) {
    const sockaddr_un address = AddressOf(path);
    m_Socket.emplace(socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    const bool bound =
        m_Socket->IsOpen() && bind(m_Socket->Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    if (bound) m_Path = path;
    // The folder keeps others out already; the socket's own mode is one more lock.
    if (!bound || chmod(path.c_str(), kSocketMode) != 0 || listen(m_Socket->Get(), SOMAXCONN) != 0) {
        engine::log::Warning("The web server cannot listen at {}: {}", path.string(), std::strerror(errno));
        m_Socket.reset();
    }
}

}  // namespace host
