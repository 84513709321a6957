#include "host/web/local_server.h"

#include <atomic>
#include <latch>
#include <thread>

#include <netdb.h>
#include <sys/socket.h>

#include "host/raw_client.h"
#include "support/wait_until.h"

namespace host {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using testing::HasSubstr;

constexpr size_t kLargeBody = 8 * 1024 * 1024;

// Tells each path back, and makes a large body on demand.
Reply Echo(std::string_view path) {
    if (path != "/large") return {Reply::kOk, "text/plain", std::string(path)};
    std::string body(kLargeBody, 0);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 % 251);
    return {Reply::kOk, "application/zip", std::move(body)};
}

class Server {
public:
    explicit Server(HostSettings::WebServer limits = {}, LocalServer::Handler handler = Echo,
                    const std::string& interface = "127.0.0.1")
        : m_Server(interface, limits) {
        m_Server.Start(std::move(handler));
    }

    LocalServer* operator->() { return &m_Server; }
    const std::string& Others() const { return m_Server.PublicAddress(); }
    const std::string& Game() const { return m_Server.Address(); }

private:
    LocalServer m_Server;
};

TEST(LocalServer, KeepsTheConnectionUnlessTheClientEndsIt) {
    LocalServer server("127.0.0.1", {});
    RawClient early(server.PublicAddress());
    early.Say(GetRequest("/early"));
    server.Start(Echo);
    EXPECT_EQ(early.Hear().body, "/early");

    struct Case {
        std::string_view request;
        bool keepAlive;
    };
    for (const auto& [request, keepAlive] :
         {Case{"GET /a HTTP/1.1\r\nHost: here\r\n\r\n", true},
          {"GET /a HTTP/1.1\r\nHost: here\r\nConnection: Close\r\n\r\n", false},
          {"GET /a HTTP/1.0\r\n\r\n", false},
          {"GET /a HTTP/1.0\r\nconnection: keep-alive\r\n\r\n", true},
          {"POST /a HTTP/1.1\r\nHost: here\r\nContent-Length: 4\r\n\r\nbody", false},
          {"DELETE /a HTTP/1.1\r\nHost: here\r\nContent-Length: 0\r\n\r\n", false}}) {
        for (const std::string& address : {server.Address(), server.PublicAddress()}) {
            RawClient client(address);
            // Both at once, as a client that pipelines would send them.
            client.Say(std::string(request) + GetRequest("/b"));
            const Response first = client.Hear();
            EXPECT_EQ(first.status, request.starts_with("GET") ? 200 : 404) << request;
            EXPECT_EQ(first.body, request.starts_with("GET") ? "/a" : "") << request;
            if (keepAlive) {
                EXPECT_EQ(client.Hear().body, "/b") << request;
                client.Say(GetRequest("/c"));
                EXPECT_EQ(client.Hear().body, "/c") << request;
            } else {
                EXPECT_TRUE(client.IsHungUp()) << request;
            }
        }
    }
}

TEST(LocalServer, AnswersAHeadWithTheSizeOfTheBodyAlone) {
    Server server;
    RawClient client(server.Others());
    client.Say("HEAD /large HTTP/1.1\r\nHost: here\r\n\r\n" + GetRequest("/next"));
    const Response head = client.Hear(false);
    EXPECT_EQ(head.status, 200);
    EXPECT_THAT(head.head, HasSubstr(fmt::format("Content-Length: {}\r\n", kLargeBody)));
    EXPECT_THAT(head.head, HasSubstr("Content-Type: application/zip\r\n"));
    EXPECT_EQ(client.Hear().body, "/next");
}

TEST(LocalServer, HandsOverTheDecodedPathWithoutItsQuery) {
    Server server;
    RawClient client(server.Others());
    for (const auto& [target, path] :
         {std::pair{"/v4/word.json/cat/definitions?limit=200&api_key=", "/v4/word.json/cat/definitions"},
          {"/two%20words/%2e%2E%2fup", "/two words/../up"},
          {"/caf%C3%A9+cr%c3%A8me", "/café+crème"},
          {"/?", "/"}}) {
        client.Say(GetRequest(target));
        EXPECT_EQ(client.Hear().body, path) << target;
    }
}

