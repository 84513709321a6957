// Everything that the game fetches over HTTP, served from this machine: the time, the newest version, bundles, the
// dictionary and a few pages. No other file can be reached.
#pragma once

#include <filesystem>
#include <string>

#include "engine/base/clock.h"
#include "host/dictionary/dictionary_service.h"
#include "host/host_settings.h"
#include "host/web/local_server.h"

namespace host {

// Paths of the pages that the game opens in the browser.
inline constexpr char kPrivacyPage[] = "/pages/privacy.html";
inline constexpr char kTermsPage[] = "/pages/terms.html";
inline constexpr char kAboutPage[] = "/pages/about.html";

class WebServices {
public:
    WebServices(const HostSettings& settings, const engine::Clock& clock, std::filesystem::path contentFolder,
                const std::string& interfaceAddress);

    // Empty when the server could not start.
    std::string AddressOf(std::string_view path = "") const;

private:
    Reply Answer(std::string_view path);
    Reply ContentFile(std::string_view path) const;

    const HostSettings& m_Settings;
    const engine::Clock& m_Clock;
    const std::filesystem::path m_ContentFolder;
    DictionaryService m_Dictionary;
    // Last, so that its threads end before what they use.
    LocalServer m_Server;
};

}  // namespace host
