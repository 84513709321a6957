/*
 * Drives a small scene through the JSON commands of the playtest shell and checks both the replies
 * and their effect on the engine. Do sends a command that should succeed and unwraps its value,
 * while the failing commands go to Execute directly. The scene is laid out so that a button is
 * hidden in several different ways and a keyboard has a wrong key between two right ones. The
 * later tests cover what survives a restart, the manual host's record of calls, and the wait for
 * background work.
 */
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/assets/archive.h"
#include "engine/assets/file_source.h"
#include "engine/base/errors.h"
#include "engine/base/worker_pool.h"
#include "engine/prelude.h"
#include "playtest/shell.h"
#include "support/game_test.h"

namespace playtest {
namespace {

using nlohmann::json;
using testing::HasSubstr;

// Positions count from the centre with y upwards, in units of half a pixel at this window size. So
// play, 200 by 100 at (0, 400), has its centre at pixel (270, 480 - 200 = 280) and its corner at
// (220, 255). The cover comes later than covered and lies on top of it.
constexpr auto kScene = R"(<object><canvasScaler name="Canvas">
      <button name="Home"><image name="play" size="200 100" pos="0 400"/><image name="covered" size="50" pos="400 0"/></button>
      <image name="cover" size="100" pos="400 0"/>
      <object opacity="0"><image name="faded" size="50"/></object>
      <clip name="list" size="50" pos="0 800"><image name="clipped" size="50" pos="0 100"/></clip>
      <image name="outside" size="50" pos="2000 0"/>
      <object name="Keyboard" size="600" pos="0 -500">
        <image name="a" size="100" pos="-200 100"/><image name="x" size="100" pos="0 100"/>
        <image name="b" size="100" pos="200 100"/><image name="a" size="100" pos="0 -250"/>
      </object>
    </canvasScaler></object>)";

// Notes each key that the finger enters.
struct KeyRecorder : engine::Component, engine::DragTarget {
    // Compared by address, so the two keys named a count as different keys.
    std::vector<engine::Object*> keys;
    std::string word;

    void OnDrag(const engine::PointerEvent& event) override {
        engine::Object* key = engine::GetInput().ObjectAt(event.position);
        // Between keys there may be no object, and a finger that stays on a key reports it
        // repeatedly; neither adds a letter.
        if (!key || std::ranges::count(keys, key) > 0) return;
        keys.push_back(key);
        word += key->Name();
    }
};

// The driver itself, on a scene of its own.
class Playtest : public support::GameTest {
protected:
    // The options are set here, ahead of the start, and the scene is served from an archive in
    // memory.
    Playtest() {
        Options().size = {540, 960};
        Options().assets =
            engine::FileSource::FromArchive(engine::Archive::FromBytes(engine::PackArchive({{"Scene.xml", kScene}})));
    }

