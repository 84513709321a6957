/*
 * Runs the AppUtils calls against a recording host, against none and against one that throws, and
 * compares what the host was told. Calls that need no answer are held until the frame ends, so a
 * test must step before it looks for them, while questions such as the presence check are put at
 * once. The facade tests rely on Restart to begin a new run with fresh answers.
 */
#include "core/app_utils.h"

#include "core/app_facade.h"
#include "support/engine_test.h"

namespace lexivo {
namespace {

using namespace std::string_literals;
using AppUtilsTest = support::EngineTest;
using Arguments = std::vector<engine::HostValue>;

TEST_F(AppUtilsTest, TellsTheHostInOrderOnceTheFrameIsSaved) {
    EXPECT_TRUE(AppUtils::SendHostMessage(4404));
    AppUtils::PlayVideo("intro");
    AppUtils::PostHostMessage(24, 1, 2, 500);
    AppUtils::Upload101WithEntrance("code", "object", "door");
    AppUtils::Upload101WithTab("code", 3);
    AppUtils::Upload103("code", "", "1", 4);
    // Only the presence check has gone out by now. Taking the calls also empties the record, so
    // the list below starts with the first held message.
    EXPECT_THAT(m_Host.TakeCalls(), testing::ElementsAre(testing::Field(&engine::HostCall::method, "isHost")));

    Step();
    std::vector<std::pair<std::string, Arguments>> told;
    for (const engine::HostCall& call : m_Host.Calls()) told.emplace_back(call.method, call.args);
    // The values are variants, so the type must match as well as the number: the last argument of
    // postMessage is a 64-bit integer. The tab 3 arrives as the text "3", and a call with an
    // entrance sends "0" in that place.
    const decltype(told) expected = {{"sendMessage", {4404, 0, 0}},
                                     {"sendMessage", {4101, 0, 0, "intro"s}},
                                     {"postMessage", {24, 1, 2, int64_t{500}}},
                                     {"upload101Statistics", {"code"s, "object"s, "door"s, "0"s, true}},
                                     {"upload101Statistics", {"code"s, ""s, ""s, "3"s, true}},
                                     {"upload103Statistics", {"code"s, ""s, "1"s, 4}}};
    EXPECT_EQ(told, expected);
}

TEST_F(AppUtilsTest, FallsBackWithoutAHost) {
    // The host's answer is the opposite of the fallback, which shows that the host was really
    // asked.
    m_Host.Answer("IsCheckTos", false);
    EXPECT_FALSE(AppUtils::IsCheckTos());
    EXPECT_EQ(AppUtils::GetVersionCode(), 1);

    RestartWithoutHost();
    EXPECT_TRUE(AppUtils::IsCheckTos());
    EXPECT_EQ(AppUtils::GetVersionCode(), 0);
    EXPECT_FALSE(AppUtils::SendHostMessage(4404));
}

TEST_F(AppUtilsTest, TakesAHostThatFailsThePresenceCheckForNone) {
    // The exception is thrown on each call, and the counter shows how often the host was tried.
    struct BrokenHost : engine::Host {
        int calls = 0;
        engine::HostValue OnCall(const engine::HostCall&) override {
            throw std::runtime_error(std::to_string(++calls));
        }
    } host;
    m_Options.host = &host;
    Restart();
    EXPECT_FALSE(AppUtils::SendHostMessage(4404));
    AppUtils::Upload101("code");
    Step();
    // One failed check settles the matter for the run: neither the upload nor the step tries the
    // host again.
    EXPECT_EQ(host.calls, 1);
    // The host is local to this test while the fixture lives on, so the engine has to let go of it
    // before the body ends.
    RestartWithoutHost();
}

TEST_F(AppUtilsTest, TheFacadeKeepsItsFirstAnswersForTheRun) {
    m_Host.Answer("isFromBuyChannel", true);
    EXPECT_TRUE(APPFacade::Instance().IsFromBuyChannel());
    m_Host.Answer("isFortelloOpen", true);
    // This is the first question about isFortelloOpen, yet the new answer comes too late, because
    // the facade had already taken its answers when the other one was read.
    EXPECT_FALSE(APPFacade::Instance().IsFortelloOpen());
    Restart();
    EXPECT_TRUE(APPFacade::Instance().IsFortelloOpen());
}

}  // namespace
}  // namespace lexivo
