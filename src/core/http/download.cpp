/*
 * Starts a transfer and shares it with the routines that wait for it, so that they can outlive the
 * Download.
 */
#include "core/http/download.h"

#include "engine/services.h"

namespace lexivo {
namespace {

// Holds the transfer rather than its Download, which may be moved or destroyed during the wait.
engine::Routine WaitFor(std::shared_ptr<const engine::HttpTransfer> transfer) {
    do {
        co_await engine::NextFrame();
    } while (transfer && !transfer->IsDone());
}

}  // namespace

Download::Download(std::string url, int timeoutMs)
    : Download(engine::HttpOptions{.url = std::move(url), .responseTimeoutMs = timeoutMs}) {}

Download::Download(engine::HttpOptions options) : m_Url(options.url) {
    // Without a scheme the transfer stays null, which IsDone takes as done and Response as failed.
    if (m_Url.find("://") != std::string::npos) m_Transfer = engine::GetHttp().Start(std::move(options));
}

// The swap leaves the old transfer in the by-value parameter, whose destructor aborts it on
// return.
Download& Download::operator=(Download other) noexcept {
    std::swap(m_Url, other.m_Url);
    std::swap(m_Transfer, other.m_Transfer);
    return *this;
}

engine::Routine Download::Finished() const {
    return WaitFor(m_Transfer);
}

const engine::HttpResponse& Download::Response() const {
    // Static, because Response returns a reference to it.
    static const engine::HttpResponse kNone{.error = "No response"};
    return m_Transfer && m_Transfer->IsDone() ? m_Transfer->Response() : kNone;
}

void Download::Abort() {
    if (m_Transfer) m_Transfer->Abort();
}

}  // namespace lexivo
