// A real web server on a free port of this machine, serving from its construction to the end of its scope:
//
//     LoopbackServer server([](httplib::Server& routes) { routes.Get("/time", Reply("12:00")); });
//     client.Start({.url = server.Url("/time")});
//
// Handlers run on the server's own threads.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>

#include <httplib.h>

namespace support {

class LoopbackServer {
public:
    // Pass an httplib::SSLServer to serve https.
    explicit LoopbackServer(const std::function<void(httplib::Server&)>& addRoutes,
                            std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : m_Server(std::move(server)) {
        addRoutes(*m_Server);
        m_Server->set_keep_alive_max_count(1);  // stopping would wait for an idle connection
        m_Port = m_Server->bind_to_any_port(kHost);
        if (m_Port < 0) throw std::runtime_error("No port is free on the loopback interface");
        m_Thread = std::jthread([this] { m_Server->listen_after_bind(); });
        while (!m_Server->is_running()) std::this_thread::yield();
    }
    ~LoopbackServer() { m_Server->stop(); }

    std::string Url(const std::string& path = "") const {
        const std::string scheme = dynamic_cast<httplib::SSLServer*>(m_Server.get()) ? "https://" : "http://";
        return scheme + kHost + ":" + std::to_string(m_Port) + path;
    }

private:
    static constexpr const char* kHost = "127.0.0.1";

    std::unique_ptr<httplib::Server> m_Server;
    int m_Port = 0;
    std::jthread m_Thread;
};

// A handler that always gives the same answer.
inline httplib::Server::Handler Reply(std::string body, int status = 200) {
    return [body = std::move(body), status](const httplib::Request&, httplib::Response& response) {
        response.status = status;
        response.set_content(body, "application/octet-stream");
    };
}

}  // namespace support
