/*
 * Answers the game's questions about its version and its requests for the store page. The
 * announcement follows the setting alone, while the version reported also needs a saved pretend
 * update, so with the setting on the two differ until the player has confirmed one. Confirming
 * saves it and quits, and the next start reports the newer version.
 */
#include "host/updates.h"

#include <fmt/format.h>

#include "engine/services.h"

namespace host {
namespace {

constexpr char kPretendDetail[] =
    "This is a pretend update, announced by your settings. It changes nothing but the version number, and it comes "
    "with a gift.";
// The first argument of MSG_TURN_TO_GP_VIA_HOLVEN when the player wants an update, and not to rate the game.
constexpr int kToUpdate = 1;

// The game compares names as decimal numbers.
std::string VersionName(bool newer) {
    // One decimal place hides the sum's rounding error: 1.1 + 0.1 comes out as 1.2, not
    // 1.2000000000000002.
    return newer ? fmt::format("{:.1f}", LEXIVO_VERSION_NUMBER + 0.1) : fmt::format("{:#}", LEXIVO_VERSION_NUMBER);
}

int VersionCode(bool newer) {
    return LEXIVO_VERSION_CODE + (newer ? 1 : 0);
}

}  // namespace

Updates::Updates(Context& context) : m_Context(context), m_PretendedUpdate(context.records, "update") {
    // The handlers hold this object by its address, so it must stay in place for as long as the
    // board may call them.
    Switchboard& board = context.board;
    board.OnQuery("getVersionName", [this](auto&) { return VersionName(RunsNewerVersion()); });
    board.OnQuery("getVersionCode", [this](auto&) { return VersionCode(RunsNewerVersion()); });
    board.OnMessage(MsgCode::MSG_TURN_TO_GP_VIA_HOLVEN,
                    [this](const Message& request) { OpenStorePage(request.arg1 == kToUpdate); });
}

std::string Updates::Announcement(const HostSettings& settings) {
    const bool newer = settings.newerVersion;
    // The reward travels as JSON text inside the JSON, so its reader has to parse it a second
    // time.
    const nlohmann::json reward{{"coin", 100}, {"hint", 1}, {"SuperA", 1}, {"SuperB", 1}};
    const nlohmann::json announcement{{"version_name", VersionName(newer)},
                                      {"version_number", VersionCode(newer)},
                                      {"detail", newer ? kPretendDetail : "You have the newest version."},
                                      {"extra", reward.dump()}};
    return announcement.dump();
}

bool Updates::RunsNewerVersion() {
    // A saved pretend update counts for nothing when the setting is off.
    if (!m_RunsNewerVersion) m_RunsNewerVersion = m_Context.settings.newerVersion && m_PretendedUpdate.Get();
    return *m_RunsNewerVersion;
}

void Updates::OpenStorePage(bool toUpdate) {
    const HostSettings& settings = m_Context.settings;
    // A store page in the settings comes first, for rating and updating alike, even before a
    // pretend update.
    if (!settings.storePage.empty()) return engine::OpenUrl(settings.storePage);
    if (!toUpdate) {
        return m_Context.panels.ShowNotice(
            "THANK YOU!", "star",
            "This copy of Lexivo is not from a store, so it cannot be rated.\nTell a friend instead!");
    }
    if (!settings.newerVersion) {
        return m_Context.panels.ShowNotice("UPDATE", "rocket",
                                           "This copy of Lexivo is not from a store. Update it where you got it.");
    }
    constexpr char kOffer[] = "Nothing is installed. The game closes, and calls itself the new version from then on.";
    const auto onAnswer = [this](bool confirmed) {
        if (!confirmed) return;
        // Quits only once the update is saved; otherwise the next start would still report the old
        // version.
        if (m_PretendedUpdate.Update([](bool& done) { done = true; })) return engine::Quit();
        m_Context.panels.ShowNotice("NOT UPDATED", "rocket", "The update could not be saved. Is the disk full?");
    };
    m_Context.panels.Ask("TEST UPDATE", "rocket", kOffer, "UPDATE", onAnswer);
}

}  // namespace host
