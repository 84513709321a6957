// A web server for the game alone, on a Unix domain socket that only this user can open (see PrivateSocket): there is
// no port, so neither another user nor a web page can reach it. Making it only takes the socket, so its address is
// known at once; connections wait until Start has loaded the server library and brought up its threads, which is best
// left until the game's first frame is up. Ending it hangs up on every client instead of waiting, and removes the
// socket.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "host/host_settings.h"

namespace host {

struct Reply {
    static constexpr int kOk = 200;
    static constexpr int kBadRequest = 400;
    static constexpr int kNotFound = 404;
    static constexpr int kUriTooLong = 414;
    static constexpr int kUnavailable = 503;

    int status = kNotFound;
    std::string contentType = "text/plain";
    std::string body;
    // When set, the body is this file, sent from its descriptor; one that cannot be opened is not there.
    std::filesystem::path file;

    static Reply Json(std::string text) { return {kOk, "application/json", std::move(text)}; }
    static Reply File(std::filesystem::path file, std::string contentType) {
        return {kOk, std::move(contentType), "", std::move(file)};
    }
};

class LocalServer {
public:
    // Answers a GET or a HEAD of the decoded path, without its query. It runs on several threads at once.
    using Handler = std::function<Reply(std::string_view path)>;

    // The scheme and host of every address on the server, whose requests the game's HTTP client sends to the socket. No
    // resolver knows the name, so that a request which missed the socket would reach nothing.
    static constexpr char kOrigin[] = "http://lexivo.invalid";

    // The socket goes into the first of the folders that can be used, or else into a temporary one (see PrivateSocket).
    LocalServer(const std::vector<std::filesystem::path>& socketFolders, const HostSettings::WebServer& limits);
    ~LocalServer();

    // kOrigin, or empty when the server has no socket.
    const std::string& Address() const { return m_Address; }
    const std::filesystem::path& SocketPath() const { return m_SocketPath; }

    // Takes effect once; may be called on any thread. Loading the library takes a few milliseconds.
    void Start(Handler handler);

private:
    class Http;

    std::mutex m_Mutex;
    std::unique_ptr<Http> m_Http;
    bool m_Started = false;
    std::string m_Address;
    std::filesystem::path m_SocketPath;
};

}  // namespace host
