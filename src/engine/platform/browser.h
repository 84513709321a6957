// Hands addresses to the desktop's opener, xdg-open, and finds out which it could not open. The opener runs as a child
// process, without a shell, so that an address from outside is only ever one argument. It may run as long as the
// browser that it starts, so its end is looked for on each call to TakeFailures and never waited for.
#pragma once

#include <string>
#include <vector>

#include <sys/types.h>

namespace engine {

class Browser {
public:
    static constexpr const char* kOpener = "xdg-open";

    Browser() = default;
    Browser(const Browser&) = delete;
    Browser& operator=(const Browser&) = delete;
    // Openers still running are left to finish by themselves.
    ~Browser() = default;

    // Looks for the opener on the PATH of the moment.
    void Open(const std::string& url);
    // The addresses for which no opener could be started, or whose opener has ended in failure, since the last call.
    std::vector<std::string> TakeFailures();
    // The openers that had not ended at the last call to TakeFailures.
    size_t Running() const { return m_Running.size(); }

private:
    struct Opening {
        pid_t process;
        std::string url;
    };

    std::vector<Opening> m_Running;
    std::vector<std::string> m_Failed;
};

}  // namespace engine
