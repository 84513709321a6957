/*
 * Asks a local server for the time and checks the request, the reading of the reply and the
 * failures. The server echoes the address it was asked at, and the fake host records that text
 * when it is told to decipher it, then answers with the JSON set by the test. One exchange
 * therefore shows both what was sent and how a reply is handled.
 */
#include "core/server_time.h"

#include "core/service_addresses.h"
#include "support/engine_test.h"
#include "support/loopback_server.h"
#include "support/wait_until.h"

namespace lexivo {
namespace {

using namespace std::string_literals;

class ServerTimeTest : public support::EngineTest {
protected:
    std::optional<bool> Ask() {
        std::optional<bool> answer;
        notify.GetServerInfo({&notify, [&answer](bool ok) { answer = ok; }});
        EXPECT_TRUE(support::WaitUntil([this] { return m_Engine->IsIdle(); }));
        // The reply is in, but the callback waits for the next frame.
        EXPECT_FALSE(answer);
        Step();
        return answer;
    }

    // Replies with the address that it was asked at.
    support::LoopbackServer server{[](httplib::Server& routes) {
        routes.Get("/adv_time/.*", [](const auto& in, auto& out) { out.set_content(in.target, "text/plain"); });
    }};
    ServerTimeNotify notify;
};

TEST_F(ServerTimeTest, AsksWithTheDevicesDetailsAndReadsWhatTheHostDeciphers) {
    ServiceAddresses::Get().time = server.Url();
    m_Host.Answer("getAndroidID", "a1"s);
    m_Host.Answer("getTimeZone", "GMT+02:00"s);
    m_Host.Answer("getDecrypt", R"({"success":0,"currentTime":1800000000000,"more":[]})"s);
    EXPECT_EQ(Ask(), true);
    EXPECT_EQ(notify.GetServerTime(), 1'800'000'000'000);
    // The plus and the colon of the time zone are escaped, since a bare plus in a query can be
    // read as a space.
    EXPECT_EQ(std::get<std::string>(m_Host.CallsOf("getDecrypt").at(0).args.at(0)),
              "/adv_time/time/getSysTime?cid=251&aid=a1&timezone=GMT%2B02%3A00");

    // Valid JSON but not an object, so the request fails and the time read earlier is kept.
    m_Host.Answer("getDecrypt", "[1]"s);
    EXPECT_EQ(Ask(), false);
    EXPECT_EQ(notify.GetServerTime(), 1'800'000'000'000);
}

TEST_F(ServerTimeTest, FailsWithoutAnAddressAndOnAnErrorReply) {
    m_Host.Answer("getDecrypt", R"({"currentTime":5})"s);
    // The second address leads to a path without a route. The host would decipher a valid time, so
    // only the failed request keeps it at 0.
    for (const std::string& address : {""s, server.Url("/elsewhere")}) {
        ServiceAddresses::Get().time = address;
        EXPECT_EQ(Ask(), false) << address;
    }
    EXPECT_EQ(notify.GetServerTime(), 0);
}

TEST(ServerInfo, WritesTheFieldsThatItRead) {
    // The time is accepted as text and written as a number, the unknown member is dropped, and the
    // missing "success" becomes 0.
    EXPECT_EQ(ServerInfo::FromJson(R"({"message":"hi","currentTime":"5","other":1})").value().ToString(),
              R"({"currentTime":5,"message":"hi","success":0})");
}

}  // namespace
}  // namespace lexivo
