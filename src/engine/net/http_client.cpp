/*
 * Passes HTTP requests from the calling threads to one background thread, whose results the
 * callers poll. Start makes a transfer and Send queues it with NetworkThread::Add, at once or,
 * while requests are held, from Release. The background thread moves what has arrived into its
 * running list, drives it through libcurl and publishes each result by setting m_Finished. The
 * client's mutex is taken before the network thread's, never the other way round.
 */
#include "engine/net/http_client.h"

#include <algorithm>
#include <list>
#include <stdexcept>
#include <thread>

#include <fmt/format.h>

#include "engine/base/strings.h"
#include "engine/net/curl_request.h"

namespace engine {

const HttpResponse& HttpTransfer::Response() const {
    static const HttpResponse kAborted{.error = "Aborted"};
    if (!IsDone()) throw std::logic_error("The transfer has no response yet");
    // After an abort the network thread may still be writing m_Response, so a constant stands in
    // for it.
    return m_Aborted ? kAborted : m_Response;
}

void HttpTransfer::Abort() {
    // Only sets a flag. The network thread ends the request itself when CheckLimits next sees it.
    if (!IsDone()) m_Aborted = true;
}

// Drives all requests through one libcurl multi handle, and sleeps while there are none. It loads libcurl itself, so
// that the first request holds up neither the thread that makes it nor the first frame.
class HttpClient::NetworkThread {
public:
    NetworkThread() : m_Thread([this](const std::stop_token& stop) { Run(stop); }) {}

    void Add(HttpOptions options, std::shared_ptr<HttpTransfer> transfer, std::filesystem::path socket) {
        const std::lock_guard lock(m_Mutex);
        // The temporary request has no libcurl handle, so it can be made, failed and destroyed on
        // the calling thread.
        if (!m_Unavailable.empty()) return CurlRequest(std::move(options), std::move(transfer)).Refuse(m_Unavailable);
        m_Waiting.emplace_back(std::move(options), std::move(transfer), std::move(socket));
        // Before the handle is set there is nothing to wake: Run takes the queue as soon as SetUp
        // returns.
        if (m_Multi) Wake();
    }

private:
    // How soon an abort or a time-out is noticed while the sockets are quiet.
    static constexpr int kBusyPollMs = 20;
    static constexpr int kIdlePollMs = 60'000;

    void Wake() { Curl().multi_wakeup(m_Multi.get()); }

    // What arrives while libcurl is loading waits for it; once it has failed, every request fails at once.
    bool SetUp() {
        std::string reason;
        try {
            std::unique_ptr<CURLM, MultiCleanup> multi(Curl().multi_init());
            if (multi) {
                const std::lock_guard lock(m_Mutex);
                m_Multi = std::move(multi);
                return true;
            }
            reason = "libcurl cannot be set up";
        } catch (const std::runtime_error& error) {
            reason = error.what();
        }
        const std::lock_guard lock(m_Mutex);
        m_Unavailable = reason;
        for (CurlRequest& request : m_Waiting) request.Refuse(reason);
        m_Waiting.clear();
        return false;
    }

    void Run(const std::stop_token& stop) {
        if (!SetUp()) return;
        // Registered only after SetUp, since Wake needs the handle. If a stop was requested
        // meanwhile, the callback runs right here.
        const std::stop_callback wakeToStop(stop, [this] { Wake(); });
        while (!stop.stop_requested()) {
            BeginWaiting();
            Transfer();
            for (CurlRequest& request : m_Running) request.CheckLimits();
            // Destroying a request takes its handle out of the multi handle. Requests that failed
            // in Begin are dropped here too.
            m_Running.remove_if([](const CurlRequest& request) { return request.HasEnded(); });
            Curl().multi_poll(m_Multi.get(), nullptr, 0, m_Running.empty() ? kIdlePollMs : kBusyPollMs, nullptr);
        }
    }

    void BeginWaiting() {
        std::list<CurlRequest> arrived;
        {
            // The lock covers only the swap, so that Add need not wait while requests are set up.
            const std::lock_guard lock(m_Mutex);
            arrived.swap(m_Waiting);
        }
        for (CurlRequest& request : arrived) request.Begin(m_Multi.get());
        // Splicing moves no request in memory. Begin has given libcurl the request's address for
        // its callbacks, so it must stay where it is.
        m_Running.splice(m_Running.end(), arrived);
    }

