/*
 * Runs a request through state that is shared by every copy of its handle. The Builder collects
 * the parts, and Build copies them into a new state. Start gives a copy to RequestHandler and
 * begins the transfer; the handler polls IsDone and then calls InvokeCallBack.
 */
#include "core/http/async_http_request.h"

#include <optional>
#include <stdexcept>

#include "core/http/download.h"
#include "core/http/request_handler.h"

namespace lexivo::HttpRequest {

struct AsyncHttpRequest::State {
    engine::HttpOptions options;
    engine::Listeners<const RequestResult&> callbacks;
    // Empty until Start, so having a value also marks the request as started.
    std::optional<Download> transfer;
};

std::string AsyncHttpRequest::CombineUrlArgs(std::string uri, const QueryArgs& args) {
    char separator = '?';
    for (const auto& [key, value] : args) {
        if (key.empty() || value.empty()) continue;
        // The exchange yields '?' for the first pair sent and '&' from then on: a=1, an empty b
        // and c=2 give "?a=1&c=2". The address must not already have a query.
        uri += std::exchange(separator, '&') + engine::PercentEncode(key) + '=' + engine::PercentEncode(value);
    }
    return uri;
}

void AsyncHttpRequest::Start() {
    if (m_State->transfer) return;
    // The handler's copy keeps the state and its callbacks alive after the caller's handle is
    // gone.
    RequestHandler::Instance().AddRequest(*this);
    m_State->transfer.emplace(m_State->options);
}

void AsyncHttpRequest::Cancel() {
    // Does nothing before Start, and does not call the callbacks itself; that is left to the
    // handler.
    if (m_State->transfer) m_State->transfer->Abort();
}

bool AsyncHttpRequest::IsDone() const {
    return m_State->transfer && m_State->transfer->IsDone();
}

const std::string& AsyncHttpRequest::GetUrl() const {
    return m_State->options.url;
}

void AsyncHttpRequest::SetBody(std::string body) {
    // Start copies the options into the transfer, so a body set after it is not sent.
    m_State->options.body = std::move(body);
}

void AsyncHttpRequest::SetCallbacks(OnRequestCallBack callbacks) {
    m_State->callbacks = {};
    AddCallback(std::move(callbacks));
}

void AsyncHttpRequest::AddCallback(OnRequestCallBack callback) {
    m_State->callbacks.Add(std::move(callback));
}

// Nothing records that the callbacks have run, so a second call on a finished request notifies
// them again.
void AsyncHttpRequest::InvokeCallBack() const {
    if (!IsDone()) return;
    const engine::HttpResponse& response = m_State->transfer->Response();
    m_State->callbacks.Notify({response.IsSuccess() ? RequestResult::STATUS_SUCCESS : response.status, response.body});
}

AsyncHttpRequest::Builder& AsyncHttpRequest::Builder::SetMethod(std::string method) {
    m_Options.method = std::move(method);
    return *this;
}

AsyncHttpRequest::Builder& AsyncHttpRequest::Builder::SetHeader(engine::HttpHeaders headers) {
    m_Options.headers = std::move(headers);
    return *this;
}

AsyncHttpRequest::Builder& AsyncHttpRequest::Builder::SetQueryArgs(QueryArgs args) {
    m_Args = std::move(args);
    return *this;
}

AsyncHttpRequest::Builder& AsyncHttpRequest::Builder::SetBody(std::string body) {
    m_Options.body = std::move(body);
    return *this;
}

AsyncHttpRequest::Builder& AsyncHttpRequest::Builder::AddCallback(OnRequestCallBack callback) {
    m_Callbacks.Add(std::move(callback));
    return *this;
}

AsyncHttpRequest AsyncHttpRequest::Builder::Build() const {
    if (m_Options.method.empty()) throw std::invalid_argument("Http method not set");
    auto state = std::make_shared<State>(State{m_Options, m_Callbacks});
    // Built from the Builder's own address, which stays without the query, so building twice does
    // not append the arguments twice.
    state->options.url = CombineUrlArgs(m_Options.url, m_Args);
    state->options.responseTimeoutMs = REQUEST_TIMEOUT;
    return AsyncHttpRequest(std::move(state));
}

}  // namespace lexivo::HttpRequest
