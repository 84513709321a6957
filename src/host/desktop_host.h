// The host application of a desktop: it plays the part of the phone, the store, the advert network and the servers, so
// that the whole game works with no account and no network. README.md in this folder is the map of its services.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/base/clock.h"
#include "engine/platform/bridge.h"
#include "host/host_settings.h"

namespace host {

struct HostOptions {
    HostSettings settings;
    // The engine's clock, which outlives the host.
    const engine::Clock* clock = nullptr;
    // The game's; the host keeps its own files in the folder "host" inside it.
    std::filesystem::path filesDirectory;
    std::filesystem::path contentFolder;
    // Where bundles are downloaded from, and the game's social page; empty for the host's own server and page.
    std::string contentAddress;
    std::string socialPage;
    // Where the server's socket goes; empty for $XDG_RUNTIME_DIR/lexivo, or else "run" in the files directory. Where
    // the folder cannot be used, it goes among the temporary files.
    std::filesystem::path socketFolder;
};

class DesktopHost final : public engine::Host {
public:
    // It is made ahead of the engine, and must outlive it.
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost() override;

    // The host's own server, which only the game reaches: the origin of its addresses, which the game's HTTP client
    // sends to the socket. Both are empty when the server has no socket.
    std::string ServerAddress() const;
    std::filesystem::path ServerSocket() const;
    // The pages, as the browser's addresses of their files.
    std::string PrivacyPage() const;
    std::string TermsPage() const;
    std::string AboutPage() const;
    // What the browser is to open for an address that the game opens: the page that an address of the server stands
    // for, or nothing. Any other address stays as it is.
    std::string ForBrowser(const std::string& address) const;

    engine::HostValue OnCall(const engine::HostCall& call) override;
    void OnUpdate() override;
    void OnSaved() override;
    void OnFocusChanged(bool focused) override;

private:
    struct Services;

    std::unique_ptr<Services> m_Services;
};

}  // namespace host
