// Everything that the game fetches over HTTP, served from this machine: the time, the newest version, bundles, the
// dictionary and a few pages. No other file can be reached, not even through a symbolic link.
#pragma once

#include <filesystem>
#include <optional>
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

    // Serves from now on: best once the game's first frame is up. Takes effect once, on any thread.
    void Start();

    // On the game's own port, and on the one for other programs such as the browser. Empty when the server could not
    // take its ports.
    std::string AddressOf(std::string_view path = "") const;
    std::string PublicAddressOf(std::string_view path) const;

private:
    Reply Answer(std::string_view path);
    Reply ContentFile(std::string_view path) const;
    std::optional<std::filesystem::path> WithinContent(const std::filesystem::path& path) const;

    const HostSettings& m_Settings;
    const engine::Clock& m_Clock;
    const std::filesystem::path m_ContentFolder;
    DictionaryService m_Dictionary;
    // Last, so that its threads end before what they use.
    LocalServer m_Server;
};

}  // namespace host
