// Holds the requests that are under way and, once a frame, hands the results of the finished ones to their callbacks.
// It comes into being with the first request.
#pragma once

#include <vector>

#include "core/http/async_http_request.h"
#include "core/scene_singleton.h"

namespace lexivo::HttpRequest {

class RequestHandler : public SceneSingleton<RequestHandler> {
public:
    static constexpr char NAME_OBJ[] = "RequestHandler";

    void AddRequest(AsyncHttpRequest request) { m_Requests.push_back(std::move(request)); }

private:
    void OnUpdate() override;

    std::vector<AsyncHttpRequest> m_Requests;
};

}  // namespace lexivo::HttpRequest
