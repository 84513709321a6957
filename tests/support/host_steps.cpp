#include "support/host_steps.h"

namespace support {
namespace {

constexpr double kOpeningSeconds = 0.3;
// The panel closes, the game is resumed, and it learns that the next video is ready.
constexpr double kClosingSeconds = 0.3;

}  // namespace

void UseDesktopHost(playtest::Player& player) {
    player.Options().host = lexivo::HostKind::Desktop;
}

void UseDesktopHostWithEverything(playtest::Player& player) {
    UseDesktopHost(player);
    player.Options().settings = lexivo::Settings::Load(LEXIVO_SOURCE_DIR "/settings.everything.toml");
}

void AnswerHostPanel(playtest::Player& player, std::string_view button) {
    player.WaitFor(button);
    player.Wait(kOpeningSeconds);
    player.Tap(button);
    player.Wait(kClosingSeconds);
}

void ConfirmPurchase(playtest::Player& player) {
    player.WaitFor("HostPurchase");
    AnswerHostPanel(player, "host_confirm");
}

void CancelPurchase(playtest::Player& player) {
    player.WaitFor("HostPurchase");
    AnswerHostPanel(player, "host_cancel");
}

void WatchVideo(playtest::Player& player) {
    player.WaitFor("HostVideo");
    player.WaitUntil([&player] { return !player.IsVisible("HostVideo"); });
    player.Wait(kClosingSeconds);
}

void CancelVideo(playtest::Player& player) {
    player.WaitFor("HostVideo");
    AnswerHostPanel(player, "host_cancel");
}

}  // namespace support
