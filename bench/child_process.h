// One of the programs beside the benchmark's own, running until this ends. It draws off screen and plays its sound
// to no device, unless SDL's variables in the environment say otherwise.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include <sys/types.h>

namespace bench {

class ChildProcess {
public:
    ChildProcess(const std::string& program, std::vector<std::string> arguments = {});
    ChildProcess(const ChildProcess&) = delete;
    ~ChildProcess();

    // Seconds from the start until the program logged its first frame. Throws when it ends without one.
    double WaitForFirstFrame();
    // Of all its threads.
    double CpuSeconds() const;
    double PeakMegabytes() const;

private:
    pid_t m_Pid = 0;
    FILE* m_Log = nullptr;
    double m_StartedAt = 0;
};

// The most memory that a process, or "self", has had resident.
double PeakMegabytesOf(const std::string& process);

// Seconds on a steady clock.
double Stopwatch();

}  // namespace bench
