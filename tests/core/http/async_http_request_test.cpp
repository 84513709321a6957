/*
 * Sends real requests to servers on this machine and checks that each one delivers its outcome to
 * the callbacks once, as a status and a body. The network part runs apart from the frames, and
 * results are handed over only when the engine steps, so the tests wait for idleness first and
 * step afterwards. Every failure without a usable answer looks the same: status -1 and no data.
 */
#include "core/http/async_http_request.h"

#include "support/engine_test.h"
#include "support/sample_server.h"
#include "support/wait_until.h"

namespace lexivo::HttpRequest {
namespace {

using namespace std::string_literals;
using Builder = AsyncHttpRequest::Builder;
using Result = std::pair<int, std::string>;
using testing::ElementsAre;

class AsyncHttpRequestTest : public support::EngineTest {
protected:
    // The owner decides whether the callback may still run when the result is handed over. The
    // results go to the fixture whoever the owner is.
    OnRequestCallBack Note(const engine::Referable& owner) {
        return {&owner, [this](const RequestResult& result) { results.emplace_back(result.statusCode, result.data); }};
    }

    Builder Get(std::string url) {
        return Builder(std::move(url)).SetMethod(AsyncHttpRequest::GET).AddCallback(Note(RootCanvas()));
    }

    std::vector<Result> Fetch(const Builder& builder) {
        builder.Build().Start();
        EXPECT_TRUE(support::WaitUntil([this] { return m_Engine->IsIdle(); }));
        // The request is finished but no frame has passed, so a result here would mean that a
        // callback ran outside the step.
        EXPECT_THAT(results, testing::IsEmpty());
        // The second frame would bring to light a result that is delivered twice.
        Step(2);
        return std::exchange(results, {});
    }

    support::SampleServer server;
    std::vector<Result> results;
};

TEST_F(AsyncHttpRequestTest, DeliversOneResultForEveryOutcome) {
    // Its certificate is signed by itself, so the request must fail although the server would
    // answer.
    const support::SampleServer impostor(support::SelfSignedServer());
    const support::LoopbackServer creator(
        [](httplib::Server& routes) { routes.Get("/", support::Reply("made", 201)); });
    // The server is gone at the end of this statement, which leaves an address where nothing
    // listens.
    const std::string refused = support::LoopbackServer([](httplib::Server&) {}).Url();
    // The suffix on "hel\0lo"s keeps the zero byte, where a plain literal would end at "hel". A
    // 201 is reported as 200, while a 404 keeps its status and its body. The method set last wins,
    // so a builder made for GET can be turned into a POST.
    const std::pair<Builder, Result> cases[] = {
        {Get(server.Url("/hello")), {200, "hel\0lo"s}},
        {Get(creator.Url("/")), {200, "made"}},
        {Get(server.Url("/missing")), {404, "no such level"}},
        {Get(server.Url("/go")).SetQueryArgs({{"to", "/hello"}}), {200, "hel\0lo"s}},
        {Get(server.Url("/echo")).SetMethod("POST").SetHeader({{"X-Player", "Ada"}}).SetBody("hi"),
         {200, "POST Ada hi"}},
        {Get(refused), {-1, ""}},
        {Get(refused).SetMethod("POST").SetBody("unsent"), {-1, ""}},
        {Get(server.Url("/cut")), {-1, ""}},
        {Get(impostor.Url("/hello")), {-1, ""}},
        {Get(""), {-1, ""}}};
    for (const auto& [builder, expected] : cases) {
        EXPECT_THAT(Fetch(builder), ElementsAre(expected)) << builder.Build().GetUrl();
    }
}

TEST_F(AsyncHttpRequestTest, GivesUpOnASilentServer) {
    EXPECT_THAT(Fetch(Get(server.Url("/silent"))), ElementsAre(Result(-1, "")));
}

TEST_F(AsyncHttpRequestTest, DeliversACancelledRequestOnceAndOnlyToLivingOwners) {
    // The temporary owner dies with this statement, so of the two callbacks only the one owned by
    // the canvas may add a result.
    AsyncHttpRequest request = Get(server.Url("/silent")).AddCallback(Note(engine::Referable())).Build();
    request.Start();
    // Starting again while the request is under way has no effect, otherwise a second result would
    // follow.
    request.Start();
    Step();
    EXPECT_FALSE(request.IsDone());
    request.Cancel();
    Step();
    EXPECT_THAT(results, ElementsAre(Result(-1, "")));
}

TEST_F(AsyncHttpRequestTest, DeliversARequestThatACallbackStartedInALaterFrame) {
    // An empty address fails without a server, so the timing depends on frames alone. The inner
    // request is started while results are being handed out and has to wait for the next frame, or
    // a callback that always starts another would never let the frame end.
    Get("").AddCallback({&RootCanvas(), [this](const RequestResult&) { Get("").Build().Start(); }}).Build().Start();
    Step();
    EXPECT_EQ(results.size(), 1u);
    Step();
    EXPECT_EQ(results.size(), 2u);
}

TEST(AsyncHttpRequest, EncodesTheQueryAndLeavesOutEmptyPairs) {
    // The pairs keep their given order, and one with an empty key or value is left out. The last
    // letter is two bytes in UTF-8, hence %C3%A9.
    EXPECT_EQ(AsyncHttpRequest::CombineUrlArgs("u", {{"z", "1"}, {"b", ""}, {"", "2"}, {"a b", "x&y=é"}}),
              "u?z=1&a%20b=x%26y%3D%C3%A9");
    // With no pair left, even the question mark is omitted.
    EXPECT_EQ(AsyncHttpRequest::CombineUrlArgs("u", {{"b", ""}}), "u");
}

TEST(AsyncHttpRequest, NeedsAMethod) {
    // The method is checked when the request is built, before anything is sent.
    EXPECT_THAT([] { Builder("u").Build(); }, testing::ThrowsMessage<std::invalid_argument>("Http method not set"));
}

}  // namespace
}  // namespace lexivo::HttpRequest
