#include "host/web/local_server.h"

#include <mutex>
#include <set>

#include <httplib.h>

#include "engine/base/log.h"
#include "engine/base/worker_pool.h"

namespace host {
namespace {

// A browser opens up to six connections and may leave them idle.
constexpr size_t kMostThreads = 8;
constexpr time_t kPatienceSeconds = 5;

// Unlike the library's own pool, it starts threads only as they are needed.
class Workers final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> job) override { m_Pool.Post(std::move(job)); }
    void shutdown() override { m_Pool.WaitIdle(); }

private:
    engine::WorkerPool m_Pool{kMostThreads};
};

}  // namespace

// The library's own way of stopping waits for idle connections, and does nothing before it has begun to listen.
class LocalServer::Http final : public httplib::Server {
public:
    ~Http() override {
        if (m_Listener != INVALID_SOCKET) close(m_Listener);
    }

    void HangUp() {
        const std::scoped_lock lock(m_Mutex);
        m_HungUp = true;
        m_Listener = svr_sock_.exchange(INVALID_SOCKET);
        if (m_Listener != INVALID_SOCKET) shutdown(m_Listener, SHUT_RDWR);
        for (const socket_t connection : m_Connections) shutdown(connection, SHUT_RDWR);
    }

private:
    bool process_and_close_socket(socket_t connection) override {
        const auto answer = [this](httplib::Stream& stream) {
            bool closed = false;
            return process_request(stream, true, closed, nullptr);
        };
        const bool answered = Admit(connection) && httplib::detail::process_client_socket(
                                                       connection, kPatienceSeconds, 0, kPatienceSeconds, 0, answer);
        const std::scoped_lock lock(m_Mutex);
        m_Connections.erase(connection);
        close(connection);
        return answered;
    }

    bool Admit(socket_t connection) {
        const std::scoped_lock lock(m_Mutex);
        m_Connections.insert(connection);
        return !m_HungUp;
    }

    std::mutex m_Mutex;
    std::set<socket_t> m_Connections;
    bool m_HungUp = false;
    // Closed last, so that its number is not given out again while the server's thread may still use it.
    socket_t m_Listener = INVALID_SOCKET;
};

LocalServer::LocalServer(const std::string& interfaceAddress) : m_Http(std::make_unique<Http>()) {
    // By default the library would let other programs share the port.
    m_Http->set_socket_options([](socket_t) {});
    m_Http->set_tcp_nodelay(true);
    const int port = m_Http->bind_to_any_port(interfaceAddress, AI_NUMERICHOST);
    if (port < 0) {
        engine::log::Warning(
            "The local web server cannot bind to {}; the dictionary, downloads and legal pages are unavailable",
            interfaceAddress);
        return;
    }
    m_Address = fmt::format("http://{}:{}", interfaceAddress, port);
}

LocalServer::~LocalServer() {
    m_Http->HangUp();
    if (m_Thread.joinable()) m_Thread.join();
}

void LocalServer::Start(Handler handler) {
    if (m_Address.empty()) return;
    m_Http->new_task_queue = [] { return new Workers; };
    m_Http->set_pre_routing_handler(
        [handler = std::move(handler)](const httplib::Request& request, httplib::Response& response) {
            Reply reply = request.method == "GET" || request.method == "HEAD" ? handler(request.path) : Reply();
            response.status = reply.status;
            response.set_header("Content-Type", reply.contentType);
            response.body = std::move(reply.body);
            return httplib::Server::HandlerResponse::Handled;
        });
    m_Thread = std::thread([this] { m_Http->listen_after_bind(); });
}

}  // namespace host
