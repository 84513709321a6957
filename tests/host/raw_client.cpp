/*
 * Speaks HTTP over a Unix domain stream socket with bare send and recv calls. Refill puts received
 * bytes into m_Buffer, and m_Read counts how many of them are used up. Hear takes the head one
 * byte at a time through Next and the body in blocks, so bytes that arrive behind one answer stay
 * buffered for the next call.
 */
#include "host/raw_client.h"

#include <cstring>

#include <sys/socket.h>
#include <sys/un.h>

#include "engine/base/strings.h"

namespace host {
namespace {

constexpr size_t kReadSize = 64 * 1024;

std::string Line(const std::string& text, size_t from) {
    return text.substr(from, text.find("\r\n", from) - from);
}

}  // namespace

RawClient::RawClient(const std::filesystem::path& socket, std::chrono::milliseconds patience)
    : m_Socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
    // A path that fills sun_path would leave no room for its closing zero, so the client stays
    // unconnected.
    if (socket.native().size() >= sizeof address.sun_path) return;
    std::memcpy(address.sun_path, socket.c_str(), socket.native().size());
    const auto micros = std::chrono::duration_cast<std::chrono::microseconds>(patience).count();
    const timeval wait{.tv_sec = micros / 1'000'000, .tv_usec = micros % 1'000'000};
    // This limits each single recv, not a whole answer; Refill reports a wait that ran out like a
    // closed connection.
    setsockopt(m_Socket.Get(), SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
    m_Connected = connect(m_Socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool RawClient::Say(std::string_view text) const {
    // With MSG_NOSIGNAL a closed peer makes send fail instead of raising SIGPIPE, which would end
    // the process.
    return send(m_Socket.Get(), text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
}

Response RawClient::Hear(bool withBody) {
    Response response;
    while (!response.head.ends_with("\r\n\r\n")) {
        const std::optional<char> c = Next();
        if (!c) return {};
        response.head += *c;
    }
    // In "HTTP/1.1 200 OK" the three digits start at index 9.
    response.status = engine::ParseInt(response.head.substr(9, 3)).value_or(0);
    const size_t length = engine::ToLower(response.head).find("content-length: ");
    const auto size = length == std::string::npos
                          ? 0
                          : static_cast<size_t>(engine::ParseLong(Line(response.head, length + 16)).value_or(0));
    while (withBody && response.body.size() < size) {
        // A connection that ends here leaves the body short but keeps the status.
        if (m_Read == m_Buffer.size() && !Refill()) break;
        const size_t take = std::min(size - response.body.size(), m_Buffer.size() - m_Read);
        response.body.append(m_Buffer, m_Read, take);
        m_Read += take;
    }
    return response;
}

size_t RawClient::Drop(size_t most) {
    // Buffered bytes go first, without touching the socket, so the result may be less than asked
    // for.
    if (m_Read < m_Buffer.size()) {
        const size_t dropped = std::min(most, m_Buffer.size() - m_Read);
        m_Read += dropped;
        return dropped;
    }
    std::string dropped(most, 0);
    return static_cast<size_t>(std::max<ssize_t>(recv(m_Socket.Get(), dropped.data(), most, 0), 0));
}

std::optional<char> RawClient::Next() {
    if (m_Read == m_Buffer.size() && !Refill()) return std::nullopt;
    return m_Buffer[m_Read++];
}

bool RawClient::Refill() {
    m_Buffer.resize(kReadSize);
    const ssize_t count = recv(m_Socket.Get(), m_Buffer.data(), m_Buffer.size(), 0);
    // After a failure the buffer is empty and m_Read is 0, so the next read tries the socket
    // again.
    m_Buffer.resize(static_cast<size_t>(std::max<ssize_t>(count, 0)));
    m_Read = 0;
    return count > 0;
}

std::string GetRequest(std::string_view target, std::string_view headers) {
    return fmt::format("GET {} HTTP/1.1\r\nHost: here\r\n{}\r\n", target, headers);
}

}  // namespace host
