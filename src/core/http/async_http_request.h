// A request to one of the game's web services. It runs in the background, and its callbacks get the result on the main
// thread, never from within Start. No failure is thrown: each is a result.
//
//     AsyncHttpRequest::Builder request(url);
//     request.SetMethod(AsyncHttpRequest::GET).AddCallback({this, &Foo::OnReply}).Build().Start();
//
// Copies stand for the same request, and a started one needs no holder.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/callback.h"
#include "engine/net/http_client.h"

namespace lexivo::HttpRequest {

struct RequestResult {
    static constexpr int STATUS_SUCCESS = 200;

    // 200 for every accepted reply, the HTTP status of an error reply, and -1 when no whole reply came.
    int statusCode = -1;
    std::string data;

    bool IsSuccess() const { return statusCode == STATUS_SUCCESS; }
};

using OnRequestCallBack = engine::Callback<const RequestResult&>;
// Keys and values, in the order in which they are sent.
using QueryArgs = std::vector<std::pair<std::string, std::string>>;

class AsyncHttpRequest {
public:
    class Builder;

    static constexpr char GET[] = "GET";
    static constexpr char POST[] = "POST";
    // Milliseconds until the response must have begun.
    static constexpr int REQUEST_TIMEOUT = 5000;

    // Appends the pairs as a percent-encoded query, leaving out those with an empty key or value.
    static std::string CombineUrlArgs(std::string uri, const QueryArgs& args);

    // A request starts only once.
    void Start();
    // Ends a running request with status -1.
    void Cancel();
    bool IsDone() const;
    const std::string& GetUrl() const;

    void SetBody(std::string body);
    void SetCallbacks(OnRequestCallBack callbacks);
    void AddCallback(OnRequestCallBack callback);
    // Hands the result to the callbacks, in the order in which they were added.
    void InvokeCallBack() const;

private:
    struct State;

    explicit AsyncHttpRequest(std::shared_ptr<State> state) : m_State(std::move(state)) {}

    std::shared_ptr<State> m_State;
};

class AsyncHttpRequest::Builder {
public:
    explicit Builder(std::string url) : m_Options{.url = std::move(url), .method = ""} {}

    Builder& SetMethod(std::string method);
    Builder& SetHeader(engine::HttpHeaders headers);
    Builder& SetQueryArgs(QueryArgs args);
    Builder& SetBody(std::string body);
    Builder& AddCallback(OnRequestCallBack callback);

    // Throws std::invalid_argument when no method is set.
    AsyncHttpRequest Build() const;

private:
    engine::HttpOptions m_Options;
    QueryArgs m_Args;
    engine::Listeners<const RequestResult&> m_Callbacks;
};

}  // namespace lexivo::HttpRequest
