#include "engine/net/curl_request.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/base/log.h"
#include "engine/base/strings.h"

namespace engine {
namespace {

using namespace std::string_view_literals;

constexpr long kMaxRedirects = 10;
// How long a connection may take to open, and how long it may then stay silent.
constexpr long kStallSeconds = 30;

bool IsOneLine(std::string_view text) {
    return text.find_first_of("\r\n\0"sv) == std::string_view::npos;
}

// A line break would let outside text, such as a file name in an address, add headers or a request of its own.
bool IsWellFormed(const HttpOptions& options) {
    const std::string url = ToLower(options.url);
    const auto isHeader = [](const auto& header) { return IsOneLine(header.first) && IsOneLine(header.second); };
    return (url.starts_with("http://") || url.starts_with("https://")) && IsOneLine(url) && IsOneLine(options.method) &&
           std::ranges::all_of(options.headers, isHeader);
}

// Those that the player has named, and this machine, which no proxy could reach.
std::string HostsWithoutProxy() {
    const char* named = std::getenv("no_proxy");
    if (!named) named = std::getenv("NO_PROXY");
    if (named && named == "*"sv) return named;
    return fmt::format("localhost,127.0.0.0/8,::1,{}", named ? named : "");
}

// The address without its query and its credentials, which may be secret.
std::string_view ForLog(std::string_view url) {
    url = url.substr(0, url.find_first_of("?#"));
    const size_t credentialsEnd = url.rfind('@');
    return credentialsEnd == std::string_view::npos ? url : url.substr(credentialsEnd + 1);
}

}  // namespace

CurlRequest::CurlRequest(HttpOptions options, std::shared_ptr<HttpTransfer> transfer, std::filesystem::path socket)
    : m_Options(std::move(options)), m_Transfer(std::move(transfer)), m_Socket(std::move(socket)) {}

CurlRequest::~CurlRequest() {
    if (!HasEnded()) Fail("The client was shut down");
    // Without a handle libcurl may not even be loaded.
    if (!m_Handle) return;
    if (m_Multi) Curl().multi_remove_handle(m_Multi, m_Handle);
    Curl().easy_cleanup(m_Handle);
    Curl().slist_free_all(m_Headers);
}

void CurlRequest::Begin(CURLM* multi) {
    if (!IsWellFormed(m_Options)) return Fail("Not a well-formed http or https request");
    m_Handle = Curl().easy_init();
    if (!m_Handle || !SetAddress()) return Fail("The request cannot be set up");
    SetMethodAndBody();
    SetHeaders();
    SetCallbacks();

    Curl().easy_setopt(m_Handle, CURLOPT_CONNECTTIMEOUT, kStallSeconds);
    Curl().easy_setopt(m_Handle, CURLOPT_LOW_SPEED_LIMIT, 1L);
    Curl().easy_setopt(m_Handle, CURLOPT_LOW_SPEED_TIME, kStallSeconds);
    Curl().easy_setopt(m_Handle, CURLOPT_NOSIGNAL, 1L);
    // Otherwise ending a request waits for its name look-up, which takes many seconds on a dead network.
    Curl().easy_setopt(m_Handle, CURLOPT_QUICK_EXIT, 1L);

    if (const CURLMcode result = Curl().multi_add_handle(multi, m_Handle)) return Fail(Curl().multi_strerror(result));
    m_Multi = multi;
}

bool CurlRequest::SetAddress() {
    if (!m_Socket.empty()) {
        // Through no proxy, and nowhere else: a redirect would be sent to the same socket.
        if (Curl().easy_setopt(m_Handle, CURLOPT_UNIX_SOCKET_PATH, m_Socket.c_str()) != CURLE_OK) return false;
        Curl().easy_setopt(m_Handle, CURLOPT_PROXY, "");
    } else {
        Curl().easy_setopt(m_Handle, CURLOPT_FOLLOWLOCATION, 1L);
        Curl().easy_setopt(m_Handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        Curl().easy_setopt(m_Handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
    }
    // The list of protocols holds for redirects too.
    return Curl().easy_setopt(m_Handle, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK &&
           Curl().easy_setopt(m_Handle, CURLOPT_URL, m_Options.url.c_str()) == CURLE_OK;
}

void CurlRequest::SetMethodAndBody() {
    const std::string& method = m_Options.method;
    if (method == "GET") return;
    if (method == "HEAD") {
        Curl().easy_setopt(m_Handle, CURLOPT_NOBODY, 1L);
        return;
    }
    Curl().easy_setopt(m_Handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_Options.body.size()));
    Curl().easy_setopt(m_Handle, CURLOPT_POSTFIELDS, m_Options.body.data());
    if (method != "POST") Curl().easy_setopt(m_Handle, CURLOPT_CUSTOMREQUEST, method.c_str());
}

void CurlRequest::SetHeaders() {
    for (const auto& [name, value] : m_Options.headers) {
        // To libcurl "Name:" means to leave the header out, and "Name;" to send it empty.
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        m_Headers = Curl().slist_append(m_Headers, line.c_str());
    }
    Curl().easy_setopt(m_Handle, CURLOPT_HTTPHEADER, m_Headers);
}

void CurlRequest::SetCallbacks() {
    const curl_write_callback onHeader = [](char* bytes, size_t, size_t count, void* request) {
        static_cast<CurlRequest*>(request)->OnHeaderLine({bytes, count});
        return count;
    };
    const curl_write_callback onBody = [](char* bytes, size_t, size_t count, void* request) {
        return static_cast<CurlRequest*>(request)->OnBody({bytes, count}) ? count : 0;
    };
    Curl().easy_setopt(m_Handle, CURLOPT_HEADERFUNCTION, onHeader);
    Curl().easy_setopt(m_Handle, CURLOPT_HEADERDATA, this);
    Curl().easy_setopt(m_Handle, CURLOPT_WRITEFUNCTION, onBody);
    Curl().easy_setopt(m_Handle, CURLOPT_WRITEDATA, this);
}

void CurlRequest::OnHeaderLine(std::string_view line) {
    constexpr size_t kMaxHeaders = 256;
    const size_t colon = line.find(':');
    if (line.starts_with("HTTP/")) {
        m_Response.headers = {{"status", std::string(line.substr(0, line.find_first_of("\r\n")))}};
    } else if (colon != std::string_view::npos && m_Response.headers.size() < kMaxHeaders) {
        m_Response.headers.emplace_back(ToLower(line.substr(0, colon)), Trim(line.substr(colon + 1)));
    }
}

bool CurlRequest::OnBody(std::string_view bytes) {
    curl_off_t announced = -1;
    Curl().easy_getinfo(m_Handle, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &announced);
    const size_t received = m_Response.body.size() + bytes.size();
    m_TooLarge = received > m_Options.maxBytes || std::cmp_greater(announced, m_Options.maxBytes);
    if (m_TooLarge) return false;

    m_Response.body += bytes;
    if (announced > 0) m_Transfer->m_Progress = static_cast<float>(received) / static_cast<float>(announced);
    m_Transfer->m_ReceivedBytes = received;
    return true;
}

void CurlRequest::CheckLimits() {
    if (HasEnded()) return;
    if (m_Transfer->m_Aborted) return Fail("Aborted");

    // Neither an interim response nor a redirect is the one that is being waited for.
    const int statusClass = Status() / 100;
    const bool responding = statusClass == 2 || statusClass >= 4 || !m_Response.body.empty();
    const std::chrono::milliseconds limit(m_Options.responseTimeoutMs);
    if (!responding && limit.count() > 0 && std::chrono::steady_clock::now() - m_StartTime >= limit) {
        Fail("No response in time");
    }
}

void CurlRequest::Finish(CURLcode result) {
    if (m_TooLarge) return Fail("The response is too large");
    if (result != CURLE_OK) return Fail(Curl().easy_strerror(result));
    m_Response.status = Status();
    m_Transfer->m_Progress = 1;
    log::Debug("{} {}: {}", m_Options.method, ForLog(m_Options.url), m_Response.status);
    Publish();
}

int CurlRequest::Status() const {
    long status = 0;
    Curl().easy_getinfo(m_Handle, CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

void CurlRequest::Fail(std::string reason) {
    log::Info("{} {}: {}", m_Options.method, ForLog(m_Options.url), reason);
    m_Response = {.error = std::move(reason)};
    Publish();
}

void CurlRequest::Publish() {
    m_Transfer->m_Response = std::move(m_Response);
    m_Transfer->m_Finished.store(true, std::memory_order_release);
}

}  // namespace engine
