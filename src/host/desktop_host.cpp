/*
 * Owns every service of the host and passes the engine's hooks on to them. The services sign up
 * with one switchboard as they are built; from then on OnCall looks up the game's calls there, and
 * OnUpdate and OnSaved drive the queued messages and the signed-up actions. The web server alone
 * starts later, on a worker, at the first update.
 */
#include "host/desktop_host.h"

#include "engine/base/worker_pool.h"
#include "engine/services.h"
#include "host/consent.h"
#include "host/device.h"
#include "host/event_log.h"
#include "host/extras/developer_panel.h"
#include "host/extras/news_feed.h"
#include "host/extras/prize_slot.h"
#include "host/level_packs.h"
#include "host/life_cycle.h"
#include "host/store/adverts.h"
#include "host/store/gift_offer.h"
#include "host/store/redeem_desk.h"
#include "host/store/test_store.h"
#include "host/tournament/tournament.h"
#include "host/updates.h"
#include "host/web/private_socket.h"
#include "host/web/web_services.h"

namespace host {

// The order of the members matters, as each is built from those above it: `context` reads the
// options, `web` reads the context's settings, and `shelf` and `device` ask `web` for addresses.
// Destruction runs the other way, so the services go before the context and the consent they refer
// to.
struct DesktopHost::Services {
    explicit Services(const HostOptions& given) : options(given) {}

    // Reads `web`, as PageUnless does, so neither may be used in the initialiser of a member above
    // it.
    std::string OwnUnless(const std::string& given) const { return given.empty() ? web.AddressOf() : given; }
    std::string PageUnless(const std::string& given, std::string_view page) const {
        return given.empty() ? web.PageAddress(page) : given;
    }
    // A folder named in the options is the sole candidate; the choice of FoldersFor is used only
    // without one.
    std::vector<std::filesystem::path> SocketFolders() const {
        if (options.socketFolder.empty()) return PrivateSocket::FoldersFor(options.filesDirectory);
        return {options.socketFolder};
    }

    const HostOptions options;
    // The records get a folder of their own, since EraseAll removes it whole; the game's files
    // beside it stay.
    Context context{.settings = options.settings, .records = Records(options.filesDirectory / "host")};
    // The clock is dereferenced here, so HostOptions must carry one although its default is null.
    WebServices web{context.settings, *options.clock, options.contentFolder, SocketFolders()};
    BundleShelf shelf{options.contentFolder, OwnUnless(options.contentAddress)};

    Device device{context, PageUnless(options.socialPage, kAboutPage)};
    LifeCycle lifeCycle{context};
    Updates updates{context};
    Consent consent{context};
    EventLog eventLog{context, consent};
    Adverts adverts{context};
    TestStore store{context};
    RedeemDesk redeemDesk{context};
    GiftOffer giftOffer{context, shelf};
    LevelPacks levelPacks{context, shelf};
    Tournament tournament{context, consent, shelf, options.contentFolder / "tournament"};
    NewsFeed newsFeed{context};
    PrizeSlot prizeSlot{context};
    DeveloperPanel developerPanel{context, store};
    bool serverStarting = false;
};

DesktopHost::DesktopHost(const HostOptions& options) : m_Services(std::make_unique<Services>(options)) {}

// Defined here because unique_ptr needs the whole of Services to delete it, and the header only
// declares that type.
DesktopHost::~DesktopHost() = default;

std::string DesktopHost::ServerAddress() const {
    return m_Services->web.AddressOf();
}

std::filesystem::path DesktopHost::ServerSocket() const {
    return m_Services->web.SocketPath();
}

std::string DesktopHost::PrivacyPage() const {
    return m_Services->web.PageAddress(kPrivacyPage);
}

std::string DesktopHost::TermsPage() const {
    return m_Services->web.PageAddress(kTermsPage);
}

std::string DesktopHost::AboutPage() const {
    return m_Services->web.PageAddress(kAboutPage);
}

std::string DesktopHost::ForBrowser(const std::string& address) const {
    return m_Services->web.ForBrowser(address);
}

engine::HostValue DesktopHost::OnCall(const engine::HostCall& call) {
    return m_Services->context.board.Dispatch(call);
}

// std::exchange sets the flag and returns its old value, so the server is posted in the first
// update alone. The task keeps a reference to `web`, which must therefore still exist when a
// worker runs it.
void DesktopHost::OnUpdate() {
    // The engine's workers begin once the first frame is up, and loading the server's library should not hold that up.
    if (!std::exchange(m_Services->serverStarting, true))
        engine::GetWorkers().Post([&web = m_Services->web] { web.Start(); });
    // The panels come first, so what a message or a frame action changes in them meets their
    // Update in the next frame.
    m_Services->context.panels.Update();
    m_Services->context.board.Update();
}

void DesktopHost::OnSaved() {
    m_Services->context.board.Saved();
}

void DesktopHost::OnFocusChanged(bool focused) {
    m_Services->lifeCycle.SetFocused(focused);
    m_Services->adverts.SetFocused(focused);
}

}  // namespace host
