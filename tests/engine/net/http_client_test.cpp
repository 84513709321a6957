#include "engine/net/http_client.h"

#include <thread>

#include <gmock/gmock.h>

#include "support/sample_server.h"
#include "support/scoped_variable.h"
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
    HttpResponse Fetch(HttpOptions options) { return Await(*client.Start(std::move(options))); }

    static HttpResponse Await(const HttpTransfer& transfer) {
        EXPECT_TRUE(WaitUntil([&] { return transfer.IsDone(); }));
        return transfer.Response();
    }

    // Starts a download and waits until the server holds it at the middle.
    std::shared_ptr<HttpTransfer> StartHalfway(HttpClient& with, int responseTimeoutMs = 0) {
        auto transfer = with.Start({.url = server.Url("/halves"), .responseTimeoutMs = responseTimeoutMs});
        EXPECT_TRUE(WaitUntil([&] { return transfer->ReceivedBytes() == 5; }));
        return transfer;
    }

    support::SampleServer server;
    HttpClient client;
};

TEST_F(HttpClientTest, DeliversWhatTheServerAnswers) {
    struct Case {
        HttpOptions options;
        int status;
        std::string body;
    };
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
    const HttpResponse response = Fetch({.url = server.Url("/go?to=" + PercentEncode(server.Url("/hello")))});
    EXPECT_EQ(response.body, "hel\0lo"s);
    EXPECT_THAT(response.headers, testing::Contains(testing::Pair("content-length", "6")));
    EXPECT_THAT(response.headers, testing::Not(testing::Contains(testing::Key("location"))));
}

TEST_F(HttpClientTest, FailsWithAReasonAndWithoutABody) {
    const std::string closedPort = LoopbackServer([](httplib::Server&) {}).Url();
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
    EXPECT_EQ(Fetch({.url = server.Url("/silent"), .responseTimeoutMs = kLimitMs}).status, -1);
    EXPECT_FALSE(client.IsIdle());

    server.Release();
    EXPECT_EQ(Await(*transfer).body, "1234512345");
    EXPECT_TRUE(client.IsIdle());
    transfer->Abort();
    EXPECT_TRUE(transfer->Response().IsSuccess());
}

TEST_F(HttpClientTest, EndsATransferWhenAbortedOrWhenItsClientGoes) {
    const auto aborted = StartHalfway(client);
    aborted->Abort();
    EXPECT_EQ(aborted->Response().status, -1);
    EXPECT_TRUE(WaitUntil([&] { return aborted.use_count() == 1; })) << "the network thread still holds it";

    auto shortLived = std::make_unique<HttpClient>();
    const auto orphaned = StartHalfway(*shortLived);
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
        orphaned = shortLived.Start({.url = server.Url("/hello")});
    }
    EXPECT_THAT(orphaned->Response().error, HasSubstr("shut down"));
}

TEST_F(HttpClientTest, UsesTheProxyExceptForThisMachine) {
    const LoopbackServer proxy([](httplib::Server& routes) { routes.Get(".*", Reply("from the proxy")); });
    const support::ScopedVariable useProxy("http_proxy", proxy.Url());
    const support::ScopedVariable exceptions("no_proxy", "");
    EXPECT_EQ(Fetch({.url = "http://levels.invalid/"}).body, "from the proxy");
    EXPECT_EQ(Fetch({.url = server.Url("/missing")}).body, "no such level");
}

TEST_F(HttpClientTest, RefusesASelfSignedCertificate) {
    const support::SampleServer impostor(support::SelfSignedServer());
    const HttpResponse response = Fetch({.url = impostor.Url("/hello")});
    EXPECT_EQ(response.status, -1);
    EXPECT_THAT(response.error, HasSubstr("certificate"));
}

TEST(PercentEncode, LeavesOnlyUnreservedCharacters) {
    EXPECT_EQ(PercentEncode("aZ9-._~ /?&=%+\né"), "aZ9-._~%20%2F%3F%26%3D%25%2B%0A%C3%A9");
}

}  // namespace
}  // namespace engine
