// A fixture that plays the whole game on a fresh data folder. It is a playtest::Player, so a test reads
// `Tap("play"); Spell("cat");`. The game starts when it is first needed: change Options() and prepare the save and the
// host's answers before that. A test fails on any reported error that it has not taken with Errors().
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "playtest/player.h"
#include "support/temp_folder.h"

namespace support {

using playtest::HostMessage;
using playtest::Statistic;

// The folder is a base class so that it outlasts the game.
class GameTest : public testing::Test, private TempFolder, public playtest::Player {
protected:
    // With the manual host, at TestStartTime.
    GameTest();
    void TearDown() override;

    const std::filesystem::path& DataFolder() const { return Path(); }

    // To "HandleAppMessage" of GameMain and TopLevels, and to "HandleMessage" of any other object.
    void SendMessage(const std::string& object, const HostMessage& message);

    // What the game has sent since the last Sent(), which forgets it all.
    std::vector<HostMessage> SentMessages(int what) { return GetHost().Messages(what); }
    std::vector<Statistic> SentStatistics(std::string_view operation) { return GetHost().Statistics(operation); }
};

}  // namespace support
