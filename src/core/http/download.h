// One transfer that its owner polls, usually from a routine. It starts when it is made and is aborted when it is
// destroyed, so one that is local to a routine ends with that routine.
//
//     Download download(url);
//     co_await download.Finished();  // or: while (!download.IsDone()) { Show(download.Progress()); co_await ...; }
//     if (download.Succeeded()) Use(download.Bytes());
//
// An address that is empty, or lacks its base because a service has none, fails at once and without any network.
#pragma once

#include <memory>
#include <string>

#include "engine/net/http_client.h"
#include "engine/scene/routine.h"

namespace lexivo {

class Download {
public:
    // A GET. The time-out limits the wait for the response to begin; 0 is none.
    explicit Download(std::string url, int timeoutMs = 0);
    explicit Download(engine::HttpOptions options);
    Download(Download&&) = default;
    Download& operator=(Download other) noexcept;
    ~Download() { Abort(); }

    const std::string& Url() const { return m_Url; }
    bool IsDone() const { return !m_Transfer || m_Transfer->IsDone(); }
    // From 0 to 1.
    float Progress() const { return m_Transfer ? m_Transfer->Progress() : 0; }
    // Waits until it is done, and for one frame at least.
    engine::Routine Finished() const;

    // Until the transfer is done, these read as for one that failed: status -1 and no bytes.
    bool Succeeded() const { return Response().IsSuccess(); }
    const std::string& Bytes() const { return Response().body; }
    const engine::HttpResponse& Response() const;

    // Makes a running transfer fail at once.
    void Abort();

private:
    std::string m_Url;
    std::shared_ptr<engine::HttpTransfer> m_Transfer;
};

}  // namespace lexivo