    void Transfer() {
        int remaining = 0;
        Curl().multi_perform(m_Multi.get(), &remaining);
        while (const CURLMsg* done = Curl().multi_info_read(m_Multi.get(), &remaining)) {
            std::ranges::find(m_Running, done->easy_handle, &CurlRequest::Handle)->Finish(done->data.result);
        }
    }

    struct MultiCleanup {
        void operator()(CURLM* multi) const { Curl().multi_cleanup(multi); }
    };

    // In this order, so that the thread ends first, then its requests, then the handle that they belong to.
    std::unique_ptr<CURLM, MultiCleanup> m_Multi;
    std::mutex m_Mutex;  // guards m_Waiting, m_Unavailable, and m_Multi until it is set
    std::list<CurlRequest> m_Waiting;
    std::list<CurlRequest> m_Running;
    std::string m_Unavailable;
    std::jthread m_Thread;
};

HttpClient::HttpClient() = default;

HttpClient::~HttpClient() {
    for (auto& [options, transfer] : m_Held) {
        CurlRequest(std::move(options), std::move(transfer)).Refuse("The client was shut down");
    }
}

std::shared_ptr<HttpTransfer> HttpClient::Start(HttpOptions options) {
    const std::lock_guard lock(m_Mutex);
    auto transfer = std::make_shared<HttpTransfer>();
    // Keeps the list from growing with every request ever made.
    std::erase_if(m_Transfers, [](const std::weak_ptr<HttpTransfer>& known) { return known.expired(); });
    m_Transfers.push_back(transfer);
    if (m_Holding) {
        m_Held.emplace_back(std::move(options), transfer);
    } else {
        Send(std::move(options), transfer);
    }
    return transfer;
}

void HttpClient::Hold() {
    const std::lock_guard lock(m_Mutex);
    m_Holding = true;
}

void HttpClient::Release() {
    const std::lock_guard lock(m_Mutex);
    m_Holding = false;
    for (auto& [options, transfer] : std::exchange(m_Held, {})) Send(std::move(options), std::move(transfer));
}

// The caller holds m_Mutex, which guards m_Thread and m_Sockets.
void HttpClient::Send(HttpOptions options, std::shared_ptr<HttpTransfer> transfer) {
    if (!m_Thread) m_Thread = std::make_unique<NetworkThread>();
    // Looked up before the options are moved from, as the url goes with them.
    std::filesystem::path socket = SocketFor(options.url);
    m_Thread->Add(std::move(options), std::move(transfer), std::move(socket));
}

void HttpClient::ReachOverSocket(const std::string& origin, std::filesystem::path socket) {
    const std::lock_guard lock(m_Mutex);
    m_Sockets[origin] = std::move(socket);
}

std::filesystem::path HttpClient::SocketFor(const std::string& url) const {
    for (const auto& [origin, socket] : m_Sockets) {
        if (IsAtOrigin(url, origin)) return socket;
    }
    return {};
}

bool HttpClient::IsIdle() const {
    const std::lock_guard lock(m_Mutex);
    // A running request shares ownership of its transfer, so one that the caller has dropped still
    // counts until it ends.
    return std::ranges::all_of(m_Transfers, [](const std::weak_ptr<HttpTransfer>& known) {
        const std::shared_ptr<HttpTransfer> transfer = known.lock();
        return !transfer || transfer->IsDone();
    });
}

bool IsAtOrigin(std::string_view url, std::string_view origin) {
    if (url.size() < origin.size() || ToLower(url.substr(0, origin.size())) != ToLower(origin)) return false;
    return url.size() == origin.size() || std::string_view("/?#").find(url[origin.size()]) != std::string_view::npos;
}

std::string PercentEncode(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        const bool unreserved = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                                c == '-' || c == '.' || c == '_' || c == '~';
        // Works byte by byte: "é" in UTF-8 becomes "%C3%A9". The cast keeps bytes above 127 from
        // being formatted as negative numbers. '%' is encoded too, so encoding twice turns a space
        // into "%2520".
        encoded += unreserved ? std::string(1, c) : fmt::format("%{:02X}", static_cast<unsigned char>(c));
    }
    return encoded;
}

}  // namespace engine
