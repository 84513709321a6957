#include "host/web/private_socket.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include <fcntl.h>
#include <signal.h>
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
constexpr mode_t kFolderMode = 0700;
constexpr mode_t kSocketMode = 0600;
constexpr mode_t kEveryPermission = 0777;

std::filesystem::path NewName() {
    return fmt::format("{}{}-{:08x}{}", kPrefix, getpid(), std::random_device()(), kSuffix);
}

bool FitsAnAddress(const std::filesystem::path& path) {
    return path.native().size() < sizeof(sockaddr_un::sun_path);
}

// Nothing when the folder is this user's alone, or has been made so; otherwise what is wrong with it.
std::optional<std::string> MakePrivate(const std::filesystem::path& folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    if (mkdir(folder.c_str(), kFolderMode) != 0 && errno != EEXIST) return std::strerror(errno);
    // Looked at through a descriptor, so that what is checked is what is changed. A symbolic link is refused: whoever
    // can change it chooses the folder.
    const engine::FileDescriptor opened(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat status {};
    if (!opened.IsOpen() || fstat(opened.Get(), &status) != 0) return "it is not a folder";
    if (status.st_uid != geteuid()) return "it belongs to another user";
    if ((status.st_mode & kEveryPermission) != kFolderMode && fchmod(opened.Get(), kFolderMode) != 0)
        return "others may open it";
    return std::nullopt;
}

std::filesystem::path MakeTemporaryFolder() {
    std::error_code failed;
    std::string name = std::filesystem::temp_directory_path(failed) / "lexivo-XXXXXX";
    // Made with mode 0700.
    if (failed || !mkdtemp(name.data())) return {};
    return name;
}

// The sockets of processes that have ended without removing them.
void RemoveLeftOvers(const std::filesystem::path& folder) {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename();
        if (!name.starts_with(kPrefix) || !name.ends_with(kSuffix) || !entry.is_socket(ignored)) continue;
        const std::string_view rest = std::string_view(name).substr(kPrefix.size());
        const std::optional<int> process = engine::ParseInt(rest.substr(0, rest.find('-')));
        if (process && *process > 0 && kill(*process, 0) != 0 && errno == ESRCH)
            std::filesystem::remove(entry.path(), ignored);
    }
}

}  // namespace

std::filesystem::path PrivateSocket::FolderFor(const std::filesystem::path& dataFolder) {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && *runtime == '/') return std::filesystem::path(runtime) / "lexivo";
    return dataFolder / "run";
}

PrivateSocket::PrivateSocket(const std::filesystem::path& folder) {
    const std::filesystem::path name = NewName();
    std::filesystem::path chosen = folder;
    if (!FitsAnAddress(chosen / name)) {
        chosen = m_TemporaryFolder = MakeTemporaryFolder();
    } else if (const std::optional<std::string> fault = MakePrivate(chosen)) {
        engine::log::Warning("The web server's socket cannot be in {}: {}", chosen.string(), *fault);
        return;
    }
    if (chosen.empty() || !FitsAnAddress(chosen / name)) {
        engine::log::Warning(
            "The web server's socket has no folder: {} gives too long a path, and so do the "
            "temporary files",
            folder.string());
        return;
    }
    RemoveLeftOvers(chosen);
    Listen(chosen / name);
}

PrivateSocket::~PrivateSocket() {
    std::error_code ignored;
    if (!m_Path.empty()) std::filesystem::remove(m_Path, ignored);
    if (!m_TemporaryFolder.empty()) std::filesystem::remove(m_TemporaryFolder, ignored);
}

void PrivateSocket::Listen(const std::filesystem::path& path) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    std::memcpy(address.sun_path, path.c_str(), path.native().size());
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
