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
    // Where bundles are downloaded from, and the game's social page; empty for the host's own server.
    std::string contentAddress;
    std::string socialPage;
    std::string interfaceAddress = "127.0.0.1";
};

class DesktopHost final : public engine::Host {
public:
    // It is made ahead of the engine, and must outlive it.
    explicit DesktopHost(const HostOptions& options);
    ~DesktopHost() override;

    // Addresses on the host's own server, which differ from run to run. All are empty when it could not start. The
    // server's address is for the game alone, and the pages' are for the browser.
    std::string ServerAddress() const;
    std::string PrivacyPage() const;
    std::string TermsPage() const;
    std::string AboutPage() const;

    engine::HostValue OnCall(const engine::HostCall& call) override;
    void OnUpdate() override;
    void OnFocusChanged(bool focused) override;

private:
    struct Services;

    std::unique_ptr<Services> m_Services;
};

}  // namespace host
