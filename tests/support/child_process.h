// A program that runs until this ends, and is then killed without warning.
#pragma once

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include <sys/types.h>

namespace support {

class ChildProcess {
public:
    // The variables ("NAME=value") take the place of those in our own environment.
    explicit ChildProcess(std::vector<std::string> command, std::vector<std::string> variables = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    // The next line of its standard error. Throws when it has ended.
    std::string ReadLine();
    // Seconds from the start until the program logged its first frame. Throws when it tells why it cannot go on, as it
    // may then wait for the player to read that.
    double WaitForFirstFrame();
    void Signal(int signal) const;
    // How it ended, as a shell tells it (128 and the signal for one that a signal ended), or nothing while it runs.
    std::optional<int> ExitStatus();
    // Of all its threads.
    double CpuSeconds() const;
    double PeakMegabytes() const;

private:
    pid_t m_Pid = 0;
    std::optional<int> m_Status;
    FILE* m_Log = nullptr;
    double m_StartedAt = 0;
};

struct Surroundings {
    // An X display, as ":1". Without one the program draws off screen.
    std::string display;
    // These take the place of those that LaunchOurs gives.
    std::vector<std::string> variables;
    // A command that runs the program in its own conditions, as {"setsid"}. It has to end by running it in its place.
    std::vector<std::string> wrapper;
};

// One of our programs, with no sound device and with the log that tells of its first frame.
ChildProcess LaunchOurs(const std::string& program, std::vector<std::string> arguments = {}, Surroundings around = {});

// The most memory that a process, or "self", has had resident.
double PeakMegabytesOf(const std::string& process);

// Seconds on a steady clock.
double Stopwatch();

}  // namespace support
