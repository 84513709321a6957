// A program that runs until this ends, and is then killed without warning.
#pragma once

#include <cstdio>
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
    // Seconds from the start until the program logged its first frame.
    double WaitForFirstFrame();
    // Of all its threads.
    double CpuSeconds() const;
    double PeakMegabytes() const;

private:
    pid_t m_Pid = 0;
    FILE* m_Log = nullptr;
    double m_StartedAt = 0;
};

// One of our programs, with no sound device and with the log that tells of its first frame. It draws off screen unless
// an X display is given.
ChildProcess LaunchOurs(const std::string& program, std::vector<std::string> arguments = {},
                        const std::string& display = {});

// The most memory that a process, or "self", has had resident.
double PeakMegabytesOf(const std::string& process);

// Seconds on a steady clock.
double Stopwatch();

}  // namespace support
