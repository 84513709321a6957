#include "core/http/request_handler.h"

namespace lexivo::HttpRequest {

void RequestHandler::OnUpdate() {
    // Taken out before any callback runs, so that a request which one starts waits for a later frame.
    std::vector<AsyncHttpRequest> finished;
    for (AsyncHttpRequest& request : std::exchange(m_Requests, {})) {
        (request.IsDone() ? finished : m_Requests).push_back(std::move(request));
    }
    for (const AsyncHttpRequest& request : finished) request.InvokeCallBack();
}

}  // namespace lexivo::HttpRequest
