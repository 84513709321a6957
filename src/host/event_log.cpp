/*
 * Listens on the switchboard for statistics calls, the subscription dialog and feedback, and turns
 * each into a JSON array that Append writes as one line. Append asks for consent first, then makes
 * room, and then writes. The handlers hold `this`, so the log must outlive their use.
 */
#include "host/event_log.h"

#include <fstream>

#include "engine/base/log.h"
#include "engine/services.h"

namespace host {
namespace {

constexpr char kEvents[] = "events";
constexpr char kFeedback[] = "feedback";
constexpr size_t kLongestFeedback = 4000;

// Starts as an array and not as null, so that a call without arguments can still take the time
// that Append inserts. Empty arguments are dropped and later ones move up: (1, empty, 2) gives
// [1,2].
nlohmann::json FieldsOf(const engine::HostCall& call) {
    auto fields = nlohmann::json::array();
    const auto add = [&fields]<class T>(const T& value) {
        if constexpr (!std::is_same_v<T, std::monostate>) fields.push_back(value);
    };
    for (const engine::HostValue& argument : call.args) std::visit(add, argument);
    return fields;
}

}  // namespace

EventLog::EventLog(Context& context, Consent& consent) : m_Records(context.records), m_Consent(consent) {
    Switchboard& board = context.board;
    for (const char* method : {"upload101Statistics", "upload103Statistics", "trackEvent"})
        board.OnCall(method, [this](const engine::HostCall& call) { Append(kEvents, FieldsOf(call)); });
    board.OnMessage(MsgCode::SUBSCRIPTION_SHOW, [this](auto&) { Append(kEvents, {"subscription_shown"}); });
    board.OnMessage(MsgCode::MSG_SEND_FEEDBACK_TEXT_VIA_HOLVEN, [this](const Message& feedback) {
        Append(kFeedback, {feedback.extra.substr(0, kLongestFeedback)});
    });
}

void EventLog::Append(const std::string& name, nlohmann::json fields) {
    if (!m_Consent.AllowsKeeping()) return;
    const std::filesystem::path file = m_Records.Folder() / (name + ".log");
    std::error_code error;
    const uintmax_t size = std::filesystem::file_size(file, error);
    // No size usually means no file yet, perhaps no folder either. Success in create_directories
    // clears the error, which lets the write below go ahead.
    if (error) {
        std::filesystem::create_directories(m_Records.Folder(), error);
    } else if (size >= kFullBytes) {
        std::filesystem::rename(file, m_Records.Folder() / (name + ".old.log"), error);
    }

    fields.insert(fields.begin(), engine::Now().Format());
    // Cutting feedback at a byte count can split a UTF-8 character; the replace handler writes a
    // substitute where dump would otherwise throw.
    const std::string line = fields.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    if (error || !(std::ofstream(file, std::ios::app) << line << std::endl))
        engine::log::Info("{} cannot be written", file.string());
}

}  // namespace host
