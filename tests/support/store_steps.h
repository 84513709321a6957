// What a host does about adverts and purchases, as steps for a game that runs on the manual host:
//
//     support::MakeVideoReady(*this);
//     Tap("button_positive");
//     support::FinishVideo(*this);
//
// A step that answers a request looks for it among the calls since the last Sent(), waits a moment for it, as a click
// takes time to arrive, and throws when there is none. It then forgets those calls, so that none is answered twice.
#pragma once

#include <cstdint>
#include <ostream>

#include "playtest/player.h"

namespace support {

void MakeVideoReady(playtest::Player& game);
// Plays the video that the game has asked for to its end, and gives back that request: arg1 is the entrance, arg2 the
// level. The next video is not yet ready afterwards.
playtest::HostMessage FinishVideo(playtest::Player& game);

// Reports the banner as loaded and then as shown. The height is in window pixels.
void ShowBanner(playtest::Player& game, int height = 150);
void CloseBanner(playtest::Player& game);

// A window and the height of its banner, for tests of the room that screens leave for it.
struct BannerCase {
    engine::Vec2i window;
    // In window pixels, as the host reports it.
    int banner;

    float Top() const { return static_cast<float>(window.y - banner); }
};

inline void PrintTo(const BannerCase& c, std::ostream* out) {
    *out << c.window.x << "x" << c.window.y;
}

// Lets the purchase that the game has started go through, and gives back its request: arg1 is the sku index, arg2 the
// item type, extra the product's id.
playtest::HostMessage CompletePurchase(playtest::Player& game);
// The notice by itself, as after a query or a restore.
void ReportOwned(playtest::Player& game, int skuIndex);
void ReportSubscriptionEnded(playtest::Player& game, int skuIndex, engine::DateTime end);

}  // namespace support
