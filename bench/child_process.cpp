/*
 * Starts a program from the benchmark's own folder and measures it from outside. The constructor
 * makes a pipe, spawns the program with its standard error going into it, and notes the time.
 * WaitForFirstFrame() reads that log until the line of the first frame, while processor time and
 * memory are asked of the system by process id. The destructor kills the program and collects it.
 */
#include "child_process.h"

#include <csignal>
#include <ctime>
#include <fstream>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

double Stopwatch() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double PeakMegabytesOf(const std::string& process) {
    std::ifstream status("/proc/" + process + "/status");
    double kilobytes = 0;
    for (std::string word; status >> word;) {
        // The kernel gives this in kB, so 204800 becomes 200 megabytes. If the process or the line
        // is not there, the result is 0.
        if (word == "VmHWM:") status >> kilobytes;
    }
    return kilobytes / 1024;
}

ChildProcess::ChildProcess(const std::string& program, std::vector<std::string> arguments) {
    setenv("SDL_VIDEODRIVER", "offscreen", false);
    setenv("SDL_AUDIODRIVER", "dummy", false);
    // The link leads to the running benchmark, whose file name is swapped for the program's. The
    // full path is also the program's argument 0.
    arguments.insert(arguments.begin(), std::filesystem::read_symlink("/proc/self/exe").replace_filename(program));
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);
    std::string logLevel = "LEXIVO_LOG=info";
    std::vector<char*> environment{logLevel.data()};
    // Copies the variables up to and including the closing null, which ends the loop. The log
    // level stands first, ahead of any inherited one.
    for (char** variable = environ; environment.back(); ++variable) environment.push_back(*variable);

    int log[2];
    if (pipe2(log, O_CLOEXEC) != 0) throw std::runtime_error("No pipe for " + program);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, log[1], STDERR_FILENO);
    m_StartedAt = Stopwatch();
    const int error = posix_spawn(&m_Pid, argv[0], &actions, nullptr, argv.data(), environment.data());
    posix_spawn_file_actions_destroy(&actions);
    // With this end left open here, the log would never come to its end, and WaitForFirstFrame()
    // would hang instead of throwing when the program ends early.
    close(log[1]);
    if (error) throw std::runtime_error(program + " cannot be started");
    m_Log = fdopen(log[0], "r");
}

ChildProcess::~ChildProcess() {
    kill(m_Pid, SIGKILL);
    // Collects the killed process, which would otherwise stay behind as a zombie for as long as
    // the benchmark runs.
    waitpid(m_Pid, nullptr, 0);
    std::fclose(m_Log);
}

double ChildProcess::WaitForFirstFrame() {
    for (char line[512]; std::fgets(line, sizeof line, m_Log);) {
        if (std::string_view(line).ends_with("First frame\n")) return Stopwatch() - m_StartedAt;
    }
    throw std::runtime_error("The program ended before its first frame");
}

double ChildProcess::CpuSeconds() const {
    clockid_t clock{};
    timespec used{};
    // If the process has no clock any more, the time stays 0.
    if (clock_getcpuclockid(m_Pid, &clock) == 0) clock_gettime(clock, &used);
    return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

double ChildProcess::PeakMegabytes() const {
    return PeakMegabytesOf(std::to_string(m_Pid));
}

}  // namespace bench
