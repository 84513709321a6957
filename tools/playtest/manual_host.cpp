/*
 * Logs the game's calls and reads the log back as messages and statistics. OnCall records a call
 * first and then answers it, from the answers it was told or with a default; Record alone serves
 * calls that another host answers. The queries copy matching entries, oldest first, and leave the
 * log as it is.
 */
#include "playtest/manual_host.h"

#include <ostream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace playtest {
namespace {

// A missing argument or one of another type gives T's default, 0 or empty text, instead of
// throwing. Nothing is converted.
template <class T>
T Argument(const engine::HostCall& call, size_t index) {
    const T* value = index < call.args.size() ? std::get_if<T>(&call.args[index]) : nullptr;
    return value ? *value : T{};
}

}  // namespace

std::string HostMessage::ToJson() const {
    return nlohmann::json{{"what", what}, {"arg1", arg1}, {"arg2", arg2}, {"extra", extra}}.dump();
}

ManualHost::ManualHost()
    : m_Answers{{"IsCheckTos", true}, {"getVersionName", std::string("1.0")}, {"getVersionCode", 1}} {}

std::vector<engine::HostCall> ManualHost::CallsOf(std::string_view method) const {
    std::vector<engine::HostCall> found;
    std::ranges::copy_if(m_Calls, std::back_inserter(found), [&](const auto& call) { return call.method == method; });
    return found;
}

std::optional<HostMessage> HostMessage::From(const engine::HostCall& call) {
    if (call.method != "sendMessage") return std::nullopt;
    return HostMessage{Argument<int>(call, 0), Argument<int>(call, 1), Argument<int>(call, 2),
                       Argument<std::string>(call, 3)};
}

std::vector<HostMessage> ManualHost::Messages(int what) const {
    std::vector<HostMessage> found;
    for (const engine::HostCall& call : m_Calls) {
        if (const auto message = HostMessage::From(call); message && message->what == what) found.push_back(*message);
    }
    return found;
}

std::vector<Statistic> ManualHost::Statistics(std::string_view operation) const {
    std::vector<Statistic> found;
    for (const engine::HostCall& call : m_Calls) {
        // The two methods differ in the type of the fourth argument. A number becomes text, 3
        // turning into "3", so that both fit one Statistic.
        const bool tabIsNumber = call.method == "upload103Statistics";
        if (!tabIsNumber && call.method != "upload101Statistics") continue;
        if (Argument<std::string>(call, 0) != operation) continue;
        found.push_back({std::string(operation), Argument<std::string>(call, 1), Argument<std::string>(call, 2),
                         tabIsNumber ? std::to_string(Argument<int>(call, 3)) : Argument<std::string>(call, 3)});
    }
    return found;
}

void ManualHost::Record(engine::HostCall call) {
    // Arguments equal to a default HostValue are dropped and later ones move down. The indexes
    // given to Argument count without them.
    std::erase(call.args, engine::HostValue());
    m_Calls.push_back(std::move(call));
}

engine::HostValue ManualHost::OnCall(const engine::HostCall& call) {
    Record(call);
    // Told answers come first, so Answer can also replace the reply to "getDecrypt".
    if (const auto told = m_Answers.find(call.method); told != m_Answers.end()) return told->second;
    // Reads the copy just recorded, not `call`, because its empty arguments are gone and the text
    // is at index 0.
    if (call.method == "getDecrypt") return Argument<std::string>(m_Calls.back(), 0);
    return {};
}

std::ostream& operator<<(std::ostream& out, const HostMessage& message) {
    return out << message.ToJson();
}

std::ostream& operator<<(std::ostream& out, const Statistic& statistic) {
    return out << fmt::format(R"({}(object "{}", entrance "{}", tab "{}"))", statistic.operation, statistic.object,
                              statistic.entrance, statistic.tab);
}

}  // namespace playtest
