/*
 * Checks in which order messages pass between the game and its host, and how that order is tied to
 * saving. What the host sends waits for a later frame. What the game tells the host waits until
 * the frame is saved, while a question goes out at once. Step runs one frame, and Restart replaces
 * the engine in the middle of one.
 */
#include "engine/platform/bridge.h"

#include "engine/prelude.h"
#include "engine/storage/preference_store.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Receiver : Component {
    std::vector<std::string> texts;

    void Hear(const std::string& text) {
        texts.push_back(text);
        // Sends during a delivery, to show that the answer waits for the next frame and does not
        // join the current one.
        if (text == "echo") GetBridge().SendToGame("Manager", "Hear", "again");
    }
    void Expose(Methods& methods) override { methods.Add("Hear", this, &Receiver::Hear); }
};

// Notes what the save file holds at the moment of each call.
struct SaveWatcher : Host {
    std::vector<std::string> heard;

    HostValue OnCall(const HostCall& call) override {
        // Reads the file afresh, so the count is what has been saved and not what the engine holds
        // in memory.
        const PreferenceStore file(Engine::SaveFile(FilesDirectory()));
        heard.push_back(fmt::format("{} with {} coins", call.method, file.GetInt("coins")));
        return {};
    }
    void OnSaved() override {
        const PreferenceStore file(Engine::SaveFile(FilesDirectory()));
        heard.push_back(fmt::format("saved with {} coins", file.GetInt("coins")));
    }
};

class TheBridge : public support::EngineTest {
protected:
    // The watcher is destroyed before the members of the base class, so the engine that calls it
    // has to go first.
    ~TheBridge() override { m_Engine.reset(); }

    SaveWatcher m_Watcher;
};

TEST_F(TheBridge, CallsFromTheHostArriveInOrderInALaterFrame) {
    Register<Receiver>("Receiver");
    // Two receivers share the name. The messages go to the one at the top, though it is inactive,
    // and not to the nested one.
    Object& deep = Load(R"(<object><receiver name="Manager"/></object>)").Find("Manager");
    const auto& texts = Load(R"(<receiver name="Manager" active="false"/>)").Get<Receiver>().texts;
    for (const char* text : {"echo", "second"}) GetBridge().SendToGame("Manager", "Hear", text);
    // No method of this name is exposed, and the messages before it must arrive all the same.
    GetBridge().SendToGame("Manager", "Hidden", "");
    EXPECT_THAT(texts, IsEmpty());
    Step();
    EXPECT_THAT(texts, ElementsAre("echo", "second"));
    Step();
    EXPECT_THAT(texts, ElementsAre("echo", "second", "again"));
    EXPECT_THAT(deep.Get<Receiver>().texts, IsEmpty());
}

TEST_F(TheBridge, MessagesWaitUntilTheirFrameIsSaved) {
    m_Options.host = &m_Watcher;
    Restart();
    GetBridge().Tell({.method = "first"});
    GetPreferences().SetInt("coins", 7);
    GetBridge().Tell({.method = "second"});
    GetBridge().Ask({.method = "question"});
    Step();
    // The question comes before the save and finds no coins. Both messages follow it, so even the
    // first, sent before the coins were set, finds 7.
    EXPECT_THAT(m_Watcher.heard, ElementsAre("question with 0 coins", "saved with 7 coins", "first with 7 coins",
                                             "second with 7 coins"));
}

TEST_F(TheBridge, HalfAFrameLeavesNeitherWritesNorMessages) {
    GetPreferences().SetInt("coins", 100);
    Step();
    GetPreferences().SetInt("coins", 40);
    GetBridge().Tell({.method = "spent"});
    // No Step has ended the frame, so the 40 coins and the message are lost together. If only one
    // survived, the host and the save would disagree.
    Restart();
    Step();
    EXPECT_EQ(GetPreferences().GetInt("coins"), 100);
    EXPECT_THAT(m_Host.Calls(), IsEmpty());
}

}  // namespace
}  // namespace engine
