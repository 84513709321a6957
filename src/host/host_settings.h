// What the settings file may say about the desktop host. settings.example.toml explains each key to the player.
#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/base/date_time.h"
#include "host/dictionary/word_net.h"

namespace host {

struct RedeemCode {
    int coins = 0;
    std::optional<engine::DateTime> lastDay;
    bool soldOut = false;
};

struct HostSettings {
    std::string wordNetFolder{WordNet::kDefaultFolder};
    // Where the game can be rated and updated. Empty when it has no such page.
    std::string storePage;

    bool banner = false;
    bool fullScreenAdverts = false;

    bool consentRequired = false;
    bool paidChannel = false;
    bool newsFeed = false;
    bool prizeSlot = false;
    bool developerPanel = false;
    bool newerVersion = false;

    struct AbFlags {
        bool newsOffer = false;
        bool prizeSlotOffer = false;
        bool subscriptionEveryTime = false;
        bool chaptersFirst = false;
        bool newSubscriptionStyle = false;
    } ab;

    std::map<std::string, RedeemCode> redeemCodes;

    // What the local web server grants its clients: the game, and any other program of this user's.
    struct WebServer {
        int connections = 16;
        // Also the most that a whole request may take to arrive, from when the connection opens or its last answer has
        // been sent.
        int idleSeconds = 5;
        int requestsPerConnection = 100;
        int connectionSeconds = 60;
    } webServer;
};

}  // namespace host
