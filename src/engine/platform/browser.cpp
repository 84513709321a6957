#include "engine/platform/browser.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>
#include <utility>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/base/log.h"
#include "engine/base/strings.h"

extern char** environ;

namespace engine {
namespace {

std::optional<std::filesystem::path> FindOnPath(const std::string& program) {
    const char* path = std::getenv("PATH");
    for (const std::string& folder : Split(path ? path : "", ':')) {
        if (folder.empty()) continue;
        const std::filesystem::path candidate = std::filesystem::path(folder) / program;
        if (access(candidate.c_str(), X_OK) == 0 && !std::filesystem::is_directory(candidate)) return candidate;
    }
    return std::nullopt;
}

// The opener gets the game's standard streams and no other of its files: a browser that it starts lives on after the
// game, and must not keep the game's sockets open.
std::optional<pid_t> Spawn(const std::filesystem::path& program, const std::string& url) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    std::string name = Browser::kOpener;
    std::string argument = url;
    char* arguments[] = {name.data(), argument.data(), nullptr};
    pid_t process = 0;
    const int error = posix_spawn(&process, program.c_str(), &actions, nullptr, arguments, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error == 0) return process;
    log::Warning("{} cannot be started: {}", program.string(), std::strerror(error));
    return std::nullopt;
}

}  // namespace

void Browser::Open(const std::string& url) {
    const auto program = FindOnPath(kOpener);
    if (!program) log::Warning("No {} is on the PATH to open {}", kOpener, url);
    const auto process = program ? Spawn(*program, url) : std::nullopt;
    if (!process) return m_Failed.push_back(url);
    m_Running.push_back({*process, url});
}

std::vector<std::string> Browser::TakeFailures() {
    std::erase_if(m_Running, [this](const Opening& opening) {
        int status = 0;
        const pid_t ended = waitpid(opening.process, &status, WNOHANG);
        if (ended == 0) return false;
        // Another part of the process may have reaped it already; that says nothing against the opener.
        if (ended < 0) return true;
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            log::Warning("{} could not open {} (status {})", kOpener, opening.url, status);
            m_Failed.push_back(opening.url);
        }
        return true;
    });
    return std::exchange(m_Failed, {});
}

}  // namespace engine
