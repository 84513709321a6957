#include "host/web/http_conversation.h"

#include <array>
#include <cerrno>
#include <chrono>
#include <optional>
#include <span>

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>

#include "host/web/http_request.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;

// How long the client may take over a request's whole head, and over taking each part of an answer.
constexpr std::chrono::seconds kPatience{5};
// Once the last answer is sent, how long the client has to hang up itself.
constexpr std::chrono::seconds kLinger{1};
// A browser's heads are well under a kilobyte.
constexpr size_t kLongestHead = 16 * 1024;
// What the server reads, and throws away, of a body before it hangs up on a client that goes on sending.
constexpr size_t kMostIgnored = 1024 * 1024;
constexpr size_t kReadSize = 4096;
constexpr std::string_view kHeadEnd = "\r\n\r\n";
constexpr int kBadRequest = 400;
constexpr int kHeadTooLarge = 431;

timeval ToTimeval(std::chrono::microseconds span) {
    constexpr int64_t kPerSecond = 1'000'000;
    return {.tv_sec = span.count() / kPerSecond, .tv_usec = span.count() % kPerSecond};
}

std::string_view ReasonPhrase(int status) {
    switch (status) {
        case Reply::kOk: return "OK";
        case kBadRequest: return "Bad Request";
        case Reply::kNotFound: return "Not Found";
        case kHeadTooLarge: return "Request Header Fields Too Large";
        case Reply::kUnavailable: return "Service Unavailable";
        default: return "";
    }
}

// Adds what the client sends next; false once it has hung up, or when the deadline has passed: a client that sends a
// byte at a time keeps the server no longer than one that sends nothing.
bool Receive(int socket, std::string& received, Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::microseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    const timeval patience = ToTimeval(left);
    setsockopt(socket, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    const size_t had = received.size();
    received.resize(had + kReadSize);
    ssize_t count = 0;
    do {
        count = recv(socket, received.data() + had, kReadSize, 0);
    } while (count < 0 && errno == EINTR);
    received.resize(had + static_cast<size_t>(std::max<ssize_t>(count, 0)));
    return count > 0;
}

// The size of the next request's head, without the blank line that ends it. Once the client has sent too much to end
// a head within the limit, a size beyond it; nothing once the client has hung up or fallen silent.
std::optional<size_t> ReceiveHead(int socket, std::string& received) {
    const Clock::time_point deadline = Clock::now() + kPatience;
    size_t searched = 0;
    while (true) {
        const size_t end = received.find(kHeadEnd, searched);
        if (end != std::string::npos) return end;
        if (received.size() >= kLongestHead) return received.size();
        searched = received.size() - std::min(received.size(), kHeadEnd.size() - 1);
        if (!Receive(socket, received, deadline)) return std::nullopt;
    }
}

// Goes on after partial writes, whatever the size of the body.
bool SendAll(int socket, std::string_view head, std::string_view body) {
    std::array parts{iovec{const_cast<char*>(head.data()), head.size()},
                     iovec{const_cast<char*>(body.data()), body.size()}};
    std::span<iovec> unsent(parts);
    while (!unsent.empty()) {
        msghdr message{.msg_iov = unsent.data(), .msg_iovlen = unsent.size()};
        // A client that has hung up must not raise SIGPIPE, whose default ends the game.
        const ssize_t count = sendmsg(socket, &message, MSG_NOSIGNAL);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return false;
        auto sent = static_cast<size_t>(count);
        while (!unsent.empty() && sent >= unsent.front().iov_len) {
            sent -= unsent.front().iov_len;
            unsent = unsent.subspan(1);
        }
        if (unsent.empty()) break;
        unsent.front().iov_base = static_cast<char*>(unsent.front().iov_base) + sent;
        unsent.front().iov_len -= sent;
    }
    return true;
}

bool Send(int socket, const Reply& reply, bool withBody, bool keepAlive) {
    const std::string head = fmt::format(
        "HTTP/1.1 {} {}\r\nContent-Type: {}\r\nContent-Length: {}\r\nConnection: {}\r\n\r\n", reply.status,
        ReasonPhrase(reply.status), reply.contentType, reply.body.size(), keepAlive ? "keep-alive" : "close");
    return SendAll(socket, head, withBody ? std::string_view(reply.body) : std::string_view());
}

// Closing a socket that still holds unread bytes resets the connection, and the client could lose the answer on its
// way. So the server stops sending and waits for the client to hang up, throwing away what it still sends.
void Linger(int socket) {
    shutdown(socket, SHUT_WR);
    const Clock::time_point deadline = Clock::now() + kLinger;
    for (size_t ignored = 0; ignored < kMostIgnored;) {
        std::string bytes;
        if (!Receive(socket, bytes, deadline)) return;
        ignored += bytes.size();
    }
}

void Refuse(int socket, int status) {
    if (Send(socket, Reply{status}, true, false)) Linger(socket);
}

}  // namespace

void Converse(int socket, const LocalServer::Handler& handler) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    const timeval patience = ToTimeval(kPatience);
    setsockopt(socket, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);
    std::string received;
    while (true) {
        const std::optional<size_t> headSize = ReceiveHead(socket, received);
        if (!headSize) return;
        if (*headSize + kHeadEnd.size() > kLongestHead) return Refuse(socket, kHeadTooLarge);
        const std::optional<HttpRequest> request = HttpRequest::Parse(std::string_view(received).substr(0, *headSize));
        received.erase(0, *headSize + kHeadEnd.size());
        if (!request) return Refuse(socket, kBadRequest);

        // Only GET and HEAD are served; any other method has the answer of a path that is not there.
        const bool headOnly = request->method == "HEAD";
        const Reply reply = headOnly || request->method == "GET" ? handler(request->path) : Reply();
        if (!Send(socket, reply, !headOnly, request->keepAlive)) return;
        if (!request->keepAlive) return Linger(socket);
    }
}

}  // namespace host
