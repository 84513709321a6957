/*
 * Puts the game together from its options: assets, service addresses, host, engine, component
 * classes and at last the scene. The order carries the design, since the engine is built with a
 * pointer to the host, and the scene is loaded only when the classes and addresses are in place.
 * Addresses that the settings leave empty fall to the desktop host, if there is one. The end of
 * the file reads a window size from text.
 */
#include "app/game.h"

#include "app/component_classes.h"
#include "engine/assets/file_source.h"
#include "engine/base/strings.h"
#include "engine/net/http_client.h"
#include "engine/platform/system.h"

namespace lexivo {
namespace {

// The pointers lead into the struct that was passed, so callers change it in place and must not
// keep them longer than it lives. Addresses of single pages are not among them.
std::array<std::string*, 4> BasesOf(ServiceAddresses& addresses) {
    return {&addresses.time, &addresses.version, &addresses.content, &addresses.dictionary};
}

// The game adds paths that begin with a slash.
ServiceAddresses WithoutClosingSlashes(ServiceAddresses addresses) {
    // Takes off every closing slash, not just one. An address that is only "/" becomes empty and
    // so counts as not set.
    for (std::string* base : BasesOf(addresses)) {
        while (base->ends_with('/')) base->pop_back();
    }
    return addresses;
}

void LeaveTheRestTo(const host::DesktopHost& host, ServiceAddresses& addresses) {
    const auto fill = [](std::string& address, const std::string& own) {
        // An address from the settings wins; only an empty one is filled.
        if (address.empty()) address = own;
    };
    for (std::string* base : BasesOf(addresses)) fill(*base, host.ServerAddress());
    fill(addresses.privacyPolicy, host.PrivacyPage());
    fill(addresses.termsOfService, host.TermsPage());
    fill(addresses.subscriptionTerms, host.TermsPage());
    fill(addresses.subscriptionHelp, host.TermsPage());
    fill(addresses.socialPage, host.AboutPage());
    // The terms say all there is to say of adverts: none is real.
    fill(addresses.adChoices, host.TermsPage());
}

// The host's server is for the game alone: the browser gets the files of its pages instead.
std::function<void(const std::string&)> OpeningInTheBrowser(const host::DesktopHost& host,
                                                            std::function<void(const std::string&)> open) {
    // Holds the host by reference, so the host must outlive this function.
    return [&host, open = std::move(open)](const std::string& address) {
        if (open) open(host.ForBrowser(address));
    };
}

}  // namespace

Game::Game(GameOptions options) {
    if (!options.engine.assets) options.engine.assets = engine::FileSource::FromFolder(DataDirectory() / "assets");
    // Comes before StartHost(), which hands the content address on to the host.
    options.settings.services = WithoutClosingSlashes(options.settings.services);
    options.engine.host = StartHost(options);
    if (m_DesktopHost) options.engine.openUrl = OpeningInTheBrowser(*m_DesktopHost, std::move(options.engine.openUrl));
    // The engine's options are moved away here, so the lines below use only the settings.
    m_Engine.emplace(std::move(options.engine));
    RegisterAllComponents(m_Engine->Components());
    ServiceAddresses::Get() = options.settings.services;
    if (m_DesktopHost) {
        // Fills the shared addresses in place, before the scene loads.
        LeaveTheRestTo(*m_DesktopHost, ServiceAddresses::Get());
        if (!m_DesktopHost->ServerAddress().empty())
            engine::GetHttp().ReachOverSocket(m_DesktopHost->ServerAddress(), m_DesktopHost->ServerSocket());
    }
    m_Engine->LoadScene("Scene");
}

engine::Host* Game::StartHost(const GameOptions& options) {
    switch (options.hostKind) {
        case HostKind::Desktop:
            // The host lives in this Game's member and the caller gets a plain pointer to it. A
            // manual host stays with whoever passed it in the options.
            return &m_DesktopHost.emplace(host::HostOptions{.settings = options.settings.host,
                                                            .clock = options.engine.clock,
                                                            .filesDirectory = options.engine.filesDirectory,
                                                            .contentFolder = DataDirectory() / "content",
                                                            .contentAddress = options.settings.services.content,
                                                            .socialPage = options.settings.services.socialPage});
        case HostKind::Manual: return options.engine.host;
        case HostKind::None: break;
    }
    return nullptr;
}

std::filesystem::path Game::DataDirectory() {
    return engine::SharedDataDirectory(kApplicationName);
}

std::optional<engine::Vec2i> ParseWindowSize(std::string_view text) {
    constexpr int kLongestSide = 8192;
    const std::vector<std::string> sides = engine::Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    // A side that is no number becomes 0 and fails the check below. So "540x960" is read as 540 by
    // 960, while "540x", "0x960" and "9000x960" give nothing; 8192 itself is still allowed.
    const engine::Vec2i size(engine::ParseInt(sides[0]).value_or(0), engine::ParseInt(sides[1]).value_or(0));
    if (std::min(size.x, size.y) < 1 || std::max(size.x, size.y) > kLongestSide) return std::nullopt;
    return size;
}

}  // namespace lexivo