    json Do(std::string_view command) {
        const json reply = json::parse(Execute(*this, command));
        EXPECT_EQ(reply["ok"], true) << reply;
        // A command without a value gives null.
        return reply.value("value", json());
    }
};

TEST_F(Playtest, SeesAndTapsInWindowPixels) {
    EXPECT_THAT(Do(R"({"do":"tree"})"),
                testing::Contains(json{{"path", "/Canvas/Home/play"}, {"rect", {220, 255, 100, 50}}}));
    int clicks = 0;
    engine::Object& home = FindObject("Home");
    home.Get<engine::Button>().onClick.Add(&home, [&] { ++clicks; });
    Do(R"({"do":"tap","name":"Home/play"})");
    // This point lies just inside the button, whose corner is at (220, 255).
    Do(R"({"do":"tap","at":[225,260]})");
    // With hold the finger stays down, so there is no click yet. The next drag carries on that
    // press and lifts the finger, which makes the third.
    Do(R"({"do":"drag","through":[[225,260]],"hold":true})");
    EXPECT_EQ(clicks, 2);
    Do(R"({"do":"drag","through":[[230,260]]})");
    EXPECT_EQ(clicks, 3);
}

TEST_F(Playtest, SaysWhyACommandFails) {
    // The name "lay" is part of "play" and must not match it. "abb" needs a second b, which the
    // keyboard lacks. The last command is not valid JSON and must still get a reply.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"do":"tap","name":"covered"})", "would go to /Canvas/cover"},
        {R"({"do":"tap","name":"faded"})", "Nothing visible"},
        {R"({"do":"tap","name":"clipped"})", "Nothing visible"},
        {R"({"do":"tap","name":"outside"})", "Nothing visible"},
        {R"({"do":"tap","name":"lay"})", "Nothing visible"},
        {R"({"do":"spell","word":"abb"})", "has no"},
        {R"({"do":"type","text":"x"})", "focus"},
        {R"({"do":"wait"})", "seconds"},
        {R"({"do":"dance"})", "no command"},
        {"{\xff", "parse"},
    };
    for (const auto& [command, mention] : cases)
        EXPECT_THAT(Execute(*this, command), AllOf(testing::StartsWith(R"({"ok":false,"error":)"), HasSubstr(mention)));
}

TEST_F(Playtest, SpellsRepeatedLettersAndAvoidsTheKeysBetween) {
    const auto& recorder = FindObject("Keyboard").Add<KeyRecorder>();
    // The straight way from a to b crosses x, and the second A has to be found on the other a key,
    // below.
    Do(R"({"do":"spell","word":"ABA"})");
    EXPECT_EQ(recorder.word, "aba");
}

TEST_F(Playtest, TheSaveTheClockAndTheErrorsOutlastARestart) {
    // Coins are set before the game starts and the name while it runs; both must be there after
    // the restart.
    Do(R"({"do":"set","key":"coins","value":5})");
    Start();
    engine::ReportError("A fault");
    Do(R"({"do":"set","key":"name","value":"Ann"})");
    Do(R"({"do":"skip","seconds":86400})");
    Do(R"({"do":"restart"})");
    EXPECT_EQ(Do(R"({"do":"get","key":"coins"})"), 5);
    EXPECT_EQ(Do(R"({"do":"get","key":"name"})"), "Ann");
    EXPECT_EQ(Do(R"({"do":"get","key":"absent"})"), json());
    EXPECT_EQ(engine::Now().Format(), "2027-03-11 10:00:00");
    EXPECT_EQ(Do(R"({"do":"errors"})").size(), 1);
}

TEST_F(Playtest, TheManualHostAnswersAsToldAndRecordsCallsWithoutTheActivity) {
    Do(R"({"do":"answer","query":"currentTimeMillis","value":12})");
    Start();
    const engine::Bridge& bridge = engine::GetBridge();
    EXPECT_EQ(bridge.Ask<int64_t>({.method = "currentTimeMillis"}), 12);
    // The empty first argument takes the Activity's place and is left out of the record below.
    EXPECT_EQ(bridge.Ask<std::string>({.method = "getDecrypt", .args = {{}, std::string("x")}}), "x");
    EXPECT_EQ(Do(R"({"do":"sent"})"),
              json::parse(R"([{"call":"currentTimeMillis","args":[]},{"call":"getDecrypt","args":["x"]}])"));
    // Reading the calls empties the record.
    EXPECT_EQ(Do(R"({"do":"sent"})"), json::array());
}

TEST_F(Playtest, AFrameWaitsForTheWorkers) {
    Start();
    // Shared with the job, so the flag outlives whichever of the two ends first.
    const auto done = std::make_shared<std::atomic<bool>>(false);
    engine::GetWorkers().Post([done] {
        // Long enough that a Step that did not wait would most likely return with the flag still
        // false.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        *done = true;
    });
    Step();
    EXPECT_TRUE(*done);
}

}  // namespace
}  // namespace playtest
