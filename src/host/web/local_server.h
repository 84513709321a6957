// A web server on two free ports of this machine: one for the game's own requests, and one for everyone else, such as
// the browser that shows the game's pages. Making it only takes the ports, so both addresses are known at once;
// connections wait until Start has loaded the server library and brought up its threads, which is best left until the
// game's first frame is up. Ending it hangs up on every client instead of waiting.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "host/host_settings.h"

namespace host {

struct Reply {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kNotFound = 404;
    static constexpr int kUnavailable = 503;

    int status = kNotFound;
    std::string contentType = "text/plain";
    std::string body;

    static Reply Json(std::string text) { return {kOk, "application/json", std::move(text)}; }
};

class LocalServer {
public:
    // Answers a GET or a HEAD of the decoded path, without its query. It runs on several threads at once.
    using Handler = std::function<Reply(std::string_view path)>;

    LocalServer(const std::string& interfaceAddress, const HostSettings::WebServer& limits);
    ~LocalServer();

    // As in "http://127.0.0.1:40123"; empty when no port could be had. The first is for the game alone.
    const std::string& Address() const { return m_Address; }
    const std::string& PublicAddress() const { return m_PublicAddress; }

    // Takes effect once; may be called on any thread. Loading the library takes a few milliseconds.
    void Start(Handler handler);

private:
    class Http;

    std::mutex m_Mutex;
    std::unique_ptr<Http> m_Http;
    bool m_Started = false;
    std::string m_Address;
    std::string m_PublicAddress;
};

}  // namespace host
