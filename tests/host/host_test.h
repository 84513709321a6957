// A fixture with the desktop host and no game: the test makes the game's calls, and mailboxes bearing the names of the
// game's objects collect what the host sends back.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/msg_code.h"
#include "engine/net/http_client.h"
#include "host/desktop_host.h"
#include "support/engine_test.h"

namespace host {

using namespace lexivo::MsgCode;
using playtest::HostMessage;

class HostTest : public support::EngineTest {
protected:
    HostTest();
    ~HostTest() override { m_Engine.reset(); }

    // Starts the host with m_HostOptions and a new engine, on the same files and clock, and forgets its greeting.
    void StartHost();
    void SetTime(engine::DateTime local);

    // Both take the frames in which the host hears and answers.
    void Tell(const std::string& method, std::vector<engine::HostValue> args = {});
    void Send(int what, int arg1 = 0, int arg2 = 0, const std::string& extra = "");
    template <class T>
    T Ask(const std::string& method) {
        return std::get<T>(engine::GetBridge().Ask({.method = method}));
    }

    // What an object has received since last asked.
    std::vector<HostMessage> Heard(const std::string& object);
    // The JSON in the last such message of that code.
    nlohmann::json HeardJson(const std::string& object, int what);

    bool Shows(const std::string& name);
    std::string TextOf(const std::string& name);
    // Lets a panel arrive, taps its button, and lets it go.
    void Choose(const std::string& button);

    engine::HttpResponse Fetch(const std::string& url);

    HostOptions m_HostOptions;
    std::optional<DesktopHost> m_DesktopHost;
};

}  // namespace host
