/*
 * Runs the HTTP client against small servers on this machine and checks the responses, limits,
 * proxy rules and the ends of transfers. Start returns a shared transfer at once, and the tests
 * poll it until it is done and then read its response. A failure of the transfer itself gives
 * status -1, an empty body and a reason, whereas an answer such as 404 is an ordinary response.
 * Several tests use a download that the server holds at its middle, so that they can act while it
 * is under way.
 */
#include "engine/net/http_client.h"

#include <thread>

#include <gmock/gmock.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>

#include "engine/storage/file_descriptor.h"
#include "support/sample_server.h"
#include "support/scoped_variable.h"
#include "support/temp_folder.h"
#include "support/wait_until.h"

namespace engine {
namespace {

using namespace std::string_literals;
using support::LoopbackServer;
using support::Reply;
using support::WaitUntil;
using testing::HasSubstr;

class HttpClientTest : public testing::Test {
protected:
    // The temporary pointer lasts until the whole expression is evaluated, so the transfer stays
    // alive while Await polls it.
    HttpResponse Fetch(HttpOptions options) { return Await(*client.Start(std::move(options))); }

    static HttpResponse Await(const HttpTransfer& transfer) {
        // Running out of time is noted as a failure, but the response is still read.
        EXPECT_TRUE(WaitUntil([&] { return transfer.IsDone(); }));
        return transfer.Response();
    }

    // Starts a download and waits until the server holds it at the middle.
    std::shared_ptr<HttpTransfer> StartHalfway(HttpClient& with, int responseTimeoutMs = 0) {
        auto transfer = with.Start({.url = server.Url("/halves"), .responseTimeoutMs = responseTimeoutMs});
        // The full body has ten bytes. The server sends five and keeps the rest until Release is
        // called.
        EXPECT_TRUE(WaitUntil([&] { return transfer->ReceivedBytes() == 5; }));
        return transfer;
    }

