// Asks the time server what time it is. The reply is enciphered, and the host deciphers it. Callbacks come in a later
// frame, and not at all when the object that was asked is gone by then.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/http/json_entity.h"
#include "engine/base/callback.h"

namespace lexivo {

struct ServerInfo : HttpRequest::JsonEntity<ServerInfo> {
    int success = 0;
    std::string message;
    // Milliseconds since 1970 in UTC.
    int64_t currentTime = 0;

    static void MapFields(auto& self, auto field) {
        field("success", self.success);
        field("message", self.message);
        field("currentTime", self.currentTime);
    }
};

class ServerTimeService : public engine::Referable {
public:
    static constexpr char URI[] = "/time/getSysTime";
    static constexpr char PRODUCT_ID[] = "251";

    // The callback gets no record when the request fails or the reply is not a JSON object.
    void Request(engine::Callback<const std::optional<ServerInfo>&> callback);
};

class ServerTimeNotify : public engine::Referable {
public:
    // The callback learns whether the server answered.
    void GetServerInfo(engine::Callback<bool> callback);
    // The time in the last answer, or 0 when there has been none.
    int64_t GetServerTime() const { return m_Info ? m_Info->currentTime : 0; }

private:
    ServerTimeService m_Service;
    std::optional<ServerInfo> m_Info;
};

}  // namespace lexivo
