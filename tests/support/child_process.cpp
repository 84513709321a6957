#include "support/child_process.h"

#include <csignal>
#include <ctime>
#include <fstream>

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

ChildProcess LaunchOurs(const std::string& program, std::vector<std::string> arguments, const std::string& display) {
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    const char* driver = display.empty() ? "SDL_VIDEODRIVER=offscreen" : "SDL_VIDEODRIVER=x11";
    // Where there is no session bus, the window would start one, forking while the game's other threads take memory:
    // under the sanitizers, the fork can then wait for good on a lock of their allocator.
    return ChildProcess(arguments, {"LEXIVO_LOG=info", "SDL_AUDIODRIVER=dummy", driver, "DISPLAY=" + display,
                                    "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent"});
}

ChildProcess::ChildProcess(std::vector<std::string> command, std::vector<std::string> variables) {
    const std::string& program = command.front();
    // Of two variables of one name, the first counts.
    for (char** inherited = environ; *inherited; ++inherited) variables.emplace_back(*inherited);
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
    kill(m_Pid, SIGKILL);
    waitpid(m_Pid, nullptr, 0);
    std::fclose(m_Log);
}

std::string ChildProcess::ReadLine() {
    char line[512];
    if (!std::fgets(line, sizeof line, m_Log)) throw std::runtime_error("The program has ended");
    return {line, std::strcspn(line, "\n")};
}

double ChildProcess::WaitForFirstFrame() {
    while (!ReadLine().ends_with("First frame")) continue;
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
