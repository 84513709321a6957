// Where the game finds its web services and its legal pages. The application fills these in from the settings, or
// from the desktop host's own server, before the scene loads. An empty address is a service that cannot be reached.
#pragma once

#include <string>

#include "engine/services.h"

namespace lexivo {

struct ServiceAddresses {
    // Base addresses, without a closing slash.
    std::string time;
    std::string version;
    std::string content;
    std::string dictionary;
    // A secret: never logged or shown.
    std::string dictionaryKey;

    // How the game names itself to the version service.
    std::string versionChannel = "200";
    std::string versionProductId = "1613";

    std::string privacyPolicy;
    std::string termsOfService;
    std::string subscriptionTerms;
    std::string subscriptionHelp;
    std::string socialPage;
    std::string adChoices;

    static ServiceAddresses& Get() { return engine::Global<ServiceAddresses>(); }
};

}  // namespace lexivo
