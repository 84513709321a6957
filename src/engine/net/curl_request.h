// One HTTP request as the network thread sees it: a libcurl handle that feeds an HttpTransfer.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include <curl/curl.h>

#include "engine/net/curl_library.h"
#include "engine/net/http_client.h"

namespace engine {

class CurlRequest {
public:
    // Without a socket, over the network.
    CurlRequest(HttpOptions options, std::shared_ptr<HttpTransfer> transfer, std::filesystem::path socket = {});
    // A request that has not ended by now fails.
    ~CurlRequest();
    CurlRequest(const CurlRequest&) = delete;
    CurlRequest& operator=(const CurlRequest&) = delete;

    // Joins the multi handle, which must outlive the request.
    void Begin(CURLM* multi);
    // Fails the request before it begins, when there is no libcurl to make it with.
    void Refuse(std::string reason) { Fail(std::move(reason)); }
    // Ends the request if it was aborted, or if its response is overdue.
    void CheckLimits();
    // For when libcurl reports it as done.
    void Finish(CURLcode result);

    bool HasEnded() const { return m_Transfer->m_Finished; }
    const CURL* Handle() const { return m_Handle; }

private:
    bool SetAddress();
    void SetMethodAndBody();
    void SetHeaders();
    void SetCallbacks();

    void OnHeaderLine(std::string_view line);
    // False ends the request.
    bool OnBody(std::string_view bytes);

    int Status() const;
    void Fail(std::string reason);
    void Publish();

    const HttpOptions m_Options;
    const std::shared_ptr<HttpTransfer> m_Transfer;
    const std::filesystem::path m_Socket;
    const std::chrono::steady_clock::time_point m_StartTime = std::chrono::steady_clock::now();
    CURLM* m_Multi = nullptr;
    CURL* m_Handle = nullptr;
    curl_slist* m_Headers = nullptr;
    HttpResponse m_Response;
    bool m_TooLarge = false;
};

}  // namespace engine
