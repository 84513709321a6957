#include "host/web/local_server.h"

#include <thread>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include "engine/base/strings.h"
#include "engine/storage/file_descriptor.h"

namespace host {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Response {
    int status = 0;
    std::string head;
    std::string body;
};

// A client that writes requests as they stand and reads the answers byte by byte, so that nothing is hidden by a
// library. It gives up after far longer than the server ever waits.
class RawClient {
public:
    explicit RawClient(const std::string& address) {
        const std::string_view scheme = "http://";
        const size_t portAt = address.rfind(':');
        std::string host = address.substr(scheme.size(), portAt - scheme.size());
        if (host.starts_with('[')) host = host.substr(1, host.size() - 2);
        const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        addrinfo* found = nullptr;
        EXPECT_EQ(getaddrinfo(host.c_str(), address.substr(portAt + 1).c_str(), &hints, &found), 0) << address;
        if (!found) return;
        m_Socket = std::make_unique<engine::FileDescriptor>(socket(found->ai_family, SOCK_STREAM, 0));
        const timeval patience{.tv_sec = 20, .tv_usec = 0};
        setsockopt(m_Socket->Get(), SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        EXPECT_EQ(connect(m_Socket->Get(), found->ai_addr, found->ai_addrlen), 0) << address;
        freeaddrinfo(found);
    }

    void Say(std::string_view text) const { EXPECT_TRUE(TrySay(text)); }
    // False once the server has hung up.
    bool TrySay(std::string_view text) const {
        return send(m_Socket->Get(), text.data(), text.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(text.size());
    }

    // The next answer, with as much body as its Content-Length gives unless it answers a HEAD.
    Response Hear(bool withBody = true) {
        Response response;
        while (!response.head.ends_with("\r\n\r\n")) {
            const std::optional<char> c = Next();
            if (!c) return response;
            response.head += *c;
        }
        response.status = engine::ParseInt(response.head.substr(9, 3)).value_or(0);
        const size_t length = response.head.find("Content-Length: ");
        const auto size = static_cast<size_t>(engine::ParseLong(Line(response.head, length + 16)).value_or(0));
        while (withBody && response.body.size() < size) {
            const std::optional<char> c = Next();
            if (!c) break;
            response.body += *c;
        }
        return response;
    }

    // Whether the server has closed the connection, once it has said all that it had to say.
    bool IsHungUp() { return !Next(); }

private:
    static std::string Line(const std::string& text, size_t from) {
        return text.substr(from, text.find("\r\n", from) - from);
    }

    std::optional<char> Next() {
        if (m_Read == m_Buffer.size()) {
            m_Buffer.resize(64 * 1024);
            const ssize_t count = recv(m_Socket->Get(), m_Buffer.data(), m_Buffer.size(), 0);
            m_Buffer.resize(static_cast<size_t>(std::max<ssize_t>(count, 0)));
            m_Read = 0;
            if (count <= 0) return std::nullopt;
        }
        return m_Buffer[m_Read++];
    }

    std::unique_ptr<engine::FileDescriptor> m_Socket;
    std::string m_Buffer;
    size_t m_Read = 0;
};

constexpr size_t kLargeBody = 8 * 1024 * 1024;

// Tells each path back, and makes a large body on demand.
Reply Echo(std::string_view path) {
    if (path != "/large") return {Reply::kOk, "text/plain", std::string(path)};
    std::string body(kLargeBody, 0);
    for (size_t i = 0; i < body.size(); ++i) body[i] = static_cast<char>(i * 7 % 251);
    return {Reply::kOk, "application/zip", std::move(body)};
}

std::string Get(std::string_view target, std::string_view headers = "") {
    return fmt::format("GET {} HTTP/1.1\r\nHost: here\r\n{}\r\n", target, headers);
}

TEST(LocalServer, KeepsTheConnectionUnlessTheClientEndsIt) {
    LocalServer server("127.0.0.1");
    RawClient early(server.Address());
    early.Say(Get("/early"));
    server.Start(Echo);
    EXPECT_EQ(early.Hear().body, "/early");

    struct Case {
        std::string_view request;
        bool keepAlive;
    };
    for (const auto& [request, keepAlive] :
         {Case{"GET /a HTTP/1.1\r\n\r\n", true},
          {"GET /a HTTP/1.1\r\nConnection: Close\r\n\r\n", false},
          {"GET /a HTTP/1.0\r\n\r\n", false},
          {"GET /a HTTP/1.0\r\nconnection: keep-alive\r\n\r\n", true},
          {"POST /a HTTP/1.1\r\nContent-Length: 4\r\n\r\nbody", false},
          {"GET /a HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n4\r\nbody\r\n0\r\n\r\n", false},
          {"DELETE /a HTTP/1.1\r\nContent-Length: 0\r\n\r\n", true}}) {
        RawClient client(server.Address());
        // Both at once, as a client that pipelines would send them.
        client.Say(std::string(request) + Get("/b"));
        const Response first = client.Hear();
        EXPECT_EQ(first.status, request.starts_with("GET") ? 200 : 404) << request;
        EXPECT_EQ(first.body, request.starts_with("GET") ? "/a" : "") << request;
        EXPECT_THAT(first.head, HasSubstr(keepAlive ? "Connection: keep-alive\r\n" : "Connection: close\r\n"));
        if (keepAlive) {
            EXPECT_EQ(client.Hear().body, "/b") << request;
            client.Say(Get("/c"));
            EXPECT_EQ(client.Hear().body, "/c") << request;
        } else {
            EXPECT_TRUE(client.IsHungUp()) << request;
        }
    }
}

TEST(LocalServer, AnswersAHeadWithTheSizeOfTheBodyAlone) {
    LocalServer server("127.0.0.1");
    server.Start(Echo);
    RawClient client(server.Address());
    client.Say("HEAD /large HTTP/1.1\r\n\r\n" + Get("/next"));
    const Response head = client.Hear(false);
    EXPECT_EQ(head.status, 200);
    EXPECT_THAT(head.head, HasSubstr(fmt::format("Content-Length: {}\r\n", kLargeBody)));
    EXPECT_THAT(head.head, HasSubstr("Content-Type: application/zip\r\n"));
    EXPECT_EQ(client.Hear().body, "/next");
}

TEST(LocalServer, HandsOverTheDecodedPathWithoutItsQuery) {
    LocalServer server("127.0.0.1");
    server.Start(Echo);
    RawClient client(server.Address());
    for (const auto& [target, path] :
         {std::pair{"/v4/word.json/cat/definitions?limit=200&api_key=", "/v4/word.json/cat/definitions"},
          {"/two%20words/%2e%2E%2fup", "/two words/../up"},
          {"/caf%C3%A9+cr%c3%A8me", "/café+crème"},
          {"/?", "/"}}) {
        client.Say(Get(target));
        EXPECT_EQ(client.Hear().body, path) << target;
    }
}

TEST(LocalServer, RefusesAndHangsUpOnARequestThatBreaksTheRules) {
    LocalServer server("127.0.0.1");
    server.Start(Echo);
    const std::string longHeader = "Cookie: " + std::string(16 * 1024, 'x') + "\r\n";
    struct Case {
        std::string request;
        int status;
    };
    for (const auto& [request, status] : {Case{Get("/pages/privacy.html%00.css"), 400},
                                          {Get("/50%"), 400},
                                          {Get("/%4g"), 400},
                                          {Get("levels/1000.zip"), 400},
                                          {Get("http://here/levels/1000.zip"), 400},
                                          {"GET /a b HTTP/1.1\r\n\r\n", 400},
                                          {"GET /a HTTP/2.0\r\n\r\n", 400},
                                          {"GET /a\r\n\r\n", 400},
                                          {"\r\n\r\n", 400},
                                          {Get("/a", "Host : there\r\n"), 400},
                                          {Get("/a", " more: x\r\n"), 400},
                                          {Get("/a", "Content-Length: -1\r\n"), 400},
                                          {Get("/a", "Referer: a\rb\r\n"), 400},
                                          {Get("/a", longHeader), 431}}) {
        RawClient client(server.Address());
        client.Say(request + Get("/after"));
        const Response response = client.Hear();
        EXPECT_EQ(response.status, status) << request.substr(0, 40);
        EXPECT_THAT(response.head, HasSubstr("Connection: close\r\n"));
        EXPECT_TRUE(client.IsHungUp()) << request.substr(0, 40);
    }
}

TEST(LocalServer, SendsALargeBodyWholeToASlowReader) {
    LocalServer server("127.0.0.1");
    server.Start(Echo);
    RawClient client(server.Address());
    client.Say(Get("/large"));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const Response response = client.Hear();
    EXPECT_EQ(response.body.size(), kLargeBody);
    EXPECT_TRUE(response.body == Echo("/large").body);
}

// Otherwise a client that connects and says nothing could keep every worker, and so the game's pages, to itself.
// Also one that sends its head a byte at a time, each in good time: the whole head has to come within the limit.
TEST(LocalServer, GivesUpOnSilentClients) {
    using namespace std::chrono;
    LocalServer server("127.0.0.1");
    server.Start(Echo);
    std::vector<std::unique_ptr<RawClient>> silent;
    for (int i = 0; i < 7; ++i) silent.push_back(std::make_unique<RawClient>(server.Address()));
    silent.front()->Say("GET /half");
    const RawClient trickler(server.Address());
    const auto begin = steady_clock::now();
    std::thread trickling([&] {
        for (const char c : Get("/a") + std::string(40, ' ')) {
            if (!trickler.TrySay({&c, 1}) || steady_clock::now() - begin > seconds(12)) return;
            std::this_thread::sleep_for(milliseconds(300));
        }
    });

    RawClient client(server.Address());
    client.Say(Get("/a"));
    EXPECT_EQ(client.Hear().body, "/a");
    for (const auto& hungUp : silent) EXPECT_TRUE(hungUp->IsHungUp());
    trickling.join();
    EXPECT_LT(steady_clock::now() - begin, seconds(8)) << "the trickling client was let go on";
}

TEST(LocalServer, EndsAtOnceWhateverItsClientsAreDoing) {
    std::vector<std::unique_ptr<RawClient>> clients;
    const auto begin = std::chrono::steady_clock::now();
    {
        LocalServer server("127.0.0.1");
        server.Start(Echo);
        for (int i = 0; i < 10; ++i) clients.push_back(std::make_unique<RawClient>(server.Address()));
        clients[0]->Say(Get("/a"));
        EXPECT_EQ(clients[0]->Hear().body, "/a");
        clients[1]->Say("GET /half");
        clients[2]->Say(Get("/large"));
    }
    // Well within the time that the server gives a silent client.
    EXPECT_LT(std::chrono::steady_clock::now() - begin, std::chrono::seconds(3));
    for (const auto& client : clients) {
        while (!client->Hear().head.empty()) {
        }
        EXPECT_TRUE(client->IsHungUp());
    }
}

TEST(LocalServer, TakesAPortOfItsOwnOnEitherLoopback) {
    for (const std::string interface : {"127.0.0.1", "::1"}) {
        LocalServer server(interface);
        server.Start(Echo);
        EXPECT_THAT(server.Address(), testing::MatchesRegex(interface == "::1" ? R"(http://\[::1\]:[0-9]+)"
                                                                               : R"(http://127\.0\.0\.1:[0-9]+)"));
        RawClient client(server.Address());
        client.Say(Get("/a"));
        EXPECT_EQ(client.Hear().body, "/a") << interface;

        // Even a program that asks to share ports cannot have this one.
        addrinfo* found = nullptr;
        const std::string port = server.Address().substr(server.Address().rfind(':') + 1);
        const addrinfo hints{.ai_flags = AI_NUMERICHOST | AI_NUMERICSERV, .ai_socktype = SOCK_STREAM};
        ASSERT_EQ(getaddrinfo(interface.c_str(), port.c_str(), &hints, &found), 0);
        const engine::FileDescriptor other(socket(found->ai_family, SOCK_STREAM, 0));
        const int on = 1;
        setsockopt(other.Get(), SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        setsockopt(other.Get(), SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
        EXPECT_NE(bind(other.Get(), found->ai_addr, found->ai_addrlen), 0) << interface;
        freeaddrinfo(found);
    }
}

}  // namespace
}  // namespace host
