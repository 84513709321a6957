// A web server on a free port of this machine. Making it only takes the port, so its address is known at once;
// requests wait until Start has brought up its thread. Ending it hangs up on every client instead of waiting.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace host {

struct Reply {
    static constexpr int kOk = 200;
    static constexpr int kNotFound = 404;
    static constexpr int kUnavailable = 503;

    int status = kNotFound;
    std::string contentType = "text/plain";
    std::string body;

    static Reply Json(std::string text) { return {kOk, "application/json", std::move(text)}; }
};

class LocalServer {
public:
    // Answers a GET of the decoded path, without its query. It runs on several threads at once.
    using Handler = std::function<Reply(std::string_view path)>;

    explicit LocalServer(const std::string& interfaceAddress);
    ~LocalServer();

    // As in "http://127.0.0.1:40123"; empty when no port could be had.
    const std::string& Address() const { return m_Address; }
    void Start(Handler handler);

private:
    class Http;

    std::unique_ptr<Http> m_Http;
    std::string m_Address;
    std::thread m_Thread;
};

}  // namespace host
