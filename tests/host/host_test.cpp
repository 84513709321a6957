/*
 * Implements the fixture that runs the desktop host without the game. A test's call goes over the
 * bridge to the host, frames are run until the engine is idle, and the host's answers end up in
 * mailboxes on objects with the names that it addresses. Reading a mailbox empties it, so a test
 * sees each message once.
 */
#include "host/host_test.h"

#include "app/game.h"
#include "engine/net/http_client.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "playtest/sight.h"
#include "support/wait_until.h"

namespace host {
namespace {

class Mailbox : public engine::Component {
public:
    std::vector<HostMessage> messages;

    void Expose(engine::Methods& methods) override {
        for (const char* method : {"HandleMessage", "HandleAppMessage", "OnRedeemCodeChecked"})
            methods.Add(method, this, &Mailbox::Take);
        methods.Add("OnGetPromotionalGiftConfig", this, &Mailbox::TakeText);
    }

private:
    void Take(const std::string& text) {
        const auto json = nlohmann::json::parse(text);
        messages.push_back({json["what"], json["arg1"], json["arg2"], json["extra"]});
    }
    void TakeText(const std::string& text) { messages.push_back({.extra = text}); }
};

engine::Object& Visible(const std::string& name) {
    const std::vector<playtest::Seen> seen = playtest::LookFor(name);
    // Throwing ends the test here, as there is no object to refer to.
    if (seen.empty()) throw std::runtime_error(name + " is not visible");
    return *seen.front().object;
}

}  // namespace

HostTest::HostTest()
    : m_HostOptions{.clock = &m_Clock,
                    .filesDirectory = m_Folder.Path(),
                    .contentFolder = lexivo::Game::DataDirectory() / "content"} {}

void HostTest::StartHost() {
    // emplace destroys the host of an earlier start, so the engine that used it is replaced first.
    // The second restart makes an engine that knows the new host.
    RestartWithoutHost();
    m_Options.host = &m_DesktopHost.emplace(m_HostOptions);
    Restart();
    // As the game does.
    if (!m_DesktopHost->ServerAddress().empty())
        engine::GetHttp().ReachOverSocket(m_DesktopHost->ServerAddress(), m_DesktopHost->ServerSocket());
    for (const char* name : {"GameMain", "AdManager", "BillingManager", "LevelManager", "WeekendEventManager",
                             "TopLevels", "SupportDialog"})
        engine::GetScene().Root().AddChild(name).Add<Mailbox>();
    Step(2);
    EXPECT_THAT(Heard("AdManager"), testing::ElementsAre(HostMessage{MSG_NOTIFY_TO_HOLVEN_REWARDED_VIDEO_READY}));
}

void HostTest::SetTime(engine::DateTime local) {
    // The clock skips by seconds, while the difference is in milliseconds: 90000 becomes 90.
    m_Clock.SkipWall(static_cast<double>(engine::FromLocal(local) - m_Clock.WallMillis()) / 1000);
}

void HostTest::Tell(const std::string& method, std::vector<engine::HostValue> args) {
    engine::GetBridge().Tell({.method = method, .args = std::move(args)});
    Step();
    // A failure here leaves only Tell; the calling test goes on.
    ASSERT_TRUE(support::WaitUntil([this] { return m_Engine->IsIdle(); }));
    Step(2);
}

void HostTest::Send(int what, int arg1, int arg2, const std::string& extra) {
    Tell("sendMessage", {what, arg1, arg2, extra});
}

std::vector<HostMessage> HostTest::Heard(const std::string& object) {
    return std::exchange(engine::GetScene().Root().Find(object).Get<Mailbox>().messages, {});
}

// Empties the mailbox, messages of other codes included, and returns null JSON if none matches.
nlohmann::json HostTest::HeardJson(const std::string& object, int what) {
    nlohmann::json json;
    for (const HostMessage& message : Heard(object)) {
        if (message.what == what) json = nlohmann::json::parse(message.extra);
    }
    return json;
}

bool HostTest::Shows(const std::string& name) {
    return !playtest::LookFor(name).empty();
}

std::string HostTest::TextOf(const std::string& name) {
    return Visible(name).GetAllInTree<engine::Text>().at(0)->GetText();
}

void HostTest::Choose(const std::string& button) {
    Wait(0.3);
    // Looked up after the wait, since a panel that is still arriving may not be visible before.
    Tap(Visible(button));
    Wait(0.3);
}

engine::HttpResponse HostTest::Fetch(const std::string& url) {
    const auto transfer = engine::GetHttp().Start({.url = url});
    // A fatal assertion can't be used in a function that returns a value, so a timeout is recorded
    // and the response is read regardless.
    EXPECT_TRUE(support::WaitUntil([&transfer] { return transfer->IsDone(); }));
    return transfer->Response();
}

}  // namespace host
