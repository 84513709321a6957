// Programs of this user's that misbehave at the host's socket for a while: they trickle their heads and bodies, hold
// connections idle and connect again as soon as they are closed, keep connections alive, cancel downloads, and connect
// as fast as they can. Each connection is closed within its limits and the game is served meanwhile; once they stop,
// the server is whole again: every newcomer is answered at once, and its sockets are back to what they were.
#include <atomic>
#include <map>
#include <mutex>
#include <thread>

#include "app/settings.h"
#include "host/host_test.h"
#include "host/raw_client.h"
#include "host/web/local_server.h"
#include "support/process_sockets.h"

namespace host {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr auto kAttack = 20s;
constexpr auto kIdle = 1s;
constexpr auto kLifetime = 4s;
// Places enough for the clients that merely misbehave, so that their connections end at their limits; those that
// connect as fast as they can have the idlest closed to make room.
constexpr char kLimits[] = "[web_server]\nconnections = 48\nidle_seconds = 1\nconnection_seconds = 4\n";
constexpr int kIdleClients = 32;
// Generous on a busy machine, where the server closes a connection within milliseconds of its limit.
constexpr auto kLeeway = 2s;
// As generous: the server answers in well under a millisecond.
constexpr auto kPromptly = 1s;

// The server's sockets: the listening one and those that it has accepted, which bear the listening one's path.
size_t ServerSockets(const std::filesystem::path& socket) {
    return static_cast<size_t>(
        std::ranges::count(support::ProcessSockets(), socket.string(), &support::ProcessSocket::path));
}

// The process's descriptors but those of the clients, the game's among them, whose connections come and go.
size_t DescriptorsButTheClients() {
    const auto all = std::ranges::distance(std::filesystem::directory_iterator("/proc/self/fd"));
    const auto clients = std::ranges::count_if(support::ProcessSockets(), [](const support::ProcessSocket& socket) {
        return socket.table == "unix" && socket.path.empty();
    });
    return static_cast<size_t>(all - clients);
}

// How long each kind of client's connections lasted before the server closed them, at most, and how many there were.
class Closings {
public:
    void Add(const std::string& kind, Clock::duration lasted) {
        const std::scoped_lock lock(m_Mutex);
        auto& [count, longest] = m_Kinds[kind];
        ++count;
        longest = std::max(longest, lasted);
    }
    std::map<std::string, std::pair<size_t, Clock::duration>> Kinds() {
        const std::scoped_lock lock(m_Mutex);
        return m_Kinds;
    }

private:
    std::mutex m_Mutex;
    std::map<std::string, std::pair<size_t, Clock::duration>> m_Kinds;
};

class WebCrowd : public HostTest {
protected:
    WebCrowd() { m_HostOptions.settings = lexivo::Settings::Parse(kLimits, "settings.toml").host; }

    // Starts a client that repeats a visit until the attack ends, connecting afresh for each.
    template <class Visit>
    void Attack(Visit visit) {
        m_Clients.emplace_back([this, visit](const std::stop_token& stop) {
            while (!stop.stop_requested()) {
                RawClient client(m_DesktopHost->ServerSocket(), 10s);
                visit(client, Clock::now());
            }
        });
    }

    // Says the first text at once and then the other a byte at a time, until the server hangs up, which it has to do
    // within the idle time.
    void Trickle(const std::string& kind, const std::string& said, const std::string& trickled) {
        Attack([this, kind, said, trickled](RawClient& client, Clock::time_point opened) {
            client.Say(said);
            for (const char c : trickled) {
                if (!client.Say({&c, 1})) break;
                std::this_thread::sleep_for(100ms);
            }
            while (!client.Hear().head.empty()) {
            }
            m_Closings.Add(kind, Clock::now() - opened);
        });
    }

