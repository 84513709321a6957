// HTTP requests that run in the background while the main thread polls them. Only http and https addresses are
// fetched, also after a redirect, and certificates are verified. Nothing is set up before the first request. The
// addresses of a server on this machine may be reached through its Unix domain socket instead of the network.
#pragma once

#include <atomic>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpOptions {
    std::string url;
    std::string method = "GET";
    HttpHeaders headers;
    std::string body;
    // The limit until the response starts; 0 for none. A transfer that stalls for long fails in any case.
    int responseTimeoutMs = 0;
    size_t maxBytes = size_t{64} << 20;
};

struct HttpResponse {
    // -1 when no whole response came: a transport failure, an abort, a time-out, a body too large or cut short.
    int status = -1;
    std::string body;
    // Why the status is -1; empty otherwise.
    std::string error;
    // Those of the last response when there were redirects, with their names in lower case. The first, "status", is the
    // line that the response began with.
    HttpHeaders headers;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

// One request, as the thread that started it sees it. Dropping it does not end the request; Abort does.
class HttpTransfer {
public:
    bool IsDone() const { return m_Aborted || m_Finished.load(std::memory_order_acquire); }
    // From 0 to 1. It stays at 0 until the end when the server does not tell the size.
    float Progress() const { return m_Progress; }
    size_t ReceivedBytes() const { return m_ReceivedBytes; }
    // Throws std::logic_error until the transfer is done.
    const HttpResponse& Response() const;

    // Makes the transfer done at once, with status -1. One that is already done keeps its response.
    void Abort();

private:
    friend class CurlRequest;

    std::atomic<bool> m_Finished = false;
    std::atomic<bool> m_Aborted = false;
    std::atomic<float> m_Progress = 0;
    std::atomic<size_t> m_ReceivedBytes = 0;
    HttpResponse m_Response;  // belongs to the network thread until m_Finished is set
};

class HttpClient {
public:
    HttpClient();
    // Ends the transfers that are under way, with status -1.
    ~HttpClient();

    // May be called from any thread. A request that cannot be made fails like any other, through its transfer.
    std::shared_ptr<HttpTransfer> Start(HttpOptions options);
    // Between these, requests wait and libcurl is not loaded. A request's time limit starts when it is released.
    void Hold();
    void Release();

    // Whether every transfer is done.
    bool IsIdle() const;

    // Requests for addresses at the origin, as in "http://example.org", go to the server that listens on the socket,
    // and follow no redirect, from now on. Others go over the network as ever.
    void ReachOverSocket(const std::string& origin, std::filesystem::path socket);

private:
    class NetworkThread;

    void Send(HttpOptions options, std::shared_ptr<HttpTransfer> transfer);
    std::filesystem::path SocketFor(const std::string& url) const;

    mutable std::mutex m_Mutex;
    std::map<std::string, std::filesystem::path> m_Sockets;
    std::vector<std::weak_ptr<HttpTransfer>> m_Transfers;
    bool m_Holding = false;
    std::vector<std::pair<HttpOptions, std::shared_ptr<HttpTransfer>>> m_Held;
    std::unique_ptr<NetworkThread> m_Thread;
};

// Makes any text safe as one segment of an address's path or one value of its query.
std::string PercentEncode(std::string_view text);

// Whether the address is at the origin: it begins with the scheme and host, in any letter case, and goes on with its
// path, query or fragment, if with anything. "http://a.test@b.test/" is not at "http://a.test".
bool IsAtOrigin(std::string_view url, std::string_view origin);

}  // namespace engine
