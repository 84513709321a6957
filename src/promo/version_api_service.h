// Asks the version service for the newest published version of the game. The callback comes in a later frame, and not
// at all when the service object is gone by then.
#pragma once

#include <optional>
#include <string>

#include "core/http/json_entity.h"
#include "engine/base/callback.h"

namespace lexivo {

class VersionApiService : public engine::Referable {
public:
    static constexpr char URI[] = "/api/v1/product/versions";

    struct VersionInfo : HttpRequest::JsonEntity<VersionInfo> {
        // A decimal number, such as "1.25".
        std::string version_name;
        int version_number = 0;
        // What is new.
        std::string detail;
        // The update reward, as JSON text.
        std::string extra;

        bool IsEmpty() const { return version_name.empty() && version_number == 0; }

        static void MapFields(auto& self, auto field) {
            field("version_name", self.version_name);
            field("version_number", self.version_number);
            field("detail", self.detail);
            field("extra", self.extra);
        }
    };

    // The action gets no record when the request fails or the reply is not a JSON object.
    void Request(engine::Callback<const std::optional<VersionInfo>&> action);
};

using VersionInfo = VersionApiService::VersionInfo;

}  // namespace lexivo