    void AttackFromEverySide() {
        Trickle("trickled head", "",
                GetRequest("/adv_time/time/getSysTime", "X-Long: " + std::string(40, 'x') + "\r\n"));
        Trickle("trickled chunked body", GetRequest("/levels/1000.zip", "Transfer-Encoding: chunked\r\n"),
                std::string(40, '0'));
        Trickle("trickled body", GetRequest("/levels/1000.zip", "Content-Length: 40\r\n"), std::string(40, 'x'));
        Trickle("trickled POST", "POST /levels/1000.zip HTTP/1.1\r\nHost: here\r\nContent-Length: 40\r\n\r\n",
                std::string(40, 'x'));
        for (int i = 0; i < kIdleClients; ++i) {
            Attack([this](RawClient& client, Clock::time_point opened) {
                EXPECT_TRUE(client.IsHungUp());
                m_Closings.Add("idle", Clock::now() - opened);
            });
        }
        for (int i = 0; i < 4; ++i) {
            Attack([this](RawClient& client, Clock::time_point opened) {
                while (client.Say(GetRequest("/adv_time/time/getSysTime")) && client.Hear().status == 200) {
                    ++m_Answered;
                    std::this_thread::sleep_for(200ms);
                }
                m_Closings.Add("kept alive", Clock::now() - opened);
            });
        }
        Attack([this](RawClient& client, Clock::time_point) {
            client.Say(GetRequest("/levels/1000.zip"));
            m_Cancelled += client.Hear(false).status == 200 && client.Drop(1000) > 0;
        });
    }

    // Connections as fast as they can be made, which fill the socket's queue sooner or later: the game may then find
    // no room to connect.
    void FloodWithConnections() {
        for (const std::string said : {"", "GET /levels/1000.zip HTTP/1.1\r\n"}) {
            Attack([this, said](RawClient& client, Clock::time_point) {
                client.Say(said);
                ++m_Fleeting;
            });
        }
    }

    // The game's requests for a level pack, every half second for that long.
    void AskForAPack(const std::string& pack, size_t size, Clock::duration length, bool promptly) {
        for (const Clock::time_point end = Clock::now() + length; Clock::now() < end;) {
            const Clock::time_point asked = Clock::now();
            const bool whole = Fetch(pack).body.size() == size;
            if (promptly) {
                EXPECT_TRUE(whole) << "the game went without its level pack";
                EXPECT_LT(Clock::now() - asked, kPromptly) << "the game waited for its level pack";
            }
            std::this_thread::sleep_for(500ms);
        }
    }

    void EndTheAttack() { m_Clients.clear(); }

    Closings m_Closings;
    std::atomic<size_t> m_Answered = 0, m_Cancelled = 0, m_Fleeting = 0;
    std::vector<std::jthread> m_Clients;
};

TEST_F(WebCrowd, EveryConnectionEndsWithinItsLimitsAndTheServerIsWholeAgainAfterwards) {
    StartHost();
    const std::filesystem::path socket = m_DesktopHost->ServerSocket();
    Send(MSG_REQUEST_LEVEL_RES_CONFIG);
    const std::string pack = HeardJson("LevelManager", MSG_RESULT_LEVEL_RES_CONFIG).at("content").at(0).at("url");
    const size_t packSize = Fetch(pack).body.size();
    ASSERT_GT(packSize, 100'000u);
    std::this_thread::sleep_for(kIdle + kLeeway);
    const size_t descriptors = DescriptorsButTheClients();
    ASSERT_EQ(ServerSockets(socket), 1u);

    AttackFromEverySide();
    AskForAPack(pack, packSize, kAttack / 2, true);
    FloodWithConnections();
    AskForAPack(pack, packSize, kAttack / 2, false);
    EndTheAttack();

    const std::map<std::string, Clock::duration> limits = {{"trickled head", kIdle}, {"trickled chunked body", kIdle},
                                                           {"trickled body", kIdle}, {"trickled POST", kIdle},
                                                           {"idle", kIdle},          {"kept alive", kLifetime}};
    const auto kinds = m_Closings.Kinds();
    for (const auto& [kind, limit] : limits) {
        ASSERT_TRUE(kinds.contains(kind)) << kind;
        const auto& [count, longest] = kinds.at(kind);
        EXPECT_LT(longest, limit + kLeeway) << kind << ", of " << count;
    }
    EXPECT_GT(m_Answered, 20u);
    EXPECT_GT(m_Cancelled, 20u);
    EXPECT_GT(m_Fleeting, 1000u);

    std::this_thread::sleep_for(kIdle + kLeeway);
    EXPECT_EQ(ServerSockets(socket), 1u) << "a connection was left open";
    EXPECT_EQ(DescriptorsButTheClients(), descriptors);
    for (int i = 0; i < 20; ++i) {
        const Clock::time_point greeted = Clock::now();
        RawClient newcomer(socket, 5s);
        newcomer.Say(GetRequest("/adv_time/time/getSysTime"));
        EXPECT_EQ(newcomer.Hear().status, 200);
        EXPECT_LT(Clock::now() - greeted, kPromptly);
    }
    EXPECT_EQ(Fetch(pack).body.size(), packSize);
}

}  // namespace
}  // namespace host
