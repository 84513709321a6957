#include "support/child_process.h"

#include <csignal>
#include <ctime>
#include <fstream>
#include <set>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace support {

double Stopwatch() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double PeakMegabytesOf(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

ChildProcess LaunchOurs(const std::string& program, std::vector<std::string> arguments, Surroundings around) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    arguments.insert(arguments.begin(), around.wrapper.begin(), around.wrapper.end());
    const char* driver = around.display.empty() ? "SDL_VIDEODRIVER=offscreen" : "SDL_VIDEODRIVER=x11";
    // Where there is no session bus, the window would start one, forking while the game's other threads take memory:
    // under the sanitizers, the fork can then wait for good on a lock of their allocator.
    // The OpenGL driver that a program unloads with its window leaves memory behind in globals of a module that no
    // suppression can name, and the sanitizers' leak check would turn a clean end into a failed one. The tests' own
    // process, which keeps the driver loaded, checks for leaks.
    around.variables.insert(around.variables.end(),
                            {"LEXIVO_LOG=info", "SDL_AUDIODRIVER=dummy", driver, "DISPLAY=" + around.display,
                             "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent", "ASAN_OPTIONS=detect_leaks=0"});
    return ChildProcess(arguments, std::move(around.variables));
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> variables) {
    const std::string& program = command.front();
    // Of two variables of one name, the first counts. Each name is given once, as a shell would keep the last.
    for (char** inherited = environ; *inherited; ++inherited) variables.emplace_back(*inherited);
    std::set<std::string> names;
    std::erase_if(variables, [&](const std::string& variable) {
        return !names.insert(variable.substr(0, variable.find('='))).second;
    });
    const auto pointers = [](std::vector<std::string>& texts) {
        std::vector<char*> list;
        for (std::string& text : texts) list.push_back(text.data());
        list.push_back(nullptr);
        return list;
    };

    int log[2];
    if (pipe2(log, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for " + program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    m_StartedAt = Stopwatch();
    const int error =
        posix_spawnp(&m_Pid, program.c_str(), &actions, nullptr, pointers(command).data(), pointers(variables).data());
    posix_spawn_file_actions_destroy(&actions);
    close(log[1]);
    if (error) throw std::runtime_error(program + " cannot be started");
    m_Log = fdopen(log[0], "r");
}

ChildProcess::~ChildProcess() {
    // Its number may be another's once it has been waited for.
    if (!m_Status) {
        kill(m_Pid, SIGKILL);
        waitpid(m_Pid, nullptr, 0);
    }
    std::fclose(m_Log);
}

void ChildProcess::Signal(int signal) const {
    if (!m_Status) kill(m_Pid, signal);
}

std::optional<int> ChildProcess::ExitStatus() {
    int status = 0;
    if (!m_Status && waitpid(m_Pid, &status, WNOHANG) == m_Pid)
        m_Status = WIFSIGNALED(status) ? 128 + WTERMSIG(status) : WEXITSTATUS(status);
    return m_Status;
}

std::string ChildProcess::ReadLine() {
    char line[512];
    if (!std::fgets(line, sizeof line, m_Log)) throw std::runtime_error("The program has ended");
    return {line, std::strcspn(line, "\n")};
}

double ChildProcess::WaitForFirstFrame() {
    for (std::string line; !line.ends_with("First frame");) {
        line = ReadLine();
        if (line.starts_with("lexivo: ")) throw std::runtime_error(line);
    }
    return Stopwatch() - m_StartedAt;
}

double ChildProcess::CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    if (clock_getcpuclockid(m_Pid, &clock) == 0) clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ChildProcess::PeakMegabytes() const {
    return PeakMegabytesOf(std::to_string(m_Pid));
}

}  // namespace support
