/*
 * Signs up the answers to the game's questions about the machine and the flags. Answers that hold
 * for the whole run are worked out once, while the host is built; the time, the time zone and the
 * files directory are looked up at each query. The only thing kept is the preferences record,
 * which the game's calls fill.
 */
#include "host/device.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "engine/base/log.h"
#include "engine/services.h"

namespace host {
namespace {

// The defaults serve when the system names no usable locale.
struct Locale {
    std::string language = "en";
    std::string country = "US";
};

// From a name such as "en_GB.UTF-8".
Locale SystemLocale() {
    const char* variable = std::getenv("LANG");
    const std::string name = variable ? variable : "";
    // The length check comes first, so that name[2] exists and both parts are whole. "en_GB.UTF-8"
    // gives "en" and "GB"; "C.UTF-8", "de" and a three-letter language such as "fil_PH" all fall
    // back to the defaults.
    if (name.size() < 5 || name[2] != '_') return {};
    return {name.substr(0, 2), name.substr(3, 2)};
}

// As in "GMT+05:30".
std::string TimeZone() {
    // Both times come from one reading of the clock, so their difference is the offset alone. The
    // sign is taken from the total, because at half an hour behind the hours are 0 and would lose
    // it: -30 minutes gives "GMT-00:30".
    const int64_t now = engine::GetClock().WallMillis();
    const engine::TimeSpan offset = engine::ToLocal(now) - engine::DateTime::FromEpochMillis(now);
    return fmt::format("GMT{}{:02}:{:02}", offset.TotalMillis() < 0 ? '-' : '+', std::abs(offset.Hours()),
                       std::abs(offset.Minutes()));
}

void AnswerAboutTheMachine(Switchboard& board) {
    for (const char* query : {"isHost", "hasMarket", "hasNetwork", "isAfterVersionM"}) board.Answer(query, true);
    board.Answer("getIntentEnterSceneName", std::string());
    // The same for everyone, so that a service named in the settings cannot tell players apart by it.
    board.Answer("getAndroidID", std::string("desktop"));
    board.Answer("getLang", SystemLocale().language);
    board.Answer("getCountry", SystemLocale().country);
    // Asked anew each time, so a change to or from summer time shows without a restart.
    board.OnQuery("getTimeZone", [](auto&) { return TimeZone(); });
    board.OnQuery("currentTimeMillis", [](auto&) { return engine::GetClock().WallMillis(); });
    board.OnQuery("getInternalStorage", [](auto&) { return engine::FilesDirectory().string(); });
    // The time service's reply is not enciphered.
    board.OnQuery("getDecrypt", [](const engine::HostCall& call) { return ArgumentOf<std::string>(call); });
}

void AnswerFlags(Switchboard& board, const HostSettings& settings) {
    board.Answer("isFromBuyChannel", settings.paidChannel);
    board.Answer("isShowInfoFlow", settings.ab.newsOffer);
    board.Answer("isShowFortello", settings.ab.prizeSlotOffer);
    board.Answer("showSubscriptionEveryTime", settings.ab.subscriptionEveryTime);
    board.Answer("showLevelChapterOnFirst", settings.ab.chaptersFirst);
    board.Answer("showNewSubscriptionStyle", settings.ab.newSubscriptionStyle);
    // A starting time, a number of subscribers and its daily growth. The host makes up no subscribers.
    board.OnQuery("GetSubscriptionFakeCountAbtest", [](auto&) {
        return std::vector<int64_t>{engine::GetClock().WallMillis(), 0, 0};
    });
}

}  // namespace

Device::Device(Context& context, std::string socialPage) : m_Preferences(context.records, "preferences") {
    Switchboard& board = context.board;
    AnswerAboutTheMachine(board);
    AnswerFlags(board, context.settings);
    board.OnCall("setSharedPreferencesLong", [this](const engine::HostCall& call) {
        // The call's string is the key and its int64_t the value, whichever comes first. Setting a
        // key to the value it already has leaves the file unwritten, since Update compares before
        // it saves.
        m_Preferences.Update([&call](auto& all) { all[ArgumentOf<std::string>(call)] = ArgumentOf<int64_t>(call); });
    });
    // The handler owns the address, as it runs long after the constructor's parameter is gone.
    board.OnCall("openFacebookHomePage", [page = std::move(socialPage)](auto&) { engine::OpenUrl(page); });
    board.OnMessage(MsgCode::MSG_PLAY_VIDEO, [](const Message& request) {
        engine::log::Warning("The desktop host has no player for the film \"{}\"", request.extra);
    });
}

}  // namespace host