// A status of 0 is a connection closed without an answer. The library tells some faults of framing apart from others,
// and goes on after them; the server itself hangs up after a target that it refuses.
TEST(LocalServer, RefusesARequestThatBreaksTheRules) {
    Server server;
    const std::string longHeader = "Cookie: " + std::string(32 * 1024, 'x') + "\r\n";
    struct Case {
        std::string request;
        int status;
        bool hangsUp = true;
    };
    for (const auto& [request, status, hangsUp] : {Case{GetRequest("/pages/privacy.html%00.css"), 400},
                                                   {GetRequest("/50%"), 400},
                                                   {GetRequest("/%4g"), 400},
                                                   {GetRequest("levels/1000.zip"), 400},
                                                   {GetRequest("http://here/levels/1000.zip"), 400},
                                                   {"GET /a b HTTP/1.1\r\nHost: here\r\n\r\n", 0},
                                                   {"GET /a HTTP/2.0\r\nHost: here\r\n\r\n", 505},
                                                   {"GET /a\r\n\r\n", 400},
                                                   {GetRequest("/a", " more: x\r\n"), 400, false},
                                                   {GetRequest("/a", "Content-Length: -1\r\n"), 400, false},
                                                   {GetRequest("/a", longHeader), 431}}) {
        RawClient client(server.Others());
        client.Say(request + GetRequest("/after"));
        const Response response = client.Hear();
        EXPECT_EQ(response.status, status) << request.substr(0, 40);
        if (hangsUp) {
            EXPECT_TRUE(client.IsHungUp()) << request.substr(0, 40);
        }
    }
}

TEST(LocalServer, SendsALargeBodyWholeToASlowReader) {
    Server server;
    RawClient client(server.Others());
    client.Say(GetRequest("/large"));
    std::this_thread::sleep_for(200ms);
    const Response response = client.Hear();
    EXPECT_EQ(response.body.size(), kLargeBody);
    EXPECT_TRUE(response.body == Echo("/large").body);
}

// Otherwise a client that connects and says nothing could keep a place to itself for good. Also one that sends its
// head a byte at a time, each in good time: the whole head has to come within the limit.
TEST(LocalServer, GivesUpOnSilentClients) {
    Server server;
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 7; ++i) silent.push_back(std::make_unique<RawClient>(server.Others()));
    silent.front()->Say("GET /half");
    const RawClient trickler(server.Others());
    const auto begin = Clock::now();
    std::thread trickling([&] {
        for (const char c : GetRequest("/a") + std::string(40, ' ')) {
            if (!trickler.Say({&c, 1}) || Clock::now() - begin > 12s) return;
            std::this_thread::sleep_for(300ms);
        }
    });

    RawClient client(server.Others());
    client.Say(GetRequest("/a"));
    EXPECT_EQ(client.Hear().body, "/a");
    for (const auto& hungUp : silent) EXPECT_TRUE(hungUp->IsHungUp());
    trickling.join();
    EXPECT_LT(Clock::now() - begin, 8s) << "the trickling client was let go on";
}

TEST(LocalServer, EndsAtOnceWhateverItsClientsAreDoing) {
    std::vector<std::unique_ptr<RawClient>> clients;
    const auto begin = Clock::now();
    {
        Server server;
        for (int i = 0; i < 10; ++i) clients.push_back(std::make_unique<RawClient>(server.Others()));
        clients[0]->Say(GetRequest("/a"));
        EXPECT_EQ(clients[0]->Hear().body, "/a");
        clients[1]->Say("GET /half");
        clients[2]->Say(GetRequest("/large"));
    }
    // Well within the time that the server gives a silent client.
    EXPECT_LT(Clock::now() - begin, 3s);
    for (const auto& client : clients) {
        while (!client->Hear().head.empty()) {
        }
        EXPECT_TRUE(client->IsHungUp());
    }
}

