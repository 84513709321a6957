/*
 * Sends a GET request to the time service, deciphers and parses the reply, and passes the record
 * on. ServerTimeNotify builds on this by keeping the last record received.
 */
#include "core/server_time.h"

#include "core/app_utils.h"
#include "core/http/async_http_request.h"
#include "core/service_addresses.h"

namespace lexivo {
namespace {

using HttpRequest::AsyncHttpRequest;

// Stands between a base address without a closing slash and URI, which brings its own slash.
constexpr char kServicePath[] = "/adv_time";

// Taken from the host at the first request of a run.
struct TimeQuery {
    HttpRequest::QueryArgs args{{"cid", ServerTimeService::PRODUCT_ID},
                                {"aid", AppUtils::GetAndroidID()},
                                {"country", AppUtils::GetCountry()},
                                {"timezone", AppUtils::GetTimeZone()}};
};

}  // namespace

void ServerTimeService::Request(engine::Callback<const std::optional<ServerInfo>&> callback) {
    const auto onResult = [callback](const HttpRequest::RequestResult& result) {
        callback(result.IsSuccess() ? ServerInfo::FromJson(AppUtils::Decrypt(result.data)) : std::nullopt);
    };
    AsyncHttpRequest::Builder(ServiceAddresses::Get().time + kServicePath + URI)
        .SetMethod(AsyncHttpRequest::GET)
        .SetQueryArgs(engine::Global<TimeQuery>().args)
        .AddCallback({this, onResult})
        .Build()
        .Start();
}

void ServerTimeNotify::GetServerInfo(engine::Callback<bool> callback) {
    const auto onAnswer = [this, callback](const std::optional<ServerInfo>& info) {
        // Stored before the callback runs, so the callback can already read the new time. A failed
        // request keeps the earlier record, so GetServerTime may still return an old time.
        if (info) m_Info = info;
        callback(info.has_value());
    };
    m_Service.Request({this, onAnswer});
}

}  // namespace lexivo
