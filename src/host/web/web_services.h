// Everything that the game fetches over HTTP, served on this machine to the game alone: the time, the newest version,
// bundles and the dictionary. No other file can be reached, not even through a symbolic link. The pages that the game
// opens in the browser are the installed files themselves, so that nothing has to listen for the browser.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/clock.h"
#include "host/dictionary/dictionary_service.h"
#include "host/host_settings.h"
#include "host/web/local_server.h"

namespace host {

// The pages that the game opens in the browser, in the folder "pages" of the content folder.
inline constexpr char kPrivacyPage[] = "privacy.html";
inline constexpr char kTermsPage[] = "terms.html";
inline constexpr char kAboutPage[] = "about.html";

class WebServices {
public:
    WebServices(const HostSettings& settings, const engine::Clock& clock, std::filesystem::path contentFolder,
                const std::vector<std::filesystem::path>& socketFolders);

    // Serves from now on: best once the game's first frame is up. Takes effect once, on any thread.
    void Start();

    // On the server, whose socket only the game reaches. Both are empty when the server has no socket.
    std::string AddressOf(std::string_view path = "") const;
    const std::filesystem::path& SocketPath() const { return m_Server.SocketPath(); }

    // The file of one of the pages above, as the browser's address for it.
    std::string PageAddress(std::string_view name) const;
    // What the browser is to open for an address: the page that an address of the server stands for, or nothing when it
    // stands for none. Any other address stays as it is.
    std::string ForBrowser(const std::string& address) const;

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