TEST(LocalServer, TakesPortsOfItsOwnOnEitherLoopback) {
    for (const std::string interface : {"127.0.0.1", "::1"}) {
        Server server({}, Echo, interface);
        for (const std::string& address : {server.Game(), server.Others()}) {
            EXPECT_THAT(address, testing::MatchesRegex(interface == "::1" ? R"(http://\[::1\]:[0-9]+)"
                                                                          : R"(http://127\.0\.0\.1:[0-9]+)"));
            RawClient client(address);
            client.Say(GetRequest("/a"));
            EXPECT_EQ(client.Hear().body, "/a") << address;

            // Even a program that asks to share ports cannot have this one.
            addrinfo* found = nullptr;
            const std::string port = address.substr(address.rfind(':') + 1);
            const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
            ASSERT_EQ(getaddrinfo(interface.c_str(), port.c_str(), &hints, &found), 0);
            const engine::FileDescriptor other(socket(found->ai_family, SOCK_STREAM, 0));
            const int on = 1;
            setsockopt(other.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
            setsockopt(other.Get(), SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
            EXPECT_NE(bind(other.Get(), found->ai_addr, found->ai_addrlen), 0) << address;
            freeaddrinfo(found);
        }
        EXPECT_NE(server.Game(), server.Others());
    }
}

// A handler that holds every request for "/busy" until it is let go, at the latest as it ends.
class Holding {
public:
    Reply operator()(std::string_view path) {
        if (path == "/busy") {
            ++m_Held;
            m_Gate.wait();
        }
        return Echo(path);
    }
    size_t Held() const { return m_Held; }
    void LetGo() {
        if (!m_LetGo.exchange(true)) m_Gate.count_down();
    }

private:
    std::atomic<size_t> m_Held = 0;
    std::atomic<bool> m_LetGo = false;
    std::latch m_Gate{1};
};

TEST(LocalServer, MakesRoomForANewcomerAndTurnsItAwayOnlyWhenEveryPlaceIsBusy) {
    Holding holding;
    Server server({.connections = 4, .gameConnections = 2}, std::ref(holding));
    const std::unique_ptr<Holding, decltype([](Holding* held) { held->LetGo(); })> letGoBeforeTheServerEnds(&holding);
    std::vector<std::unique_ptr<RawClient>> idle;
    for (int i = 0; i < 10; ++i) idle.push_back(std::make_unique<RawClient>(server.Others()));
    for (int i = 0; i < 3; ++i) {
        RawClient newcomer(server.Others());
        newcomer.Say(GetRequest("/a"));
        EXPECT_EQ(newcomer.Hear().body, "/a");
    }

    std::vector<std::unique_ptr<RawClient>> busy;
    for (int i = 0; i < 4; ++i) {
        busy.push_back(std::make_unique<RawClient>(server.Others()));
        busy.back()->Say(GetRequest("/busy"));
        ASSERT_TRUE(support::WaitUntil([&] { return holding.Held() == busy.size(); }));
    }
    const auto begin = Clock::now();
    RawClient refused(server.Others(), 5s);
    refused.Say(GetRequest("/a"));
    EXPECT_EQ(refused.Hear().status, 0);
    EXPECT_LT(Clock::now() - begin, 1s) << "the newcomer waited to be turned away";

    // The game's places are its own.
    RawClient game(server.Game());
    game.Say(GetRequest("/a"));
    EXPECT_EQ(game.Hear().body, "/a");
    holding.LetGo();
    for (const auto& client : busy) EXPECT_EQ(client->Hear().body, "/busy");
}

TEST(LocalServer, EndsAConnectionWithItsLastRequest) {
    Server server({.requestsPerConnection = 3});
    RawClient client(server.Others());
    client.Say(GetRequest("/1") + GetRequest("/2") + GetRequest("/3") + GetRequest("/4"));
    for (const char* path : {"/1", "/2", "/3"}) EXPECT_EQ(client.Hear().body, path);
    EXPECT_TRUE(client.IsHungUp());
}

}  // namespace
}  // namespace host
