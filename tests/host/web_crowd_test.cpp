// Other programs on this machine that hold connections open, idle or asking now and then, keep neither the game nor a
// newcomer waiting, and however many connections they open, the server's share of descriptors stays bounded.
#include <atomic>
#include <thread>

#include "host/host_test.h"
#include "host/raw_client.h"
#include "support/wait_until.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr size_t kIdle = 200;
constexpr size_t kAsking = 16;
constexpr auto kAskEvery = 2s;
// Generous: the server answers in well under a millisecond.
constexpr auto kPromptly = 1s;

size_t OpenDescriptors() {
    return static_cast<size_t>(std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd")));
}

// Clients that each keep a connection open and ask for the time every two seconds. Like a browser, one connects again
// when the server has closed its connection.
class AskingCrowd {
public:
    explicit AskingCrowd(const std::string& address)
        : m_Thread([this, address](const std::stop_token& stop) { Ask(stop, address); }) {}

    // Once every client has asked.
    bool HasAsked() const { return m_Asked >= kAsking; }

private:
    void Ask(const std::stop_token& stop, const std::string& address) {
        std::vector<std::unique_ptr<RawClient>> clients(kAsking);
        const Clock::time_point end = Clock::now() + 60s;
        while (!stop.stop_requested() && Clock::now() < end) {
            const Clock::time_point round = Clock::now();
            for (auto& client : clients) {
                if (!client || !client->Say(GetRequest("/adv_time/time/getSysTime"))) {
                    client = std::make_unique<RawClient>(address, 3s);
                    client->Say(GetRequest("/adv_time/time/getSysTime"));
                }
                ++m_Asked;
            }
            for (auto& client : clients) {
                if (client->Hear().status != 200) client.reset();
            }
            while (!stop.stop_requested() && Clock::now() < round + kAskEvery) std::this_thread::sleep_for(20ms);
        }
    }

    std::atomic<size_t> m_Asked = 0;
    std::jthread m_Thread;
};

TEST_F(HostTest, WebServerAnswersTheGameAndANewcomerWhileOthersHoldConnections) {
    StartHost();
    const std::string others = OriginOf(m_DesktopHost->PrivacyPage());
    const size_t before = OpenDescriptors();
    std::vector<std::unique_ptr<RawClient>> idle;
    for (size_t i = 0; i < kIdle; ++i) idle.push_back(std::make_unique<RawClient>(others));
    const AskingCrowd asking(others);
    ASSERT_TRUE(support::WaitUntil([&asking] { return asking.HasAsked(); }));

    const Clock::time_point greeted = Clock::now();
    RawClient newcomer(others, 5s);
    newcomer.Say(GetRequest("/pages/about.html"));
    EXPECT_EQ(newcomer.Hear().status, 200);
    EXPECT_LT(Clock::now() - greeted, kPromptly);

    Send(MSG_REQUEST_LEVEL_RES_CONFIG);
    const std::string pack = HeardJson("LevelManager", MSG_RESULT_LEVEL_RES_CONFIG).at("content").at(0).at("url");
    const Clock::time_point asked = Clock::now();
    EXPECT_EQ(Fetch(pack).status, 200);
    EXPECT_LT(Clock::now() - asked, kPromptly);

    // Besides the clients' own sockets: the server's connections, within its places and a few closing, and its own.
    const HostSettings::WebServer places;
    const size_t clients = kIdle + kAsking + 1;
    EXPECT_LE(OpenDescriptors(), before + clients + places.connections + places.gameConnections + 24);
}

}  // namespace
}  // namespace host