    // The server is declared first so that it outlives the client and its open transfers.
    support::SampleServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, DeliversWhatTheServerAnswers) {
    struct Case {
        HttpOptions options;
        int status;
        std::string body;
    };
    // The body of "/hello" has exactly the six bytes allowed, one of them a null byte in the
    // middle. The echo gives method, X-Player header and body with spaces between, so a bare PUT
    // leaves two spaces at the end.
    const Case cases[] = {{{.url = server.Url("/hello"), .maxBytes = 6}, 200, "hel\0lo"s},
                          {{.url = server.Url("/hello"), .method = "HEAD"}, 200, ""},
                          {{.url = server.Url("/missing")}, 404, "no such level"},
                          {{server.Url("/echo"), "POST", {{"X-Player", "Ada"}}, "a\0b"s}, 200, "POST Ada a\0b"s},
                          {{server.Url("/echo"), "PUT"}, 200, "PUT  "}};
    for (const auto& [options, status, body] : cases) {
        const HttpResponse response = Fetch(options);
        EXPECT_EQ(response.status, status) << options.url << ": " << response.error;
        EXPECT_EQ(response.body, body);
    }
}

TEST_F(HttpClientTest, FollowsARedirectAndKeepsOnlyTheLastHeaders) {
    // The target is a URL within a query and has to be encoded to arrive whole.
    const HttpResponse response = Fetch({.url = server.Url("/go?to=" + PercentEncode(server.Url("/hello")))});
    EXPECT_EQ(response.body, "hel\0lo"s);
    EXPECT_THAT(response.headers, testing::Contains(testing::Pair("content-length", "6")));
    // Only the redirect itself carries a location, so finding one would mean that the headers of
    // both answers were mixed.
    EXPECT_THAT(response.headers, testing::Not(testing::Contains(testing::Key("location"))));
}

TEST_F(HttpClientTest, FailsWithAReasonAndWithoutABody) {
    // The server ends with this statement, which leaves an address at which nothing listens.
    const std::string closedPort = LoopbackServer([](httplib::Server&) {}).Url();
    // The limit on protocols holds for the target of a redirect as well as for the first URL. The
    // line break in the header value would start a second header, so the request is refused. A
    // maxBytes of 5 is one too few for "/hello".
    const std::pair<HttpOptions, const char*> cases[] = {
        {{.url = "file:///etc/passwd"}, "http or https"},
        {{.url = server.Url("/go?to=file:///etc/passwd")}, "protocol"},
        {{.url = server.Url("/go?to=ftp://127.0.0.1:1/")}, "protocol"},
        {{.url = server.Url("/hello"), .headers = {{"X-Player", "Ada\r\nX-Admin: 1"}}}, "well-formed"},
        {{.url = server.Url("/circle")}, "redirects"},
        {{.url = closedPort}, "connect"},
        {{.url = server.Url("/silent"), .responseTimeoutMs = 50}, "in time"},
        {{.url = server.Url("/cut")}, "partial"},
        {{.url = server.Url("/hello"), .maxBytes = 5}, "too large"},
        {{.url = server.Url("/endless"), .maxBytes = 1000}, "too large"}};
    for (const auto& [options, reason] : cases) {
        const HttpResponse response = Fetch(options);
        EXPECT_EQ(response.status, -1) << options.url;
        EXPECT_EQ(response.body, "") << options.url;
        EXPECT_THAT(response.error, HasSubstr(reason)) << options.url;
    }
}

TEST_F(HttpClientTest, ReportsProgressAndLetsAStartedResponseOutlastItsTimeLimit) {
    constexpr int kLimitMs = 1000;
    const auto transfer = StartHalfway(client, kLimitMs);
    EXPECT_EQ(transfer->Progress(), 0.5f);
    // This request takes the whole limit to fail. By then the halfway transfer, begun earlier with
    // the same limit, has outlasted it too, and survives because its response had already started.
    EXPECT_EQ(Fetch({.url = server.Url("/silent"), .responseTimeoutMs = kLimitMs}).status, -1);
    EXPECT_FALSE(client.IsIdle());

    server.Release();
    EXPECT_EQ(Await(*transfer).body, "1234512345");
    EXPECT_TRUE(client.IsIdle());
    // Aborting a finished transfer must not overwrite its response.
    transfer->Abort();
    EXPECT_TRUE(transfer->Response().IsSuccess());
}

TEST_F(HttpClientTest, EndsATransferWhenAbortedOrWhenItsClientGoes) {
    const auto aborted = StartHalfway(client);
    aborted->Abort();
    // The response is settled as soon as Abort returns, with no waiting.
    EXPECT_EQ(aborted->Response().status, -1);
    // The client's thread lets go a little later, so this is polled; the one owner left is the
    // test.
    EXPECT_TRUE(WaitUntil([&] { return aborted.use_count() == 1; })) << "the network thread still holds it";

    auto shortLived = std::make_unique<HttpClient>();
    const auto orphaned = StartHalfway(*shortLived);
    // The transfer can still be read once its client is gone, and anyone waiting on it gets an end
    // rather than silence.
    shortLived.reset();
    EXPECT_THAT(orphaned->Response().error, HasSubstr("shut down"));
}

TEST_F(HttpClientTest, SendsHeldRequestsOnlyWhenReleasedAndEndsThemIfNever) {
    client.Hold();
    const auto held = client.Start({.url = server.Url("/hello")});
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    EXPECT_FALSE(held->IsDone());
    EXPECT_FALSE(client.IsIdle());
    client.Release();
    EXPECT_EQ(Await(*held).body, "hel\0lo"s);

    std::shared_ptr<HttpTransfer> orphaned;
    {
        HttpClient shortLived;
        shortLived.Hold();
        // The pointer lives outside the block so that the response can be read after the client is
        // destroyed while still holding.
        orphaned = shortLived.Start({.url = server.Url("/hello")});
    }
    EXPECT_THAT(orphaned->Response().error, HasSubstr("shut down"));
}

TEST_F(HttpClientTest, UsesTheProxyExceptForThisMachine) {
    // Answers a GET for whatever host, so the body alone tells whether a request came this way.
    const LoopbackServer proxy([](httplib::Server& routes) { routes.Get(".*", Reply("from the proxy")); });
    const support::ScopedVariable useProxy("http_proxy", proxy.Url());
    // Clears exceptions from the environment, so that going straight to this machine is the
    // client's own doing.
    const support::ScopedVariable exceptions("no_proxy", "");
    // Names under "invalid" are reserved and never resolve, so only the proxy can have answered.
    EXPECT_EQ(Fetch({.url = "http://levels.invalid/"}).body, "from the proxy");
    EXPECT_EQ(Fetch({.url = server.Url("/missing")}).body, "no such level");
}

// A server on a Unix domain socket that answers each request with its first line and its host, and "/go" with a
// redirect, on a connection of its own.
class SocketServer {
public:
    explicit SocketServer(const std::filesystem::path& path) : m_Socket(socket(AF_UNIX, SOCK_STREAM, 0)) {
        sockaddr_un address{.sun_family = AF_UNIX, .sun_path = {}};
        // One byte less than the field holds is copied into zeroed memory, so the path stays
        // null-terminated.
        path.native().copy(address.sun_path, sizeof address.sun_path - 1);
        EXPECT_EQ(bind(m_Socket.Get(), reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        EXPECT_EQ(listen(m_Socket.Get(), 4), 0);
        // The thread starts after bind and listen, and clients can connect as soon as the
        // constructor returns.
        m_Thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
    }

private:
    void Serve(const std::stop_token& stop) const {
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = m_Socket.Get(), .events = POLLIN};
            // Wakes every 20 milliseconds to look at the stop token. A plain accept would block,
            // and the destructor would wait for it without end.
            if (poll(&waiting, 1, 20) <= 0) continue;
            const FileDescriptor client(accept(m_Socket.Get(), nullptr, nullptr));
            std::string request(4096, 0);
            request.resize(static_cast<size_t>(std::max<ssize_t>(recv(client.Get(), request.data(), 4096, 0), 0)));
            const std::string line = request.substr(0, request.find("\r\n"));
            const size_t host = request.find("Host: ") + 6;
            // A GET for "/go" at game.invalid gives "GET /go HTTP/1.1 game.invalid", which shows
            // the tests both the path and the host that were sent.
            const std::string body = line + " " + request.substr(host, request.find("\r\n", host) - host);
            const std::string status = line.starts_with("GET /go") ? "302 Found\r\nLocation: /elsewhere" : "200 OK";
            const std::string answer = fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}",
                                                   status, body.size(), body);
            send(client.Get(), answer.data(), answer.size(), MSG_NOSIGNAL);
        }
    }

