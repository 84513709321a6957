// The sockets that this process holds, as the kernel lists them in /proc/net.
#pragma once

#include <string>
#include <vector>

namespace support {

struct ProcessSocket {
    // "tcp", "tcp6", "udp", "udp6" or "unix".
    std::string table;
    bool listening = false;
    // Of a Unix domain socket: its file, "@" and a name in the abstract namespace, or nothing, as for a client's.
    std::string path;
};

std::vector<ProcessSocket> ProcessSockets();

}  // namespace support
