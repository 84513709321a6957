// The host's end of the bridge. Each service says here which of the game's calls and messages it takes, and answers
// through Send.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/msg_code.h"
#include "engine/platform/bridge.h"

namespace host {

namespace MsgCode = lexivo::MsgCode;

struct Message {
    int what = 0;
    int arg1 = 0;
    int arg2 = 0;
    std::string extra;
};

// A method of one of the game's objects that takes a message.
struct EntryPoint {
    const char* object;
    const char* method;
};

inline constexpr EntryPoint kGameMain{"GameMain", "HandleAppMessage"};
inline constexpr EntryPoint kAdManager{"AdManager", "HandleMessage"};
inline constexpr EntryPoint kBillingManager{"BillingManager", "HandleMessage"};
inline constexpr EntryPoint kLevelManager{"LevelManager", "HandleMessage"};
inline constexpr EntryPoint kEventManager{"WeekendEventManager", "HandleMessage"};
inline constexpr EntryPoint kChapterList{"TopLevels", "HandleAppMessage"};
inline constexpr EntryPoint kSupportDialog{"SupportDialog", "OnRedeemCodeChecked"};

// It arrives in the next frame.
void Send(EntryPoint entryPoint, const Message& message);

// The call's first argument of that type, or its second and so on; the type's default when there is none.
template <class T>
T ArgumentOf(const engine::HostCall& call, int skipped = 0) {
    for (const engine::HostValue& argument : call.args) {
        if (std::holds_alternative<T>(argument) && skipped-- == 0) return std::get<T>(argument);
    }
    return {};
}

class Switchboard {
public:
    Switchboard();

    // A query whose answer never changes.
    void Answer(const std::string& method, engine::HostValue answer);
    void OnQuery(const std::string& method, std::function<engine::HostValue(const engine::HostCall&)> handler);
    void OnCall(const std::string& method, std::function<void(const engine::HostCall&)> handler);
    void OnMessage(int what, std::function<void(const Message&)> handler);
    void EachFrame(std::function<void()> action);
    // Each time the game's save holds what the host has sent it so far.
    void OnSaved(std::function<void()> action);

    // Throws std::invalid_argument for a call or a message that no service takes.
    engine::HostValue Dispatch(const engine::HostCall& call);
    void Update();
    void Saved();

private:
    void Deliver(const Message& message);

    std::map<std::string, std::function<engine::HostValue(const engine::HostCall&)>> m_Calls;
    std::map<int, std::function<void(const Message&)>> m_Messages;
    std::vector<std::function<void()>> m_FrameActions;
    std::vector<std::function<void()>> m_SaveActions;
    // By the real time at which they fall due.
    std::multimap<double, Message> m_Posted;
};

}  // namespace host
