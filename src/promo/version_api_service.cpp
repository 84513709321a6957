#include "promo/version_api_service.h"

#include "core/app_utils.h"
#include "core/http/async_http_request.h"
#include "core/service_addresses.h"

namespace lexivo {
namespace {

using HttpRequest::AsyncHttpRequest;

// Made at the first request of a run. Asking as the version before this one has the service describe the installed
// version too, and with it the update reward.
struct VersionQuery {
    HttpRequest::QueryArgs mArgs{{"channel", ServiceAddresses::Get().versionChannel},
                                 {"product_id", ServiceAddresses::Get().versionProductId},
                                 {"version_number", std::to_string(AppUtils::GetVersionCode() - 1)},
                                 {"country", AppUtils::GetCountry()},
                                 {"lang", AppUtils::GetLang()}};
};

}  // namespace

void VersionApiService::Request(engine::Callback<const std::optional<VersionInfo>&> action) {
    const auto onResult = [action](const HttpRequest::RequestResult& result) {
        action(result.IsSuccess() ? VersionInfo::FromJson(result.data) : std::nullopt);
    };
    AsyncHttpRequest::Builder(ServiceAddresses::Get().version + URI)
        .SetMethod(AsyncHttpRequest::GET)
        .SetQueryArgs(engine::Global<VersionQuery>().mArgs)
        .AddCallback({this, onResult})
        .Build()
        .Start();
}

}  // namespace lexivo
