#include "host/web/local_server.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <set>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/base/log.h"
#include "engine/base/worker_pool.h"
#include "engine/storage/file_descriptor.h"
#include "host/web/http_conversation.h"

namespace host {
namespace {

// A browser opens up to six connections and may leave them idle.
constexpr size_t kMostThreads = 8;
// What the accepting thread waits when the system has no descriptor or memory left for another connection.
constexpr auto kPauseWhenShort = std::chrono::milliseconds(50);

struct Listener {
    int socket = -1;
    int port = 0;
};

int PortOf(int socket) {
    sockaddr_storage address{};
    socklen_t size = sizeof address;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0) return 0;
    if (address.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(address).sin6_port);
    return ntohs(reinterpret_cast<const sockaddr_in&>(address).sin_port);
}

// A socket of its own on a free port: SO_REUSEADDR stays off, so no other program can share the port.
Listener Listen(const std::string& interfaceAddress) {
    const addrinfo hints{
        .ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_family = AF_UNSPEC, .ai_socktype = SOCK_STREAM};
    addrinfo* found = nullptr;
    if (getaddrinfo(interfaceAddress.c_str(), "0", &hints, &found) != 0) return {};
    const std::unique_ptr<addrinfo, decltype(&freeaddrinfo)> addresses(found, &freeaddrinfo);
    for (const addrinfo* address = found; address; address = address->ai_next) {
        const int socket = ::socket(address->ai_family, address->ai_socktype | SOCK_CLOEXEC, address->ai_protocol);
        if (socket < 0) continue;
        const int port = bind(socket, address->ai_addr, address->ai_addrlen) == 0 && listen(socket, SOMAXCONN) == 0
                             ? PortOf(socket)
                             : 0;
        if (port > 0) return {socket, port};
        close(socket);
    }
    return {};
}

bool IsShortOfResources(int error) {
    return error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM;
}

// Errors of the listening socket itself, as opposed to those of one connection that failed as it came in.
bool IsLasting(int error) {
    return error == EBADF || error == EINVAL || error == ENOTSOCK || error == EFAULT;
}

}  // namespace

class LocalServer::Http final {
public:
    explicit Http(int listener) : m_Listener(listener) {}
    ~Http() { m_Workers.WaitIdle(); }

    void Accept(Handler handler) {
        m_Handler = std::move(handler);
        while (true) {
            const int connection = accept4(m_Listener.Get(), nullptr, nullptr, SOCK_CLOEXEC);
            if (connection >= 0) {
                if (!Admit(connection)) return;
                m_Workers.Post([this, connection] { Serve(connection); });
            } else if (IsHungUp()) {
                return;
            } else if (IsShortOfResources(errno)) {
                std::this_thread::sleep_for(kPauseWhenShort);
            } else if (IsLasting(errno)) {
                engine::log::Warning("The local web server stopped accepting connections: {}", std::strerror(errno));
                return;
            }
        }
    }

    // Shutting a socket down wakes every thread that waits on it, and keeps its number taken until it is closed.
    void HangUp() {
        const std::scoped_lock lock(m_Mutex);
        m_HungUp = true;
        if (m_Listener.IsOpen()) shutdown(m_Listener.Get(), SHUT_RDWR);
        for (const int connection : m_Connections) shutdown(connection, SHUT_RDWR);
    }

private:
    bool Admit(int connection) {
        const std::scoped_lock lock(m_Mutex);
        if (m_HungUp) {
            close(connection);
            return false;
        }
        m_Connections.insert(connection);
        return true;
    }

    bool IsHungUp() {
        const std::scoped_lock lock(m_Mutex);
        return m_HungUp;
    }

    void Serve(int connection) {
        struct Dismissal {
            Http& http;
            int connection;
            ~Dismissal() {
                const std::scoped_lock lock(http.m_Mutex);
                http.m_Connections.erase(connection);
                close(connection);
            }
        } dismissal{*this, connection};
        Converse(connection, m_Handler);
    }

    // Closed last, so that its number is not given out again while the accepting thread may still use it.
    engine::FileDescriptor m_Listener;
    Handler m_Handler;
    std::mutex m_Mutex;
    std::set<int> m_Connections;
    bool m_HungUp = false;
    engine::WorkerPool m_Workers{kMostThreads};
};

LocalServer::LocalServer(const std::string& interfaceAddress) {
    const Listener listener = Listen(interfaceAddress);
    m_Http = std::make_unique<Http>(listener.socket);
    if (listener.socket < 0) {
        engine::log::Warning(
            "The local web server cannot bind to {}; the dictionary, downloads and legal pages are unavailable",
            interfaceAddress);
        return;
    }
    // An address of IPv6 is written in brackets, apart from the port.
    const bool bracketed = interfaceAddress.find(':') != std::string::npos;
    m_Address = fmt::format("http://{}:{}", bracketed ? "[" + interfaceAddress + "]" : interfaceAddress, listener.port);
}

// The workers finish as their connections fail, once the accepting thread has stopped handing out new ones.
LocalServer::~LocalServer() {
    m_Http->HangUp();
    if (m_Thread.joinable()) m_Thread.join();
}

void LocalServer::Start(Handler handler) {
    if (m_Address.empty()) return;
    m_Thread = std::thread([this, handler = std::move(handler)]() mutable { m_Http->Accept(std::move(handler)); });
}

}  // namespace host
