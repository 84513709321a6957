#include "support/game_test.h"

#include "support/engine_test.h"

namespace support {

GameTest::GameTest() : Player({.dataDirectory = Path(), .now = TestStartTime()}) {}

void GameTest::TearDown() {
    EXPECT_THAT(Errors(), testing::IsEmpty());
}

void GameTest::SendMessage(const std::string& object, const HostMessage& message) {
    const bool isAppMessage = object == "GameMain" || object == "TopLevels";
    Send(object, isAppMessage ? "HandleAppMessage" : "HandleMessage", message.ToJson());
}

}  // namespace support