    // Declared before the thread, so that the thread is stopped and joined while the socket still
    // exists.
    const FileDescriptor m_Socket;
    std::jthread m_Thread;
};

TEST_F(HttpClientTest, ReachesTheOriginOfASocketThroughItAloneAndWithoutAProxy) {
    const support::TempFolder folder;
    const SocketServer local(folder / "web.socket");
    const LoopbackServer proxy([](httplib::Server& routes) { routes.Get(".*", Reply("from the proxy")); });
    const support::ScopedVariable useProxy("http_proxy", proxy.Url());
    const support::ScopedVariable exceptions("no_proxy", "");
    client.ReachOverSocket("http://game.invalid", folder / "web.socket");

    EXPECT_EQ(Fetch({.url = "http://game.invalid/v4/word.json/cat?limit=1"}).body,
              "GET /v4/word.json/cat?limit=1 HTTP/1.1 game.invalid");
    // Scheme and host are matched without regard to case, but the host is sent as it was spelt,
    // and a missing path becomes "/".
    EXPECT_EQ(Fetch({.url = "HTTP://Game.Invalid"}).body, "GET / HTTP/1.1 Game.Invalid");
    const HttpResponse redirected = Fetch({.url = "http://game.invalid/go"});
    // The redirect is handed back instead of followed, unlike over an ordinary connection.
    EXPECT_EQ(redirected.status, 302);
    EXPECT_EQ(redirected.body, "GET /go HTTP/1.1 game.invalid");
    // None of these is the same origin: the first is a longer host name, the second has
    // game.invalid only as a user name before the real host, and the third differs in its port.
    for (const char* elsewhere :
         {"http://game.invalid.example/", "http://game.invalid@levels.invalid/", "http://game.invalid:8080/"})
        EXPECT_EQ(Fetch({.url = elsewhere}).body, "from the proxy") << elsewhere;
}

TEST_F(HttpClientTest, RefusesASelfSignedCertificate) {
    const support::SampleServer impostor(support::SelfSignedServer());
    const HttpResponse response = Fetch({.url = impostor.Url("/hello")});
    // No option asks for certificates to be checked, so this shows that the client does so by
    // default.
    EXPECT_EQ(response.status, -1);
    EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST(PercentEncode, LeavesOnlyUnreservedCharacters) {
    // The last letter is two bytes in UTF-8, and each is escaped on its own.
    EXPECT_EQ(PercentEncode("aZ9-._~ /?&=%+\né"), "aZ9-._~%20%2F%3F%26%3D%25%2B%0A%C3%A9");
}

}  // namespace
}  // namespace engine
