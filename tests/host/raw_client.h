// A client that writes requests as they stand and reads the answers as they come, so that nothing is hidden by a
// library. It gives up after the patience it is given, far longer than the server ever waits.
#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/file_descriptor.h"

namespace host {

struct Response {
    int status = 0;
    std::string head;
    std::string body;
};

class RawClient {
public:
    // To the server that listens on the Unix domain socket. IsConnected tells whether it could connect.
    explicit RawClient(const std::filesystem::path& socket,
                       std::chrono::milliseconds patience = std::chrono::seconds(20));

    bool IsConnected() const { return m_Connected; }
    // False once the server has hung up.
    bool Say(std::string_view text) const;
    // The next answer, with as much body as its Content-Length gives unless it answers a HEAD. A status of 0 when the
    // connection ended first, or the patience ran out.
    Response Hear(bool withBody = true);
    // Whether the server has closed the connection, once it has said all that it had to say.
    bool IsHungUp() { return !Next(); }
    // Reads what has arrived, up to so many bytes, and drops it; nothing once the server has hung up.
    size_t Drop(size_t most);

private:
    std::optional<char> Next();
    bool Refill();

    engine::FileDescriptor m_Socket;
    bool m_Connected = false;
    std::string m_Buffer;
    size_t m_Read = 0;
};

// A request of HTTP/1.1 for the target, with the headers given, each ending in "\r\n".
std::string GetRequest(std::string_view target, std::string_view headers = "");

}  // namespace host
