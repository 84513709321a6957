// The host of the tests. It does nothing by itself: it records the game's calls and answers them as it was told to.
// Until then its queries give false, 0 or empty text, except that the terms are accepted, the version is "1.0" with
// code 1, and deciphering changes nothing.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/platform/bridge.h"

namespace playtest {

// A call of "sendMessage", or what a host hands to one of the game's entry points.
struct HostMessage {
    int what = 0;
    int arg1 = 0;
    int arg2 = 0;
    std::string extra;

    // None for a call of anything else.
    static std::optional<HostMessage> From(const engine::HostCall& call);
    std::string ToJson() const;
    bool operator==(const HostMessage&) const = default;
};

// A call of "upload101Statistics" or "upload103Statistics".
struct Statistic {
    std::string operation;
    std::string object;
    std::string entrance;
    std::string tab;

    bool operator==(const Statistic&) const = default;
};

class ManualHost final : public engine::Host {
public:
    ManualHost();

    void Answer(const std::string& query, engine::HostValue value) { m_Answers[query] = std::move(value); }

    // The calls since TakeCalls, oldest first, without the activity argument.
    const std::vector<engine::HostCall>& Calls() const { return m_Calls; }
    std::vector<engine::HostCall> TakeCalls() { return std::exchange(m_Calls, {}); }
    // Those among them of one kind.
    std::vector<engine::HostCall> CallsOf(std::string_view method) const;
    std::vector<HostMessage> Messages(int what) const;
    std::vector<Statistic> Statistics(std::string_view operation) const;

    // Notes a call that another host answers.
    void Record(engine::HostCall call);

    engine::HostValue OnCall(const engine::HostCall& call) override;

private:
    std::map<std::string, engine::HostValue> m_Answers;
    std::vector<engine::HostCall> m_Calls;
};

// These make a failed test's message readable.
std::ostream& operator<<(std::ostream& out, const HostMessage& message);
std::ostream& operator<<(std::ostream& out, const Statistic& statistic);

}  // namespace playtest
