// While it lives no file of this process can be written past this size, as on a disk that has filled up. The kernel
// refuses the writes, for root too.
#pragma once

#include <csignal>

#include <sys/resource.h>

namespace support {

class FullDisk {
public:
    explicit FullDisk(rlim_t bytes = 0) {
        getrlimit(RLIMIT_FSIZE, &m_Before);
        const rlimit limit{bytes, m_Before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &m_Before);
        std::signal(SIGXFSZ, m_Handler);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    rlimit m_Before{};
    sighandler_t m_Handler = std::signal(SIGXFSZ, SIG_IGN);
};

}  // namespace support
