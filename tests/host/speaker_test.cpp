#include "host/dictionary/speaker.h"

#include <atomic>
#include <chrono>
#include <thread>

#include <gmock/gmock.h>

namespace host {
namespace {

// Clients that keep asking for words would otherwise keep every thread of the server waiting for its turn.
TEST(Speaker, KeepsNoThreadWaitingWhileAnotherWordIsSpoken) {
    Speaker speaker;
    ASSERT_TRUE(speaker.SayAsMp3("cat")) << "Flite is not installed";
    std::string longWord;
    for (int i = 0; i < 40; ++i) longWord += "abcdefghij";

    std::atomic<bool> spoken = false;
    std::jthread speaking([&] {
        while (!speaker.SayAsMp3(longWord)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        spoken = true;
    });
    bool refused = false;
    while (!spoken && !refused) {
        refused = !speaker.SayAsMp3("a");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(refused);
    speaking.join();
    EXPECT_TRUE(spoken);
    EXPECT_TRUE(speaker.SayAsMp3("a"));
}

}  // namespace
}  // namespace host
